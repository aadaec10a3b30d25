#include "packages/vehicle/self_righting.h"

#include "engine/scripting.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

void SelfRighting::OnPhysicsStep() {
  constexpr float Patience = 1.5f;  // seconds
  constexpr float Tipped = 0.75f;   // the cosine of the tilt
  constexpr float Lift = 0.8f;      // metres
  constexpr float LongestFall = 20;

  SceneObject& car = Object();
  const VehicleController& controller = *car.Find<VehicleController>();
  RigidBody& body = controller.Body();
  if (controller.WheelsOnGround() == std::ssize(controller.Wheels)) _lastFooting = car.Position();
  if (_lastFooting && car.Position().y < _lastFooting->y - LongestFall) {
    car.SetPosition(*_lastFooting + Axis::Up * Lift);
    body.SetVelocity({});
  }

  const bool isBeached = controller.WheelsOnGround() == 0 && glm::length(body.Velocity()) < 1;
  _secondsDown = car.Up().y < Tipped || isBeached ? _secondsDown + Clock::Delta() : 0;
  if (_secondsDown < Patience) return;

  _secondsDown = 0;
  const bool isUpright = car.Up().y >= Tipped;
  const Quat level = Facing({car.Forward().x, 0, car.Forward().z});
  car.SetPose(car.Position() + Axis::Up * Lift, level);
  // An upright one lies on top of something, and goes back the way that it came.
  body.SetVelocity(level * Vec3(0, 0, isUpright ? -5 : 0));
  body.SetAngularVelocity({});
}

}  // namespace Kerbside
