#pragma once

#include <memory>
#include <optional>

#include "engine/physics/chassis.h"
#include "engine/physics/stepped_pose.h"
#include "engine/scene/component.h"

namespace Kerbside {

class BodyProxy;

// The world's axes along which a body may not move, and about which it may not turn.
struct Constraints {
  static constexpr Constraints All() { return {glm::bvec3(true), glm::bvec3(true)}; }

  glm::bvec3 Position{false};
  glm::bvec3 Rotation{false};
};

// Hands its object over to gravity, forces and collisions while it is in play. It is made of the
// solid colliders and the wheels on the object and below it. A script moves it by setting the
// object's pose; the object's ancestors must stand still.
//
// Units are kilograms, metres, seconds and radians, in the world's axes. A value that is not a
// number is taken as 0, and an absurd one as the largest that makes sense.
class RigidBody final : public Component {
 public:
  explicit RigidBody(float mass = 1);
  RigidBody(const RigidBody& original);
  ~RigidBody() override;

  // In the object's own axes. Without one, the middle of its colliders.
  std::optional<Vec3> CentreOfMass;
  // Where its colliders touch something; tyres have their own.
  float Friction = 0.5f;

  float Mass() const { return _mass; }
  void SetMass(float mass);
  // Stops whatever motion is now forbidden.
  void SetConstraints(Constraints constraints);

  Vec3 Velocity() const { return _velocity; }
  void SetVelocity(Vec3 velocity);
  Vec3 AngularVelocity() const { return _spin; }
  void SetAngularVelocity(Vec3 spin);

  // These act in the next physics step, and in that one only.
  void AddForce(Vec3 force);
  void AddForceAt(Vec3 force, Vec3 point);
  void AddImpulseAt(Vec3 impulse, Vec3 point);
  void AddTorque(Vec3 torque);

 private:
  friend class PhysicsWorld;

  // As impulses.
  struct Pushes {
    Vec3 AtCentre;
    Vec3 AtPoints;
    Vec3 Moment;  // about the object's position
  };

  void OnEnable() override;
  void OnDisable() override;

  void BeginStep();
  void EndStep();

  float _mass;
  Vec3 _slides{1};
  Vec3 _turns{1};
  Vec3 _velocity;
  Vec3 _spin;
  Pushes _pushes;
  SteppedPose _pose;
  Chassis _chassis;
  std::unique_ptr<BodyProxy> _proxy;
};

}  // namespace Kerbside
