#pragma once

#include <functional>
#include <vector>

#include "engine/core/plane_geometry.h"
#include "engine/render/texture.h"

namespace Kerbside {

// A shape in pixels from the bottom left.
struct FlatShape {
  static FlatShape Disc(Vec2 centre, float radius);
  // Its corners rounded by `rounding`, within `area`.
  static FlatShape Box(const Rect& area, float rounding = 0);
  // Of some width, between two points, with round ends.
  static FlatShape Bar(Vec2 from, Vec2 to, float width);
  // Any outline that does not cross itself, grown by `rounding`, which rounds its corners.
  static FlatShape Polygon(std::vector<Vec2> corners, float rounding = 0);

  FlatShape Within(const FlatShape& other) const;
  FlatShape Without(const FlatShape& other) const;

  Rect Bounds;
  // How far a point is outside it; negative within.
  std::function<float(Vec2)> Distance;
};

// A picture of flat shapes with smooth edges, each painted over what is there. Colours carry their
// opacity.
class FlatPicture {
 public:
  explicit FlatPicture(PixelSize size, Color background = {});

  PixelSize Size() const { return _size; }

  FlatPicture& Paint(const FlatShape& shape, Color color) { return Paint(shape, color, color); }
  // Shaded from `bottom` to `top` over the rows that the shape may touch.
  FlatPicture& Paint(const FlatShape& shape, Color top, Color bottom);
  // `cover` of one pixel, from 0 to 1; nothing outside the picture.
  void Blend(PixelSize pixel, Color color, float cover);

  SharedTexture Finish(Texture::Use use = Texture::Use::Picture) const;
  // Into a texture of the picture's size; throws std::invalid_argument for any other.
  void CopyInto(Texture& texture) const;

 private:
  PixelSize _size;
  std::vector<Color> _pixels;  // multiplied by their opacity
};

}  // namespace Kerbside
