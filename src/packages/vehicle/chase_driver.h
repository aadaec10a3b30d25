#pragma once

#include "packages/vehicle/route_pilot.h"

namespace Kerbside {

// Drives the car beside it after another. It jostles a target that runs, and pulls up short of one
// that stands. Without a target, or disabled, it lets go of the controls.
class ChaseDriver final : public Component {
 public:
  explicit ChaseDriver(std::shared_ptr<const RoadNetwork> roads) : Pilot(std::move(roads)) {}

  Ref<VehicleController> Target;
  RoutePilot Pilot;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

  void RescueIfWedged();

  Ref<VehicleController> _car;
  Vec3 _pocket;
  float _secondsInPocket = 0;
};

}  // namespace Kerbside
