#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space is left-handed and in metres: X right, Y up, Z forward. Angles are degrees.
namespace Kerbside {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
constexpr Vec3 Right{1, 0, 0};
constexpr Vec3 Up{0, 1, 0};
constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

// Between space and the plan of the ground, whose two axes are X and Z.
constexpr Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }
constexpr Vec3 AtHeight(Vec2 place, float height) { return {place.x, height, place.y}; }

// `degrees` is pitch, yaw and roll, applied about Z, then X, then Y. Positive pitch looks down and
// positive yaw turns right.
Quat FromEuler(Vec3 degrees);
// Each angle from 0 up to 360. Straight up or down, the roll is 0.
Vec3 ToEuler(Quat rotation);

// The rotation that turns Z to `direction`, with Y as near to `up` as it can be. The identity for a
// direction of no length.
Quat Facing(Vec3 direction, Vec3 up = Axis::Up);

}  // namespace Kerbside
