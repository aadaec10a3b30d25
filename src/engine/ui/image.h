#pragma once

#include <optional>
#include <string>

#include "engine/render/texture.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_element.h"

namespace Kerbside {

// What an Image shows: a texture, an icon, or with neither a plain box.
struct Sprite {
  explicit operator bool() const { return Picture || !Icon.empty(); }
  bool operator==(const Sprite&) const = default;

  SharedTexture Picture;
  std::string Icon;
};

// Fills its object's rectangle, and catches the pointer there, even when it is clear.
class Image : public UiElement {
 public:
  enum class FillDirection { Rightwards, Upwards };

  explicit Image(Color tint = Colors::White, float radius = 0) : Tint(tint), Radius(radius) {
    CatchesPointer = true;
  }

  Sprite Shows;
  Color Tint;
  // With this, the colour runs from Tint at the top to it at the bottom.
  std::optional<Color> BottomTint;
  float Radius;
  // A texture is then as large as fits without distortion.
  bool KeepsProportions = false;

  // The share of it that is shown, as for a progress bar.
  float FillAmount = 1;
  FillDirection Fills = FillDirection::Rightwards;

  float BorderWidth = 0;
  Color BorderColor = Colors::White;
  // How far a soft shadow reaches out from under it.
  float ShadowSize = 0;

  // The part of its rectangle that it covers.
  Rect AreaWithin(const Rect& room) const;

  void Paint(DrawList& list, const Placement& placement) override;

 private:
  TextLayout _icon;
};

}  // namespace Kerbside
