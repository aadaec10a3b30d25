/*
 * Converts between quaternions and angles in degrees, and builds a rotation from a direction.
 * ToEuler reads the angles off the rotated axes, which undoes the product formed in FromEuler.
 */
#include "engine/core/math.h"

#include <cmath>

namespace Kerbside {
namespace {

float DegreesInTurn(float radians) {
  // Lifts negative angles into the turn, so -90 becomes 270. A result a hair below 360 counts as
  // 0.
  const float degrees = std::fmod(glm::degrees(radians) + 360, 360.0f);
  return degrees > 359.9999f ? 0 : degrees;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
         glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 right = rotation * Axis::Right;
  const Vec3 up = rotation * Axis::Up;
  const Vec3 forward = rotation * Axis::Forward;

  const float level = std::hypot(forward.x, forward.z);
  const float pitch = DegreesInTurn(std::atan2(-forward.y, level));
  // With forward nearly vertical, yaw and roll turn about the same line, so all of it is given as
  // yaw.
  if (level < 1e-4f) return {pitch, DegreesInTurn(std::atan2(-right.z, right.x)), 0};
  return {pitch, DegreesInTurn(std::atan2(forward.x, forward.z)),
          DegreesInTurn(std::atan2(right.y, up.y))};
}

Quat Facing(Vec3 direction, Vec3 up) {
  constexpr float Tiny = 1e-6f;
  // Written as a negation so that a not-a-number length also gives the identity.
  if (!(glm::length(direction) > Tiny)) return {};

  const Vec3 forward = glm::normalize(direction);
  Vec3 right = glm::cross(up, forward);
  // Here `up` gives no sideways direction, so an axis well away from forward is made perpendicular
  // to it instead.
  if (glm::length(right) < Tiny) {
    const Vec3 aside = std::abs(forward.x) < 0.9f ? Axis::Right : Axis::Forward;
    right = aside - forward * glm::dot(aside, forward);
  }
  right = glm::normalize(right);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

}  // namespace Kerbside
