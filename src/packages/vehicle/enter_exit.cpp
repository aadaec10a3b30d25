/*
 * Moves the player between walking and driving. Getting in makes the player a child of the car,
 * and getting out first looks for a free spot and changes nothing if there is none. Both go
 * through SetSeated, which needs the vehicle and its controller, so it runs after they are set and
 * before they are cleared. In between, the player's input is copied to the car in each frame.
 */
#include "packages/vehicle/enter_exit.h"

#include "engine/physics/character.h"
#include "engine/scripting.h"
#include "packages/touch/first_person_walker.h"
#include "packages/vehicle/mobile_buttons.h"

namespace Kerbside {
namespace {

// In shares of the car's reach, the best first.
constexpr Vec2 ExitSides[] = {{-1, 0},    {1, 0},    {-1, -0.8f}, {1, -0.8f},
                              {-1, 0.8f}, {1, 0.8f}, {0, -1},     {0, 1}};

}  // namespace

void Occupant::Enter(Enterable& vehicle) {
  if (_vehicle == Ref(vehicle)) return;
  Exit();
  _vehicle = vehicle;
  _car = vehicle.Object().Find<VehicleController>();
  SetSeated(true);
  Object().SetParent(vehicle.Object());
  Object().SetPose(vehicle.Object().Position(), vehicle.Object().Rotation());
  if (CarView) CarView->Follow(_car);
  OnSeatedChanged.Raise(true);
}

void Occupant::Exit() {
  if (!_vehicle) return;
  const Vec3 forward = _vehicle->Object().Forward();
  const std::optional<Vec3> spot = FindFreeSpot();
  if (!spot) return;
  Object().SetParent(nullptr);
  // The car's forward is flattened, so the player stands upright even beside a tilted car. The
  // move comes before SetSeated, or the Character would wake up inside the car.
  Object().SetPose(*spot, Facing({forward.x, 0, forward.z}));
  SetSeated(false);
  _vehicle = nullptr;
  _car = nullptr;
  // Raised last, so that listeners already find IsSeated to be false.
  OnSeatedChanged.Raise(false);
}

void Occupant::OnFrame() {
  if (_car) _car->Controls = MobileButtons::PlayerInput();
}

void Occupant::SetSeated(bool isSeated) {
  _car->IsEngineRunning = isSeated;
  // The controls keep whatever was last written to them, so a pedal held while getting out would
  // otherwise stay down.
  _car->Controls = {};
  if (_vehicle->DriverFigure) _vehicle->DriverFigure->SetActive(isSeated);
  if (const auto character = Object().Find<Character>()) character->SetEnabled(!isSeated);
  if (const auto walker = Object().Find<FirstPersonWalker>()) walker->SetEnabled(!isSeated);
  if (OnFootView) OnFootView->SetActive(!isSeated);
  if (CarView) CarView->Object().SetActive(isSeated);
}

std::optional<Vec3> Occupant::FindFreeSpot() const {
  constexpr float Elbowroom = Character::Radius + 0.45f;
  constexpr QueryFilter Obstacles{.Layers = AllLayers, .Sees = Sees::Obstacles};
  const SceneObject& car = _vehicle->Object();
  const Vec3 reach = _vehicle->Reach;
  // Only the car's heading counts, so the sides stay horizontal when it leans or lies on its roof.
  const Quat level = Facing({car.Forward().x, 0, car.Forward().z});
  const Vec3 middle = car.ToWorld({0, reach.y / 2, 0});

  for (const Vec2& side : ExitSides) {
    // With the default reach, {-1, 0} leads 0.9 + 0.45 = 1.35 metres sideways, plus the
    // Character's radius.
    const Vec3 way = level * (Vec3(side.x, 0, side.y) * (reach + Elbowroom));
    // Something between the car and the spot rules it out, or the player could step through a
    // wall.
    if (Physics::CastRay({middle, glm::normalize(way)}, glm::length(way), Obstacles)) continue;
    // On level ground the ray starts 0.7 metres up for a car 1.4 high, and so finds ground down to
    // 2.3 metres below the car's origin. A deeper drop is no exit.
    const std::optional<RayHit> ground = Physics::CastRay({middle + way, -Axis::Up}, 3, Obstacles);
    if (ground && Character::FitsAt(ground->Point)) return ground->Point;
  }
  // For the same car this is 0.7 + 1.4 = 2.1 metres up, which is 0.7 above the roof.
  const Vec3 roof = middle + Axis::Up * reach.y;
  if (Character::FitsAt(roof)) return roof;
  return std::nullopt;
}

}  // namespace Kerbside
