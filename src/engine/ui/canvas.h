#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace Kerbside {

// Canvas orders above the game's own screens, which count from 0.
namespace ScreenOrder {
constexpr int Notices = 100;
constexpr int Fader = 900;
constexpr int AdViews = 1000;
constexpr int AdLoader = 1100;
constexpr int FullscreenAd = 1200;
constexpr int SystemDialog = 1300;
}  // namespace ScreenOrder

// The root of a tree of widgets, which covers the screen.
class Canvas : public Component {
 public:
  // The screen that widgets are laid out for. A wider or taller one adds units on that side.
  static constexpr Vec2 ReferenceSize{1280, 720};

  explicit Canvas(int order = 0) : Order(order) {}

  // A higher one lies over a lower one; among equals, the one that came into play later.
  int Order;
  // When not, one unit is one pixel.
  bool ScalesWithScreen = true;

  // Pixels for each unit: of any canvas that scales with the screen, and of this one.
  static float ScreenScale();
  float Scale() const { return ScalesWithScreen ? ScreenScale() : 1; }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// Lets pointers hit the widgets of the canvas on its object.
class Raycaster : public Component {
 public:
  // Appends the objects that catch a pointer at `pixel`, the topmost first.
  void AppendHits(Vec2 pixel, std::vector<Ref<SceneObject>>& hits) const;
};

// Fades its object with the children, and switches their response to pointers.
class CanvasGroup : public UiElement {
 public:
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = glm::clamp(opacity, 0.0f, 1.0f); }

  // When not, its controls do nothing, but keep their looks.
  bool IsInteractable = true;
  // When not, pointers go through to whatever lies behind. Opacity plays no part in this.
  bool BlocksPointer = true;

  void Arrange(Placement& placement) override;

 private:
  float _opacity = 1;
};

}  // namespace Kerbside
