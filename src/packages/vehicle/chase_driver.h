#pragma once

#include <memory>

#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "packages/vehicle/road_network.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

// Drives the car beside it after another: along the roads, and straight at it once the way is
// clear. It jostles a target that runs, pulls up short of one that stands, and backs out when it is
// stuck. The ground must be level, at height 0. Without a target, or disabled, it lets go of the
// controls.
class ChaseDriver final : public Component {
 public:
  explicit ChaseDriver(std::shared_ptr<const RoadNetwork> roads) : _roads(std::move(roads)) {}

  Ref<VehicleController> Target;
  // Metres to the right of the middle of the road, so that several need not queue.
  float Lane = 0;
  // What there is no getting past, when it is off the road.
  LayerMask Walls = SeenLayers;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

  void LookAround(Vec2 here, Vec2 goal);
  void PlanRoute(Vec2 here, Vec2 goal);
  Vec2 PointAhead() const;
  // Radians to the right.
  float SwerveFrom(Vec2 here, Vec2 way) const;
  float SpeedForBends() const;
  float SpeedForCars() const;
  DriveInput WorkOffBeingStuck(DriveInput input);
  // When backing has long been of no use, it is lifted onto the road.
  void RescueIfWedged(Vec2 here, bool wantsToMove);

  std::shared_ptr<const RoadNetwork> _roads;
  Ref<VehicleController> _car;
  std::vector<Vec2> _route;
  uint64_t _steps = 0;
  float _swerve = 0;
  bool _hasClearRun = false;
  // Points of a road, while the car or its target is away from them.
  std::optional<Vec2> _wayOntoRoad;
  std::optional<Vec2> _wayOffRoad;
  RandomStream _dice{1};
  float _secondsStuck = 0;
  float _secondsToBack = 0;
  float _backingSteer = 0;
  Vec2 _pocket;
  float _secondsInPocket = 0;
};

}  // namespace Kerbside
