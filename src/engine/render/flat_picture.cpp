/*
 * Draws flat shapes with smooth edges on the processor. A shape is a bounding rectangle and a
 * function for the signed distance to its outline, so shapes combine by comparing distances. Paint
 * visits the pixels around the bounds and turns the distance at each centre into cover, which
 * Blend mixes into the stored pixels. These stay multiplied by their opacity until CopyInto, which
 * Finish also uses, divides it out and packs them for a texture.
 */
#include "engine/render/flat_picture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Kerbside {
namespace {

// The distance is that to the nearest edge, and its sign comes from counting the edges to the
// right of the point: an odd number means inside. The corners must not be empty, which Polygon
// ensures through at(0).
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
    // A corner exactly on the row counts as below it, so two edges that meet there are not both
    // counted by mistake. A level edge never crosses, which also keeps the division by edge.y from
    // dividing by zero.
    const bool crossesItsRow = (from.y > point.y) != (to.y > point.y);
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

FlatShape FlatShape::Box(const Rect& area, float rounding) {
  const Vec2 centre = area.Centre();
  // The box shrinks by the rounding, which the distance then gives back. A side of 10 rounded by 2
  // has a half of 3; a point 5 to the right of the centre is 2 outside that, and 2 - 2 = 0 puts it
  // on the edge.
  const Vec2 half = area.Size() / 2.0f - rounding;
  return {area, [=](Vec2 point) {
            const Vec2 outside = glm::abs(point - centre) - half;
            return glm::length(glm::max(outside, 0.0f)) +
                   std::min(std::max(outside.x, outside.y), 0.0f) - rounding;
          }};
}

FlatShape FlatShape::Bar(Vec2 from, Vec2 to, float width) {
  const Rect bounds{glm::min(from, to), glm::max(from, to)};
  return {bounds.Grown(width / 2), [=](Vec2 point) {
            const Vec2 edge = to - from;
            const float along =
                std::clamp(glm::dot(point - from, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            return glm::distance(point, from + edge * along) - width / 2;
          }};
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
  return {Bounds.Within(other.Bounds),
          [a = Distance, b = other.Distance](Vec2 point) { return std::max(a(point), b(point)); }};
}

FlatShape FlatShape::Without(const FlatShape& other) const {
  // Negating the other distance swaps its inside and outside. Cutting never enlarges a shape, so
  // the bounds can stay.
  return {Bounds,
          [a = Distance, b = other.Distance](Vec2 point) { return std::max(a(point), -b(point)); }};
}

FlatPicture::FlatPicture(PixelSize size, Color background)
    : _size(size),
      _pixels(static_cast<size_t>(size.x) * size.y,
              Color(Vec3(background) * background.a, background.a)) {}

FlatPicture& FlatPicture::Paint(const FlatShape& shape, Color top, Color bottom) {
  // A pixel beyond the bounds may still be partly covered by the edge.
  const Rect area = shape.Bounds.Grown(1).Within({{0, 0}, _size});
  const PixelSize first = glm::floor(area.Min);
  const PixelSize end = glm::ceil(area.Max);
  for (int y = first.y; y < end.y; ++y) {
    const float height = static_cast<float>(y - first.y) / static_cast<float>(end.y - first.y);
    const Color paint = glm::mix(bottom, top, height);
    for (int x = first.x; x < end.x; ++x) {
      Blend({x, y}, paint, std::clamp(0.5f - shape.Distance(Vec2(x, y) + 0.5f), 0.0f, 1.0f));
    }
  }
  return *this;
}

void FlatPicture::Blend(PixelSize pixel, Color color, float cover) {
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= _size.x || pixel.y >= _size.y) return;
  Color& under = _pixels[static_cast<size_t>(pixel.y) * _size.x + pixel.x];
  // A colour made brighter by scaling all of it has an opacity above 1, which must not overshoot.
  under = glm::mix(under, WithOpacity(color, 1), std::clamp(cover * color.a, 0.0f, 1.0f));
}

SharedTexture FlatPicture::Finish(Texture::Use use) const {
  const auto texture = std::make_shared<Texture>(_size, use);
  CopyInto(*texture);
  return texture;
}

void FlatPicture::CopyInto(Texture& texture) const {
  if (texture.Size() != _size) throw std::invalid_argument("A texture of another size.");
  // A pixel without opacity has no colour to recover, and dividing by zero is avoided.
  std::ranges::transform(_pixels, texture.Edit().begin(), [](Color pixel) {
    return Pack(pixel.a > 0 ? WithOpacity(pixel / pixel.a, pixel.a) : pixel);
  });
}

}  // namespace Kerbside
