/*
 * Transforms boxes by centre and half size, and tests them against six planes taken from a
 * projection matrix.
 */
#include "engine/core/space_geometry.h"

#include <algorithm>

namespace Kerbside {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  if (IsEmpty()) return {};
  const Vec3 centre = matrix * Vec4(Centre(), 1);
  Vec3 reach;
  // Absolute values add up the furthest reach of each turned axis: a 2 by 4 box turned by 90
  // degrees becomes 4 by 2.
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * Size()[axis] / 2.0f;
  return {centre - reach, centre + reach};
}

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  for (int axis = 0; axis < 3; ++axis) {
    // Clip space holds -w <= axis <= w, so w + axis and w - axis must both be at least 0.
    _planes[2 * axis] = rows[3] + rows[axis];
    _planes[2 * axis + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec4 centre(bounds.Centre(), 1);
  const Vec3 half = bounds.Size() / 2.0f;
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    // Tests the corner furthest along the plane's normal. Only the sign counts, so the planes need
    // not be normalised.
    return glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

}  // namespace Kerbside
