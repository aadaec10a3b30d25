/*
 * Draws shapes and text on the processor, straight into a texture's pixels. Each shape works out
 * the box of pixels it may touch, cut to the picture, and a coverage from 0 to 1 for each pixel in
 * it. All of them end in Blend, the one place where pixels are written. Pixel (x, y) is judged at
 * its centre, (x + 0.5, y + 0.5), which is why halves appear throughout. Text takes its coverage
 * from the font atlas instead.
 */
#include "clipmaker/canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/utf8.h"

namespace Kerbside {
namespace {

// Of one pixel, how much an edge at `distance` (negative inside) covers.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// TakeCharacter removes what it reads from the front of `text`, which ends the loop.
std::u32string Characters(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

// Counts the edges crossed by a ray going right from the point: an odd number means inside, so
// concave outlines work as well. `j` trails `i` by one and begins at the last corner, which closes
// the outline.
bool IsInside(std::span<const Vec2> corners, Vec2 point) {
  bool isInside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[j];
    // True only if the edge's ends lie on different sides of the point's height. That also rules
    // out level edges, for which the division would be by zero.
    if ((a.y > point.y) != (b.y > point.y) &&
        point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x)
      isInside = !isInside;
  }
  return isInside;
}

}  // namespace

// The span owns no pixels, so the texture must outlive the canvas.
Canvas::Canvas(Texture& picture) : _size(picture.Size()), _pixels(picture.Edit()) {}

// Ignores pixels outside the picture, so callers such as TextFrom need not cut to it. Opacity and
// coverage multiply: a colour of opacity 0.5 covering half a pixel takes a share of 0.25. The
// result is written fully opaque, whatever was there before.
void Canvas::Blend(int x, int y, Color color, float coverage) {
  if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return;
  const float share = std::clamp(color.a * coverage, 0.0f, 1.0f);
  if (share <= 0) return;
  PackedColor& pixel = _pixels[static_cast<size_t>(y) * _size.x + x];
  const Color under = Unpack(pixel);
  pixel = Pack(Color(glm::mix(Vec3(under), Vec3(color), share), 1));
}

// Rows touched only in part are painted in full, so the band has hard edges and neighbouring bands
// leave no gap. A band from 0 to 10 gives row 0 a share of 0.05 and row 9 one of 0.95.
void Canvas::FillBands(float from, float to, Color bottom, Color top) {
  const int first = std::max(0, static_cast<int>(std::floor(from)));
  const int last = std::min(_size.y, static_cast<int>(std::ceil(to)));
  for (int y = first; y < last; ++y) {
    const float share = std::clamp((static_cast<float>(y) + 0.5f - from) / (to - from), 0.0f, 1.0f);
    const Color color = glm::mix(bottom, top, share);
    for (int x = 0; x < _size.x; ++x) Blend(x, y, color, 1);
  }
}

void Canvas::FillRect(const Rect& area, Color color) {
  const int x0 = std::max(0, static_cast<int>(std::floor(area.Min.x)));
  const int x1 = std::min(_size.x, static_cast<int>(std::ceil(area.Max.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(area.Min.y)));
  const int y1 = std::min(_size.y, static_cast<int>(std::ceil(area.Max.y)));
  for (int y = y0; y < y1; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    // The larger of the two differences is the distance to the nearer edge, negative inside. With
    // an edge at 2.25, row 2 has its centre at 2.5, a distance of -0.25 and a coverage of 0.75.
    const float vertical = Coverage(std::max(area.Min.y - cy, cy - area.Max.y));
    for (int x = x0; x < x1; ++x) {
      const float cx = static_cast<float>(x) + 0.5f;
      Blend(x, y, color, vertical * Coverage(std::max(area.Min.x - cx, cx - area.Max.x)));
    }
  }
}

void Canvas::FillCircle(Vec2 centre, float radius, Color color) {
  // One pixel more on each side leaves room for the soft rim.
  const int x0 = static_cast<int>(std::floor(centre.x - radius - 1));
  const int x1 = static_cast<int>(std::ceil(centre.x + radius + 1));
  const int y0 = static_cast<int>(std::floor(centre.y - radius - 1));
  const int y1 = static_cast<int>(std::ceil(centre.y + radius + 1));
  for (int y = std::max(0, y0); y < std::min(_size.y, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(_size.x, x1); ++x) {
      // With a radius of 10, a pixel centre 10.25 from the middle is 0.25 outside and gets a
      // coverage of 0.25.
      const float distance = glm::length(Vec2(x, y) + 0.5f - centre) - radius;
      Blend(x, y, color, Coverage(distance));
    }
  }
}

void Canvas::Glow(Vec2 centre, float radius, Color color) {
  const int x0 = std::max(0, static_cast<int>(centre.x - radius));
  const int x1 = std::min(_size.x, static_cast<int>(centre.x + radius + 1));
  const int y0 = std::max(0, static_cast<int>(centre.y - radius));
  const int y1 = std::min(_size.y, static_cast<int>(centre.y + radius + 1));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float nearness = 1 - glm::length(Vec2(x, y) + 0.5f - centre) / radius;
      // Squaring makes the light fall off quickly at first and gently at the rim: halfway out it
      // is 0.25, not 0.5.
      if (nearness > 0) Blend(x, y, color, nearness * nearness);
    }
  }
}

