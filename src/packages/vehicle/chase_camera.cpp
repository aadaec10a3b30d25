#include "packages/vehicle/chase_camera.h"

#include "engine/render/camera.h"
#include "engine/scripting.h"

namespace Kerbside {
namespace {

// At a standstill and at top speed.
constexpr Vec2 Distances{6, 6.4f};
constexpr Vec2 FieldsOfView{56, 66};

constexpr float PivotHeight = 1.5f;
constexpr float Elevation = 11;  // degrees up from the pivot
constexpr float Pitch = 8;
constexpr float Clearance = 0.4f;

float HeadingOf(Vec3 way) { return glm::degrees(std::atan2(way.x, way.z)); }

// The share of the way that something goes in `seconds`, if it closes in at `rate` a second.
float Eased(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

void ChaseCamera::Follow(Ref<VehicleController> car) {
  _car = std::move(car);
  if (_car) Place(std::numeric_limits<float>::infinity());
}

void ChaseCamera::OnCameraStep() {
  if (_car) Place(Clock::Delta());
}

void ChaseCamera::Place(float seconds) {
  const SceneObject& car = _car->Object();
  const float pace = std::clamp(_car->Speed() * 3.6f / _car->Handling.TopSpeed, 0.0f, 1.0f);
  // Leaning towards where the car goes shows a slide from the side.
  const Vec3 velocity = _car->Speed() > 0 ? _car->Body().Velocity() : Vec3(0);
  const float heading = HeadingOf(car.Forward() + velocity * 0.04f);
  _heading += std::remainder(heading - _heading, 360.0f) * Eased(5.5f, seconds);
  _ground = glm::mix(_ground, car.Position().y, Eased(6, seconds));
  _pace = glm::mix(_pace, pace, Eased(2, seconds));

  const Vec3 pivot = AtHeight(OnGround(car.Position()), _ground + PivotHeight);
  const Ray boom{pivot, FromEuler({Elevation, _heading, 0}) * -Axis::Forward};
  const float distance = glm::mix(Distances.x, Distances.y, _pace);
  const std::optional<RayHit> wall =
      Physics::CastSphere(boom, Clearance, distance, {.Layers = Walls, .Sees = Sees::Obstacles});
  const float room = wall ? wall->Distance / distance : 1;
  _room = std::min(room, glm::mix(_room, room, Eased(3, seconds)));

  // Hemmed in, it rises and looks down, so that the car does not fill the view.
  const float squeeze = (1 - _room) * (1 - _room);
  Object().SetPose(pivot + boom.Direction * distance * _room + Axis::Up * 1.9f * squeeze,
                   FromEuler({Pitch + 22 * squeeze, _heading, 0}));
  Object().Find<Camera>()->FieldOfView = glm::mix(FieldsOfView.x, FieldsOfView.y, _pace);
}

}  // namespace Kerbside
