#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/math.h"

namespace Kerbside {

// How a rigid body moves and answers to a push, in the world's axes. An arm runs from the centre of
// mass to a point of the body.
struct BodyMotion {
  Vec3 VelocityAt(Vec3 arm) const { return Velocity + glm::cross(Spin, arm); }

  // The speed that a point gains along `direction` from one newton-second along it.
  float Yield(Vec3 arm, Vec3 direction) const {
    const Vec3 moment = glm::cross(arm, direction);
    return glm::dot(direction, InverseMass * direction) + glm::dot(moment, InverseInertia * moment);
  }

  void Push(Vec3 impulse, Vec3 arm) {
    Velocity += InverseMass * impulse;
    Spin += InverseInertia * glm::cross(arm, impulse);
  }

  Vec3 Centre;
  Vec3 Velocity;
  Vec3 Spin;  // radians a second
  // Both are zero along a constrained axis.
  Vec3 InverseMass;
  glm::mat3 InverseInertia{0};
};

// What gravity and the scripts' forces add to the velocities over one step.
struct MotionGain {
  Vec3 Velocity;
  Vec3 Spin;
};

}  // namespace Kerbside
