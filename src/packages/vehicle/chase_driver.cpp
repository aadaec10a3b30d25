#include "packages/vehicle/chase_driver.h"

#include "engine/scripting.h"

namespace Kerbside {

void ChaseDriver::OnCreate() { _car = Object().Find<VehicleController>(); }

void ChaseDriver::OnDisable() {
  if (_car) _car->Controls = {};
}

void ChaseDriver::OnPhysicsStep() {
  constexpr float Gap = 6.5f;  // metres from middle to middle
  if (!Target) return OnDisable();
  _car->Controls = Pilot.Advise(*_car, {OnGround(Target->Object().Position()), Gap, Target.Get()},
                                Clock::Delta());
  RescueIfWedged();
}

// When backing out has long been of no use, it is lifted onto the road, clear of where it is stuck.
void ChaseDriver::RescueIfWedged() {
  constexpr float Patience = 14;  // seconds
  constexpr float Pocket = 12;    // metres
  constexpr float Room = 2.6f;
  if (Pilot.HasArrived() || glm::distance(Object().Position(), _pocket) > Pocket) {
    _pocket = Object().Position();
    _secondsInPocket = 0;
  }
  _secondsInPocket += Clock::Delta();
  const std::optional<Pose> road =
      _secondsInPocket > Patience ? Pilot.AlongRoad(Pocket) : std::nullopt;
  if (!road || Physics::WayOut({road->Position + Axis::Up * (Room + 0.3f), Room, 0},
                               {.Sees = Sees::Solids, .Apart = &Object()})) {
    return;
  }

  Object().SetPose(road->Position, road->Rotation);
  _car->Body().SetVelocity({});
  _secondsInPocket = 0;
}

}  // namespace Kerbside
