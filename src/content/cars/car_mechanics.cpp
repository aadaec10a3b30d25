/*
 * Gives a car its physics: a rigid body, a controller with four wheels, and solid hulls. Sizes
 * come from the `CarDesign`, while mass and handling are read from a settings file, with defaults
 * to fall back on. The wheels are mounted by the design's hubs, the same measurements that shape
 * the body.
 */
#include "content/cars/car_mechanics.h"

#include "content/cars/car_builder.h"
#include "engine/scene/settings_asset.h"
#include "packages/vehicle/self_righting.h"

namespace Kerbside {
namespace {

struct CarTuning {
  CarModel Model = CarModel::Coupe;
  float Mass = 1300;
  CarHandling Handling;
};
// A field that is not listed here cannot be seen by code that goes through the description.
BOOST_DESCRIBE_STRUCT(CarTuning, (), (Model, Mass, Handling))

struct CarTunings {
  std::vector<CarTuning> Cars;
};
BOOST_DESCRIBE_STRUCT(CarTunings, (), (Cars))

CarTuning TuningOf(CarModel model) {
  // If the settings do not load, the list is empty and every model gets the default tuning.
  const auto tunings = LoadSettingsAsset<CarTunings>(CarOrder::TuningPath).value_or(CarTunings());
  // The first entry wins if a model is listed twice.
  const auto found = std::ranges::find(tunings.Cars, model, &CarTuning::Model);
  if (found == tunings.Cars.end()) return {};
  // Names every field of `CarHandling`, so adding one there stops this from compiling until the
  // check below covers it.
  const auto& [topSpeed, acceleration, grip] = found->Handling;
  // One bad figure rejects the whole entry, mass included, rather than mixing it with defaults.
  if (std::min({found->Mass, topSpeed, acceleration, grip}) > 0) return *found;
  Log::Error(Format("The tuning of the {0} cannot be used: every figure must be above 0.", model));
  return {};
}

// Both sides of each point.
HullShape Mirrored(std::initializer_list<Vec3> points) {
  HullShape hull{points};
  // Goes through `points`, not `hull.Points`, which grows during the loop and may move in memory.
  for (const Vec3& point : points) hull.Points.emplace_back(-point.x, point.y, point.z);
  return hull;
}

}  // namespace

VehicleController& AddCarMechanics(SceneObject& root, CarModel model) {
  constexpr float Travel = 0.28f;  // so that a kerb does not use it up
  const CarDesign design = CarDesign::Of(model);
  const CarTuning tuning = TuningOf(model);

  RigidBody& body = root.Add<RigidBody>(tuning.Mass);
  // Lower than in any real car, or tyres with this much grip would turn it over.
  body.CentreOfMass = {0, 0.26f, 0};
  body.Friction = 0.12f;  // it glances off walls
  VehicleController& controller = root.Add<VehicleController>();
  controller.Handling = tuning.Handling;
  root.Add<SelfRighting>();

  for (const bool isFront : {true, false}) {
    for (const float side : {-1.0f, 1.0f}) {
      SceneObject& mount = root.AddChild("WheelCollider");
      // Half the travel above the hub, 0.14 m, so that a wheel halfway down its travel is where
      // the design has it.
      mount.SetLocalPosition(design.Hub(isFront, side) + Axis::Up * Travel / 2.0f);
      WheelCollider& wheel = mount.Add<WheelCollider>();
      wheel.Radius = design.WheelRadius;
      wheel.SuspensionDistance = Travel;
      // In proportion to the mass, so that a heavy car sinks no further than a light one. At 1300
      // the spring is 39000 and the damper 3900.
      wheel.Suspension = {.Spring = 30 * tuning.Mass, .Damper = 3 * tuning.Mass};
      // The order is front left, front right, rear left, rear right.
      controller.Wheels.push_back(wheel);
    }
  }
  return controller;
}

std::vector<Ref<SceneObject>> AddCarColliders(SceneObject& root, const CarDesign& design,
                                              const std::string& tag) {
  // The corners are cut, so that a car slides off what it clips. The bumpers stand upright at the
  // same height on every model, so that none rides up another.
  constexpr float Bottom = CarDesign::Floor + 0.04f;
  const float half = design.Width / 2;
  const float nose = design.Nose();
  // The sides begin to turn in 0.45 m from each end, as in `HalfWidthAt`. The coupe's go from 0.95
  // m at 1.8 m along to 0.57 m at the nose.
  const float corner = nose - 0.45f;
  const HullShape body = Mirrored({{half * 0.6f, Bottom, nose},
                                   {half * 0.6f, design.NoseHeight, nose},
                                   {half, Bottom, corner},
                                   {half, design.NoseHeight, corner},
                                   {half, design.BeltHeight, design.Cowl},
                                   {half, design.TailHeight, -corner},
                                   {half, Bottom, -corner},
                                   {half * 0.7f, design.TailHeight, -nose},
                                   {half * 0.7f, Bottom, -nose}});
  // A separate hull, because a single one around both would also fill the space above the bonnet
  // and the boot.
  const HullShape cabin = Mirrored({{half * 0.85f, design.BeltHeight, design.Cowl},
                                    {half * 0.7f, design.RoofHeight, design.RoofFront},
                                    {half * 0.7f, design.RoofHeight, design.RoofBack},
                                    {half * 0.85f, design.BeltHeight, design.CabinBack}});

  SceneObject& group = root.AddChild("Colliders");
  std::vector<Ref<SceneObject>> objects;
  for (const auto& [name, hull] : {std::pair("Body", body), std::pair("Cabin", cabin)}) {
    SceneObject& object = group.AddChild(name);
    // The tag goes on the objects that hold the colliders, not on their group.
    object.SetTag(tag);
    object.Add<Collider>(hull);
    objects.push_back(object);
  }
  return objects;
}

}  // namespace Kerbside
