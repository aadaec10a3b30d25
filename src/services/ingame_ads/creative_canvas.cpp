/*
 * Paints opaque pictures pixel by pixel in memory. A shape pairs bounds with a signed distance
 * function, and combining two shapes wraps both functions in a new one. Paint turns distance into
 * coverage and Write reads coverage from the font atlas; both hand it to Blend, so later calls
 * cover earlier ones.
 */
#include "services/ingame_ads/creative_canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/utf8.h"

namespace Kerbside {

CreativeShape CreativeShape::Box(const Rect& area, float rounding) {
  const Vec2 centre = area.Centre();
  // Shrunk by the rounding, which the distance takes off again at the end. At 100 by 40 with
  // rounding 10, half is (40, 10); a point 50 right of the centre lies 10 outside that, less 10:
  // on the edge.
  const Vec2 half = area.Size() / 2.0f - rounding;
  return {area, [=](Vec2 point) {
            const Vec2 outside = glm::abs(point - centre) - half;
            return glm::length(glm::max(outside, 0.0f)) +
                   std::min(std::max(outside.x, outside.y), 0.0f) - rounding;
          }};
}

CreativeShape CreativeShape::Disc(Vec2 centre, float radius) {
  return {Rect{centre, centre}.Grown(radius),
          [=](Vec2 point) { return glm::distance(point, centre) - radius; }};
}

CreativeShape CreativeShape::Bar(Vec2 from, Vec2 to, float width) {
  const Rect bounds{glm::min(from, to), glm::max(from, to)};
  return {bounds.Grown(width / 2), [=](Vec2 point) {
            const Vec2 edge = to - from;
            // Clamping to the stretch between the points rounds the ends. The points must differ,
            // as their squared distance divides.
            const float along =
                std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            return glm::distance(point, from + edge * along) - width / 2;
          }};
}

CreativeShape CreativeShape::Within(const CreativeShape& other) const {
  return {Bounds.Within(other.Bounds),
          [a = Distance, b = other.Distance](Vec2 point) { return std::max(a(point), b(point)); }};
}

CreativeShape CreativeShape::Without(const CreativeShape& other) const {
  // Negating the other's distance swaps its inside and outside; the bounds can stay, as a cut adds
  // nothing.
  return {Bounds,
          [a = Distance, b = other.Distance](Vec2 point) { return std::max(a(point), -b(point)); }};
}

CreativeCanvas::CreativeCanvas(PixelSize size, Color background)
    : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, WithOpacity(background, 1)) {}

void CreativeCanvas::Blend(int x, int y, Color color, float cover) {
  if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return;
  Color& pixel = _pixels[static_cast<size_t>(y) * _size.x + x];
  pixel = glm::mix(pixel, WithOpacity(color, 1), cover * color.a);
}

CreativeCanvas& CreativeCanvas::Paint(const CreativeShape& shape, Color top, Color bottom) {
  // The extra pixel leaves room for the soft edge.
  const Rect area = shape.Bounds.Grown(1).Within({{0, 0}, _size});
  const PixelSize first = glm::floor(area.Min);
  const PixelSize end = glm::ceil(area.Max);
  for (int y = first.y; y < end.y; ++y) {
    const float height = static_cast<float>(y - first.y) / static_cast<float>(end.y - first.y);
    const Color paint = glm::mix(bottom, top, height);
    for (int x = first.x; x < end.x; ++x) {
      // Cover is 1 from half a pixel inside, 0.5 on the edge and 0 from half a pixel outside.
      Blend(x, y, paint, std::clamp(0.5f - shape.Distance(Vec2(x, y) + 0.5f), 0.0f, 1.0f));
    }
  }
  return *this;
}

float CreativeCanvas::WidthOf(std::string_view text, FontWeight weight, float pixelSize) {
  float width = 0;
  while (!text.empty()) width += Fonts::Advance(TakeCharacter(text), weight) * pixelSize;
  return width;
}

float CreativeCanvas::Write(std::string_view text, FontWeight weight, float pixelSize, Vec2 pen,
                            Color ink) {
  const float start = pen.x;
  const int size = static_cast<int>(std::lround(pixelSize));
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    const float whole = std::floor(pen.x);
    // The fraction of a pixel picks the glyph drawn that far along: were there 4 steps, a pen at
    // 10.6 would give step 2.
    const int step = static_cast<int>((pen.x - whole) * Fonts::SubpixelSteps);
    const Fonts::Glyph glyph = Fonts::Rasterised(character, weight, size, step);
    // No pixels means no room, except for a space, which has none to draw.
    _isComplete &= !glyph.Pixels.IsEmpty() || character == ' ';

    // The atlas is read at once: it may be replaced by the next drawing of the screen.
    const Texture& atlas = Fonts::Atlas();
    const PixelSize from = glm::round(glyph.Uv.Min * Vec2(atlas.Size()));
    const PixelSize extent = glm::round(glyph.Pixels.Size());
    const PixelSize to = PixelSize(whole, std::round(pen.y)) + PixelSize(glyph.Pixels.Min);
    for (int y = 0; y < extent.y; ++y) {
      for (int x = 0; x < extent.x; ++x) {
        Blend(to.x + x, to.y + y, ink, atlas.At(from.x + x, from.y + y).a);
      }
    }
    // Moves by the size as given, not the rounded one, so the total agrees with WidthOf.
    pen.x += Fonts::Advance(character, weight) * pixelSize;
  }
  return pen.x - start;
}

SharedTexture CreativeCanvas::Finish() const {
  const auto texture = std::make_shared<Texture>(_size, Texture::Use::Surface);
  std::ranges::transform(_pixels, texture->Edit().begin(), Pack);
  return texture;
}

}  // namespace Kerbside
