/*
 * Cuts a flat polygon into triangles that wind the same way as it does. AreaVector gives the
 * direction that counts as front, and each turn is measured against it.
 */
#include "engine/render/triangulation.h"

#include <algorithm>
#include <numeric>

namespace Kerbside {

Vec3 AreaVector(std::span<const Vec3> polygon) {
  Vec3 sum;
  // A fan from corner 0. Triangles outside a concave polygon count negatively and cancel out,
  // which leaves twice the area along the normal.
  for (size_t i = 1; i + 1 < polygon.size(); ++i) {
    sum += glm::cross(polygon[i] - polygon[0], polygon[i + 1] - polygon[0]);
  }
  return sum;
}

// Clips one ear after the other: a convex corner whose triangle holds no other corner.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec3> polygon) {
  const Vec3 front = AreaVector(polygon);
  const float onTheLine =
      1e-5f * glm::dot(front, front);  // what rounding may make of no turn at all
  const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
    return glm::dot(front, glm::cross(polygon[b] - polygon[a], polygon[c] - polygon[a]));
  };

  std::vector<uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<uint32_t, 3>> triangles;
  // Misses count the corners tried since the last clip; a whole round without an ear ends the loop
  // with the triangles found so far.
  for (size_t corner = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
    corner %= left.size();
    const uint32_t a = left[(corner + left.size() - 1) % left.size()];
    const uint32_t b = left[corner];
    const uint32_t c = left[(corner + 1) % left.size()];
    const auto isInside = [&](uint32_t p) {
      // Compared by position, so that a corner that occurs twice does not block its own ear.
      const bool isCorner =
          polygon[p] == polygon[a] || polygon[p] == polygon[b] || polygon[p] == polygon[c];
      return !isCorner && std::min({turn(a, b, p), turn(b, c, p), turn(c, a, p)}) >= -onTheLine;
    };

    const float area = turn(a, b, c);
    if (area < 0 || (area > 0 && std::ranges::any_of(left, isInside))) {
      ++corner;
      ++misses;
      continue;
    }
    // A corner on a straight line is dropped without a triangle.
    if (area > 0) triangles.push_back({a, b, c});
    left.erase(left.begin() + static_cast<ptrdiff_t>(corner));
    misses = 0;
  }
  return triangles;
}

}  // namespace Kerbside
