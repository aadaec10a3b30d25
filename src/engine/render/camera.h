#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/plane_geometry.h"
#include "engine/core/space_geometry.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

// Draws what lies along its object's Z while it is in play. Screen points are pixels from the
// bottom left.
class Camera : public Component {
 public:
  // The one that the player sees the world through: the last drawn of those that fill the screen.
  static Ref<Camera> Main();

  float FieldOfView = 60;  // degrees from bottom to top
  float Near = 0.1f;
  float Far = 400;
  LayerMask Layers = AllLayers;
  // A higher one is drawn over a lower one; among equals, the one that came into play later.
  int Order = 0;
  // In shares of the screen.
  Rect Viewport{{0, 0}, {1, 1}};
  // In place of the sky.
  std::optional<Color> Background;

  bool FillsScreen() const { return Viewport == Rect{{0, 0}, {1, 1}}; }
  Rect PixelViewport() const;
  Mat4 WorldToClip() const;

  Ray RayThrough(Vec2 screenPoint) const;
  // Nothing for a point behind the camera.
  std::optional<Vec2> ScreenPointOf(Vec3 worldPoint) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  // Half the width and height of the view, one metre ahead.
  Vec2 HalfSpread() const;
};

}  // namespace Kerbside