void Canvas::FillBelow(const std::function<float(float)>& height, Color color, float floor) {
  for (int x = 0; x < _size.x; ++x) {
    // The height is taken once for each column, at its middle. A top of 10.3 covers row 10 by 0.3,
    // as its centre lies 0.2 above the line. The lower end at `floor` is not softened.
    const float top = height(static_cast<float>(x) + 0.5f);
    const int first = std::max(0, static_cast<int>(std::floor(floor)));
    const int last = std::min(_size.y, static_cast<int>(std::ceil(top)) + 1);
    for (int y = first; y < last; ++y) {
      Blend(x, y, color, Coverage(static_cast<float>(y) + 0.5f - top));
    }
  }
}

void Canvas::FillPolygon(std::span<const Vec2> corners, Color color) {
  constexpr int Samples = 4;  // a side, within each pixel
  // Needs at least one corner, since front() of an empty span is undefined.
  Rect bounds{corners.front(), corners.front()};
  for (const Vec2& corner : corners)
    bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
  const int x0 = std::max(0, static_cast<int>(std::floor(bounds.Min.x)));
  const int x1 = std::min(_size.x, static_cast<int>(std::ceil(bounds.Max.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(bounds.Min.y)));
  const int y1 = std::min(_size.y, static_cast<int>(std::ceil(bounds.Max.y)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      int inside = 0;
      for (int sy = 0; sy < Samples; ++sy) {
        for (int sx = 0; sx < Samples; ++sx) {
          const Vec2 point = Vec2(x, y) + (Vec2(sx, sy) + 0.5f) / static_cast<float>(Samples);
          inside += IsInside(corners, point);
        }
      }
      // Coverage is the part of the 16 sample points that lie inside: 4 of them give 0.25.
      Blend(x, y, color, static_cast<float>(inside) / (Samples * Samples));
    }
  }
}

float Canvas::TextWidth(std::string_view text, int pixelSize, FontWeight weight) {
  float width = 0;
  // Advances are for a size of one pixel, so the sum is scaled once at the end.
  for (const char32_t character : Characters(text)) width += Fonts::Advance(character, weight);
  return width * static_cast<float>(pixelSize);
}

void Canvas::Text(std::string_view text, Vec2 baseline, int pixelSize, FontWeight weight,
                  Color color) {
  const float width = TextWidth(text, pixelSize, weight);
  TextFrom(text, {baseline.x - width / 2, baseline.y}, pixelSize, weight, color);
}

float Canvas::TextFrom(std::string_view text, Vec2 pen, int pixelSize, FontWeight weight,
                       Color color) {
  const Texture& atlas = Fonts::Atlas();
  for (const char32_t character : Characters(text)) {
    const float whole = std::floor(pen.x);
    // The glyph is placed on a whole pixel, and the rest of the pen's position chooses a version
    // drawn with that shift. Were there 4 steps, a pen at 10.6 would give pixel 10 and step 2.
    const int step = static_cast<int>((pen.x - whole) * Fonts::SubpixelSteps);
    const Fonts::Glyph glyph = Fonts::Rasterised(character, weight, pixelSize, step);
    // Only x has such steps. The height is rounded, so that all letters of a line stand on the
    // same row.
    const Vec2 origin = Vec2(whole, std::round(pen.y)) + glyph.Pixels.Min;
    // Turns the glyph's place in the atlas from fractions into texels; rounding removes the float
    // error.
    const PixelSize first = glm::round(glyph.Uv.Min * Vec2(atlas.Size()));
    const PixelSize size = glm::round(glyph.Pixels.Size());
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        // Only the texel's alpha is used, as coverage; the colour is the caller's.
        const PackedColor texel = atlas.Pixels()[(first.y + y) * atlas.Size().x + first.x + x];
        Blend(static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y, color,
              static_cast<float>(texel.a) / 255);
      }
    }
    // The pen itself is never rounded, so errors do not add up along the line.
    pen.x += Fonts::Advance(character, weight) * static_cast<float>(pixelSize);
  }
  return pen.x;
}

}  // namespace Kerbside
