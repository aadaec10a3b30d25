#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace Kerbside {

Rect Image::AreaWithin(const Rect& room) const {
  if (!Shows.Picture || !KeepsProportions) return room;
  const Vec2 proportions = Shows.Picture->Size();
  const Vec2 ratio = room.Size() / proportions;
  const Vec2 half = proportions * std::min(ratio.x, ratio.y) / 2.0f;
  return {room.Centre() - half, room.Centre() + half};
}

void Image::Paint(DrawList& list, const Placement& placement) {
  if (!Shows.Icon.empty()) {
    const float size = std::min(placement.Size.x, placement.Size.y);
    _icon.Set(Shows.Icon, {.Size = size, .Fit = Overflow::Spill}, placement.Size);
    return _icon.Paint(list, Tint, placement.CanvasScale);
  }

  const Rect area = AreaWithin(placement.Area());
  if (ShadowSize > 0) {
    // Hollow, since the image covers its middle.
    list.Box(area.Moved({0, -ShadowSize / 4}), {.Fill = WithOpacity(Colors::Black, 0.5f * Tint.a),
                                                .Radius = Radius + ShadowSize / 2,
                                                .Outline = ShadowSize,
                                                .Softness = 2 * ShadowSize});
  }
  const Vec2 shown = Fills == FillDirection::Rightwards ? Vec2(FillAmount, 1) : Vec2(1, FillAmount);
  list.Box(area, {.Fill = Tint,
                  .BottomFill = BottomTint,
                  .Radius = Radius,
                  .Picture = Shows.Picture.get(),
                  .Shown = shown});
  if (BorderWidth > 0)
    list.Box(area, {.Fill = BorderColor, .Radius = Radius, .Outline = BorderWidth});
}

}  // namespace Kerbside
