#pragma once

#include "engine/physics/body_motion.h"
#include "engine/physics/wheel_collider.h"

namespace Kerbside {

// One wheel for the length of one physics step. The ground is looked for once, and then counts as
// a plane. Every force is found implicitly, from the velocity that it leaves, so that no setting
// can make the wheel shake.
class Tyre {
 public:
  // Copies the wheel's settings, as far as they make sense.
  Tyre(WheelCollider& wheel, const BodyMotion& body);

  // From the centre of mass to where it hangs, in the wheel's own X and Z.
  Vec2 Place() const { return _place; }
  int SubStepsAt(float speed) const;
  bool IsGrounded() const { return _isGrounded; }
  bool IsDriven() const { return _motorTorque != 0; }

  // The part of the body's weight that it bears at rest, in newtons.
  float RestLoad = 0;

  void Advance(BodyMotion& body, float seconds);
  // Tells the wheel what has become of it.
  void Finish(const BodyMotion& body) const;

 private:
  void FindGround(const BodyMotion& body);
  // Returns the impulse with which it presses on the ground.
  float Bear(BodyMotion& body, float seconds);
  // `brake` is the angular impulse that the brake has left.
  void Grip(BodyMotion& body, float press, float brake);
  Vec2 GroundSpeeds(const BodyMotion& body) const;

  WheelCollider* _wheel;
  float _radius, _inertia, _spinDamping, _travel, _motorTorque, _brakeTorque;
  SuspensionSpring _spring;
  FrictionCurve _forwardCurve, _sidewaysCurve;
  Vec2 _place;

  bool _isGrounded = false;
  Vec3 _arm, _normal, _forward, _sideways;
  // BodyMotion::Yield along those three.
  float _normalYield = 0, _forwardYield = 0, _sidewaysYield = 0;

  float _compression = 0;
  float _spin;
  float _turned = 0;
};

}  // namespace Kerbside
