#pragma once

#include <optional>

#include "engine/core/space_geometry.h"
#include "engine/scene/component.h"

namespace Kerbside {

// How much of its load a tyre can pass on at each slip: rising to 1 at PeakSlip, falling to
// SlidingGrip at SlidingSlip, and all of it times Stiffness.
struct FrictionCurve {
  float PeakSlip;
  float SlidingSlip;
  float SlidingGrip;
  float Stiffness = 1;
};

struct SuspensionSpring {
  float Spring = 35000;  // newtons for each metre
  float Damper = 4500;   // newtons for each metre a second
  // How far the wheel is pushed in when the body is at rest, as a share of its travel. The spring
  // is preloaded to match, whatever the body weighs.
  float TargetPosition = 0.5f;
};

// A physics step is cut into this many for the wheels, by whether the body is slower or faster
// than the threshold, in metres a second. Fewer than 10 count as 10.
struct SubSteps {
  float SpeedThreshold = 0;
  int Below = 10;
  int Above = 10;
};

// A slip is the speed at which the tread slides, over the wheel's speed plus 4 m/s. Forward it is
// positive for wheelspin, and sideways when the wheel slides to its right.
struct WheelHit {
  Vec3 Point;
  Vec3 Normal;
  float ForwardSlip = 0;
  float SidewaysSlip = 0;
};

// A sprung wheel of the nearest rigid body up the hierarchy. It hangs from its object, down that
// object's Y, and rolls along Z on colliders that belong to no body. Torques are newton-metres.
class WheelCollider final : public Component {
 public:
  float Radius = 0.34f;
  float Inertia = 1.16f;
  float SpinDamping = 0.25f;
  float SuspensionDistance = 0.2f;
  SuspensionSpring Suspension;
  FrictionCurve ForwardFriction{0.4f, 0.8f, 0.5f};
  FrictionCurve SidewaysFriction{0.2f, 0.5f, 0.75f};
  // The body takes the most that any of its wheels asks for.
  SubSteps Steps;

  // These hold until they are changed.
  float MotorTorque = 0;
  float BrakeTorque = 0;
  float SteerAngle = 0;  // degrees to the right

  // Of the wheel itself, which may spin or lock. Negative backwards.
  float Rpm() const { return _spin * 60 / glm::two_pi<float>(); }
  // As of the last physics step. Nothing in the air.
  const std::optional<WheelHit>& GroundHit() const { return _hit; }
  // Of the hub: sprung, steered and turned.
  Pose WorldPose() const;

 private:
  friend class Tyre;

  void OnEnable() override;
  void OnDisable() override;

  float _spin = 0;  // radians a second
  // Before the last step and after it.
  Vec2 _angles;
  Vec2 _drops;  // of the hub, below the object
  std::optional<WheelHit> _hit;
};

}  // namespace Kerbside
