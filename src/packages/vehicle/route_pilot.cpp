#include "packages/vehicle/route_pilot.h"

#include "engine/scripting.h"

namespace Kerbside {
namespace {

// Metres.
constexpr float FarthestSight = 45;
constexpr float BehindAnother = 4.5f;  // from its own middle to the other car
// Metres a second, and each second.
constexpr float CornerSpeed = 11;
constexpr float Slowing = 8;

// The fastest it can go and still be down to `speed` within `distance`.
float SpeedToReach(float speed, float distance) {
  return std::sqrt(speed * speed + 2 * Slowing * std::max(distance, 0.0f));
}

// For something as wide as a car.
bool IsClear(Vec2 from, Vec2 to, LayerMask layers) {
  constexpr float HalfWidth = 1;
  const Ray run{AtHeight(from, HalfWidth + 0.4f), AtHeight(glm::normalize(to - from), 0)};
  return !Physics::CastSphere(run, HalfWidth, glm::distance(from, to), {layers, Sees::Obstacles});
}

// Radians to the right.
float AngleBetween(Vec2 from, Vec2 to) {
  return std::atan2(from.y * to.x - from.x * to.y, glm::dot(from, to));
}

Vec2 Turned(Vec2 way, float radians) {
  return way * std::cos(radians) + Vec2(way.y, -way.x) * std::sin(radians);
}

}  // namespace

DriveInput RoutePilot::Advise(const VehicleController& car, const Goal& goal, float seconds) {
  // Looking costs, and so is done only now and then.
  constexpr int CallsBetweenLooks = 5;
  const bool isLooking = _calls++ % CallsBetweenLooks == 0;
  _car = &car;
  const Vec2 here = OnGround(car.Object().Position());
  if (isLooking) LookAround(here, goal.Place);
  PlanRoute(here, goal.Place);
  const Vec2 way = PointAhead() - here;
  if (isLooking) _swerve = SwerveFrom(here, way);
  const float bearing = AngleBetween(OnGround(_car->Object().Forward()), Turned(way, _swerve));
  // The further it has to turn, the slower.
  const float forBearing = CornerSpeed * 0.6f / std::max(std::abs(bearing), 0.05f) + 3;
  const float wanted = std::min({SpeedForBends(), SpeedForCars(goal), forBearing});
  const float lack = wanted - _car->Speed();

  DriveInput input{.Steer = std::clamp(bearing * 2.2f, -1.0f, 1.0f)};
  if (wanted > 1) input.Throttle = std::clamp(lack / 2, 0.0f, 1.0f);
  if (_car->Speed() > 1) input.Brake = std::clamp(-lack / 2, 0.0f, 1.0f);
  _hasArrived = wanted <= 1;
  return WorkOffBeingStuck(input, seconds);
}

void RoutePilot::LookAround(Vec2 here, Vec2 goal) {
  _hasClearRun = glm::distance(here, goal) < FarthestSight && IsClear(here, goal, SeenLayers);
  if (_hasClearRun) return;
  const auto accessFrom = [this](Vec2 place) -> std::optional<Vec2> {
    const std::pair way(place, Walls);
    const Vec2 access = _roads->AccessFrom(
        place, [&way](Vec2 road) { return IsClear(way.first, road, way.second); });
    return access == place ? std::nullopt : std::optional(access);
  };
  _wayOntoRoad = accessFrom(here);
  _wayOffRoad = accessFrom(goal);
}

void RoutePilot::PlanRoute(Vec2 here, Vec2 goal) {
  if (_hasClearRun) return _route.assign({here, goal});

  _roads->FindRoute(_wayOntoRoad.value_or(here), OnGround(_car->Object().Forward()),
                    _wayOffRoad.value_or(goal), _route);
  if (_wayOntoRoad) _route.insert(_route.begin(), here);
  _route.push_back(goal);
}

// On the route, further ahead the faster it goes.
Vec2 RoutePilot::PointAhead() const {
  float left = 8 + 0.4f * std::abs(_car->Speed());
  for (size_t i = 1; i < _route.size(); ++i) {
    const Vec2 leg = _route[i] - _route[i - 1];
    const float length = glm::length(leg);
    if (length > left) {
      const bool isOnRoad = i + 1 < _route.size();
      return _route[i - 1] + (leg * left + Vec2(leg.y, -leg.x) * (isOnRoad ? Lane : 0)) / length;
    }
    left -= length;
  }
  return _route.back();
}

// The least turn that leads past whatever is in the way, to the side that the car points to first.
float RoutePilot::SwerveFrom(Vec2 here, Vec2 way) const {
  const float reach = std::min(7 + 0.6f * std::abs(_car->Speed()), glm::length(way));
  const Vec2 probe = glm::normalize(way) * reach;
  if (_hasClearRun || IsClear(here, here + probe, SeenLayers)) return 0;
  const float side = AngleBetween(way, OnGround(_car->Object().Forward())) < 0 ? -1 : 1;
  for (const float degrees : {10.0f, 22.0f, 38.0f, 58.0f, 85.0f, 120.0f}) {
    for (const float swerve : {glm::radians(degrees) * side, glm::radians(degrees) * -side}) {
      if (IsClear(here, here + Turned(probe, swerve), SeenLayers)) return swerve;
    }
  }
  return 0;
}

float RoutePilot::SpeedForBends() const {
  constexpr float TurnIn = 10;  // metres before a corner
  float speed = std::numeric_limits<float>::infinity();
  float distance = 0;
  // To a goal on the road, the last leg is only a step aside.
  for (size_t i = 1; i + (_wayOffRoad ? 1 : 2) < _route.size(); ++i) {
    const Vec2 leg = _route[i] - _route[i - 1];
    distance += glm::length(leg);
    if (std::abs(AngleBetween(leg, _route[i + 1] - _route[i])) > 0.5f) {
      speed = std::min(speed, SpeedToReach(CornerSpeed, distance - TurnIn));
    }
  }
  return speed;
}

float RoutePilot::SpeedForCars(const Goal& goal) const {
  constexpr float Running = 6;
  constexpr float Jostle = 2;
  const float distance = glm::distance(OnGround(_car->Object().Position()), goal.Place);
  const float fleeing =
      goal.Car ? glm::dot(goal.Car->Body().Velocity(), _car->Object().Forward()) : 0;
  // Only a car that is driven off is jostled. One that merely rolls is kept pace with, or each push
  // would keep it rolling, into whatever stands at the end of the street.
  const bool isRunning = fleeing > Running && goal.Car->Drive() > 0;
  const float speed = SpeedToReach(isRunning           ? fleeing + Jostle
                                   : fleeing > Running ? fleeing
                                                       : 0,
                                   distance - goal.Gap);

  // The ray starts within its own body, and so does not hit that.
  const std::optional<RayHit> hit =
      Physics::CastRay({_car->Object().ToWorld({0, 0.55f, 0}), _car->Object().Forward()}, 25,
                       {.Sees = Sees::Solids});
  const auto other = hit ? hit->Target->Object().FindInParents<VehicleController>() : nullptr;
  if (!other || other.Get() == goal.Car || other.Get() == _car) return speed;
  // Unless it is queueing for a car, it pushes on, or two that met head on would wait for ever.
  const float ahead = std::max(glm::dot(other->Body().Velocity(), _car->Object().Forward()),
                               !goal.Car || distance > 3 * goal.Gap ? 4.0f : 0.0f);
  return std::min(speed, SpeedToReach(ahead, hit->Distance - BehindAnother));
}

DriveInput RoutePilot::WorkOffBeingStuck(DriveInput input, float seconds) {
  constexpr float Patience = 1;

  const bool isHeldUp = input.Throttle > 0 && _car->Speed() < 1 && _secondsToBack <= 0;
  _secondsStuck = isHeldUp ? _secondsStuck + seconds : 0;
  if (_secondsStuck > Patience) {
    // Never the same twice, or it could go to and fro between two posts for ever.
    _secondsToBack = _dice.Between(0.8f, 2);
    _backingSteer = (input.Steer > 0 ? -1 : 1) * std::min(_dice.Between(-0.5f, 2), 1.0f);
  }
  if (_secondsToBack <= 0) return input;
  _secondsToBack -= seconds;
  return {.Brake = 0.7f, .Steer = _backingSteer};
}

std::optional<Pose> RoutePilot::AlongRoad(float distance) const {
  const size_t corner = _wayOntoRoad ? 1 : 0;
  if (_route.size() < corner + 3) return std::nullopt;
  // The last point is the goal, off the roads.
  const size_t end = _route.size() - 1;
  size_t i = corner + 1;
  for (; i + 1 < end; ++i) {
    const float length = glm::distance(_route[i - 1], _route[i]);
    if (length > distance) break;
    distance -= length;
  }
  const Vec2 leg = _route[i] - _route[i - 1];
  const float share = std::min(distance / std::max(glm::length(leg), 1e-3f), 1.0f);
  return Pose{AtHeight(_route[i - 1] + leg * share, 0), Facing(AtHeight(leg, 0))};
}

}  // namespace Kerbside
