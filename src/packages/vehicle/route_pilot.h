#pragma once

#include <memory>

#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "packages/vehicle/road_network.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

// Works out how to drive a car somewhere: along the roads, straight at the goal once the way is
// clear, round what is in the way, and backwards when it is stuck. It only looks, and touches
// nothing. The ground must be level, at height 0.
class RoutePilot {
 public:
  struct Goal {
    Vec2 Place;
    // Metres short of it at which to stop.
    float Gap = 0;
    // When the goal is a car. One that runs is caught up with and jostled.
    const VehicleController* Car = nullptr;
  };

  explicit RoutePilot(std::shared_ptr<const RoadNetwork> roads) : _roads(std::move(roads)) {}

  // Metres to the right of the middle of the road, so that several cars need not queue.
  float Lane = 0;
  // What there is no getting past, away from the roads.
  LayerMask Walls = SeenLayers;

  // Call it every `seconds`.
  DriveInput Advise(const VehicleController& car, const Goal& goal, float seconds);

  // Both are as of the last advice.
  bool HasArrived() const { return _hasArrived; }
  // On the route's roads, `distance` metres on from where it joins them, or as far as they go,
  // facing along them. Nothing on a straight run.
  std::optional<Pose> AlongRoad(float distance) const;

 private:
  void LookAround(Vec2 here, Vec2 goal);
  void PlanRoute(Vec2 here, Vec2 goal);
  Vec2 PointAhead() const;
  // Radians to the right.
  float SwerveFrom(Vec2 here, Vec2 way) const;
  float SpeedForBends() const;
  float SpeedForCars(const Goal& goal) const;
  DriveInput WorkOffBeingStuck(DriveInput input, float seconds);

  std::shared_ptr<const RoadNetwork> _roads;
  const VehicleController* _car = nullptr;  // good only during Advise
  uint64_t _calls = 0;
  std::vector<Vec2> _route;
  bool _hasClearRun = false;
  bool _hasArrived = false;
  // Points of a road, while the car or its goal is away from them.
  std::optional<Vec2> _wayOntoRoad;
  std::optional<Vec2> _wayOffRoad;
  float _swerve = 0;

  RandomStream _dice{1};
  float _secondsStuck = 0;
  float _secondsToBack = 0;
  float _backingSteer = 0;
};

}  // namespace Kerbside
