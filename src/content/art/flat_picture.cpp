/*
 * Paints shapes by their signed distance, which gives both the filled area and its smooth edge.
 * Shapes carry bounds and a distance function, and combining two of them wraps both functions in a
 * new one. Paint visits only the pixels near the bounds and blends into colours multiplied by
 * opacity; Finish divides that out again and packs the texture.
 */
#include "content/art/flat_picture.h"

#include <algorithm>
#include <cmath>

namespace Kerbside {
namespace {

// Takes the nearest point on each edge, then sets the sign by counting the edges that a ray
// towards greater x crosses: an odd count means inside. It needs at least one corner.
float DistanceToPolygon(const std::vector<Vec2>& corners, Vec2 point) {
  float nearestSquared = INFINITY;
  bool isInside = false;
  Vec2 from = corners.back();
  for (const Vec2& to : corners) {
    const Vec2 edge = to - from;
    const Vec2 offset = point - from;
    const Vec2 gap =
        offset - edge * std::clamp(glm::dot(offset, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
    nearestSquared = std::min(nearestSquared, glm::dot(gap, gap));
    const bool crossesItsRow = (from.y > point.y) != (to.y > point.y);
    // The row test comes first, as it rules out level edges and so a division by zero.
    if (crossesItsRow && offset.x < edge.x * offset.y / edge.y) isInside = !isInside;
    from = to;
  }
  return std::sqrt(nearestSquared) * (isInside ? -1.0f : 1.0f);
}

}  // namespace

FlatShape FlatShape::Disc(Vec2 centre, float radius) {
  return {Rect{centre, centre}.Grown(radius),
          [=](Vec2 point) { return glm::distance(point, centre) - radius; }};
}

FlatShape FlatShape::Polygon(std::vector<Vec2> corners, float rounding) {
  Rect bounds{corners.at(0), corners.at(0)};
  for (const Vec2& corner : corners)
    bounds = {glm::min(bounds.Min, corner), glm::max(bounds.Max, corner)};
  return {bounds.Grown(rounding), [corners = std::move(corners), rounding](Vec2 point) {
            return DistanceToPolygon(corners, point) - rounding;
          }};
}

FlatShape FlatShape::Within(const FlatShape& other) const {
  // A point is in both shapes only if the greater distance is negative. Without negates the second
  // distance to keep what lies outside it.
  return {Bounds.Within(other.Bounds),
          [a = Distance, b = other.Distance](Vec2 point) { return std::max(a(point), b(point)); }};
}

FlatShape FlatShape::Without(const FlatShape& other) const {
  return {Bounds,
          [a = Distance, b = other.Distance](Vec2 point) { return std::max(a(point), -b(point)); }};
}

FlatPicture& FlatPicture::Paint(const FlatShape& shape, Color top, Color bottom) {
  // The extra pixel leaves room for the soft edge, and clipping to the picture keeps the index
  // below in range.
  const Rect area = shape.Bounds.Grown(1).Within({{0, 0}, _size});
  const PixelSize first = area.Min;
  const PixelSize end = glm::ceil(area.Max);
  for (int y = first.y; y < end.y; ++y) {
    const float height = static_cast<float>(y - first.y) / static_cast<float>(end.y - first.y);
    const Color paint = glm::mix(bottom, top, height);
    for (int x = first.x; x < end.x; ++x) {
      // Measured at the pixel's centre: on the outline it is half covered, half a pixel further in
      // fully.
      const float cover = std::clamp(0.5f - shape.Distance(Vec2(x, y) + 0.5f), 0.0f, 1.0f);
      Color& pixel = _pixels[y * _size.x + x];
      pixel = glm::mix(pixel, WithOpacity(paint, 1), cover * paint.a);
    }
  }
  return *this;
}

SharedTexture FlatPicture::Finish() const {
  const auto texture = std::make_shared<Texture>(_size);
  std::ranges::transform(_pixels, texture->Edit().begin(), [](Color pixel) {
    // Half-opaque white on an empty pixel is stored as 0.5 in all channels and becomes white at
    // 0.5 here. Empty pixels skip the division by zero.
    return Pack(pixel.a > 0 ? WithOpacity(pixel / pixel.a, pixel.a) : pixel);
  });
  return texture;
}

}  // namespace Kerbside
