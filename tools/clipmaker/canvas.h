#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/plane_geometry.h"
#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

namespace Kerbside {

// Paints flat shapes with soft edges into a texture. Pixels, from the bottom left; colours carry
// their opacity. Text needs a running engine for its fonts.
class Canvas {
 public:
  explicit Canvas(Texture& picture);

  Vec2 Size() const { return Vec2(_size); }

  // From `bottom` at the foot of the band to `top` at its head.
  void FillBands(float from, float to, Color bottom, Color top);
  void FillRect(const Rect& area, Color color);
  void FillCircle(Vec2 centre, float radius, Color color);
  // Light that fades from `color` at the centre to nothing at `radius`.
  void Glow(Vec2 centre, float radius, Color color);
  // Everything below the line `height(x)`, down to `floor`.
  void FillBelow(const std::function<float(float x)>& height, Color color, float floor = 0);
  // A small convex or concave outline; cost grows with its bounding box.
  void FillPolygon(std::span<const Vec2> corners, Color color);
  // From `pen` on the line the letters stand on. Returns where the pen ends.
  float TextFrom(std::string_view text, Vec2 pen, int pixelSize, FontWeight weight, Color color);
  // Centred on `baseline`.
  void Text(std::string_view text, Vec2 baseline, int pixelSize, FontWeight weight, Color color);
  static float TextWidth(std::string_view text, int pixelSize, FontWeight weight);

 private:
  void Blend(int x, int y, Color color, float coverage);

  PixelSize _size;
  std::span<PackedColor> _pixels;
};

}  // namespace Kerbside
