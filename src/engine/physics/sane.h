#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

// What stands between a script's numbers and the solver. One value that is not a number would
// spread to everything that its body touches.
namespace Kerbside::Sane {

constexpr float FarthestPlace = 1e5f;  // metres
constexpr float FastestSpeed = 150;    // metres a second
constexpr float FastestSpin = 35;      // radians a second

inline bool IsFinite(Vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
inline bool IsPlace(Vec3 point) { return glm::length(point) < FarthestPlace; }
inline bool IsRotation(Quat rotation) { return std::isfinite(glm::length(rotation)); }

// Not-a-number counts as 0.
inline float Within(float value, float lowest, float highest) {
  return std::clamp(std::isnan(value) ? 0 : value, lowest, highest);
}

// Shortened to `longest`. Nothing at all, unless it is finite.
inline Vec3 UpTo(Vec3 vector, float longest) {
  if (!IsFinite(vector)) return {};
  const double length = glm::length(glm::dvec3(vector));
  return length > longest ? Vec3(glm::dvec3(vector) * (longest / length)) : vector;
}

}  // namespace Kerbside::Sane
