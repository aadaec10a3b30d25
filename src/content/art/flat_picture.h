#pragma once

#include <functional>
#include <vector>

#include "engine/core/plane_geometry.h"
#include "engine/render/texture.h"

namespace Kerbside {

// A shape in pixels from the bottom left.
struct FlatShape {
  static FlatShape Disc(Vec2 centre, float radius);
  // Grown by `rounding`, which rounds its corners.
  static FlatShape Polygon(std::vector<Vec2> corners, float rounding = 0);

  FlatShape Within(const FlatShape& other) const;
  FlatShape Without(const FlatShape& other) const;

  Rect Bounds;
  // How far a point is outside it; negative within.
  std::function<float(Vec2)> Distance;
};

// A picture of flat shapes with smooth edges, each painted over those before it.
class FlatPicture {
 public:
  explicit FlatPicture(PixelSize size)
      : _size(size), _pixels(static_cast<size_t>(size.x) * size.y) {}

  FlatPicture& Paint(const FlatShape& shape, Color color) { return Paint(shape, color, color); }
  FlatPicture& Paint(const FlatShape& shape, Color top, Color bottom);
  SharedTexture Finish() const;

 private:
  PixelSize _size;
  std::vector<Color> _pixels;  // multiplied by their opacity
};

}  // namespace Kerbside
