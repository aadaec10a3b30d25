/*
 * Places the hub between the last two physics steps, and keeps the wheel in the physics world
 * while it is enabled.
 */
#include "engine/physics/wheel_collider.h"

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sane.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

Pose WheelCollider::WorldPose() const {
  const float share = Clock::StepShare();
  const Vec3 turn(glm::degrees(glm::mix(_angles[0], _angles[1], share)),
                  Sane::Within(SteerAngle, -90, 90), 0);
  return {Object().Position() - Object().Up() * glm::mix(_drops[0], _drops[1], share),
          Object().Rotation() * FromEuler(turn)};
}

void WheelCollider::OnEnable() {
  _spin = 0;
  _hit.reset();
  // Both ends of the blend start at the rest position, so the hub does not slide there: 0.2 m of
  // travel and a target of 0.5 give 0.1 m.
  _drops = Vec2(Sane::Within(SuspensionDistance * (1 - Suspension.TargetPosition), 0, 10));
  PhysicsWorld::Add(*this);
}

void WheelCollider::OnDisable() { PhysicsWorld::Remove(*this); }

}  // namespace Kerbside
