#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/ui/fonts.h"

namespace Kerbside {

// A shape in pixels from the bottom left: how far a point lies outside it, negative within.
struct CreativeShape {
  static CreativeShape Box(const Rect& area, float rounding = 0);
  static CreativeShape Disc(Vec2 centre, float radius);
  // Of some width, between two points.
  static CreativeShape Bar(Vec2 from, Vec2 to, float width);

  CreativeShape Within(const CreativeShape& other) const;
  CreativeShape Without(const CreativeShape& other) const;

  Rect Bounds;
  std::function<float(Vec2)> Distance;
};

// An opaque picture of smooth shapes and text, each painted over what is there.
class CreativeCanvas {
 public:
  CreativeCanvas(PixelSize size, Color background);

  PixelSize Size() const { return _size; }

  CreativeCanvas& Paint(const CreativeShape& shape, Color color) {
    return Paint(shape, color, color);
  }
  CreativeCanvas& Paint(const CreativeShape& shape, Color top, Color bottom);
  // From a pen on the baseline. Returns the width written, in pixels.
  float Write(std::string_view text, FontWeight weight, float pixelSize, Vec2 pen, Color ink);
  static float WidthOf(std::string_view text, FontWeight weight, float pixelSize);

  // False when the fonts had no room for a glyph, which is then missing.
  bool IsComplete() const { return _isComplete; }
  SharedTexture Finish() const;

 private:
  void Blend(int x, int y, Color color, float cover);

  PixelSize _size;
  std::vector<Color> _pixels;
  bool _isComplete = true;
};

}  // namespace Kerbside
