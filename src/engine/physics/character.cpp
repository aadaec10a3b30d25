#include "engine/physics/character.h"

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/queries.h"
#include "engine/physics/sane.h"

namespace Kerbside {
namespace {

constexpr float StepSeconds = Clock::PhysicsStep;
constexpr QueryFilter Solids{.Layers = AllLayers, .Sees = Sees::Solids};
constexpr QueryFilter Obstacles{.Layers = AllLayers, .Sees = Sees::Obstacles};
// Less than its radius in a step, so that it cannot pass the middle of even the thinnest wall.
constexpr float FastestWalk = 0.75f * Character::Radius / StepSeconds;
constexpr float FastestFall = 50;

// It floats a step above the feet, so that kerbs pass under it and are found by a ray instead.
CapsuleShape Trunk(Vec3 feet) {
  constexpr float Length = Character::Height - Character::HighestStep;
  return {feet + Axis::Up * (Character::HighestStep + Length / 2), Character::Radius, Length};
}

// Several times, since in a corner the way out of one wall leads into the other.
Vec3 OutOf(const QueryFilter& things, Vec3 feet) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    const std::optional<Vec3> way = Physics::WayOut(Trunk(feet), things);
    if (!way) break;
    feet += Vec3(way->x, 0, way->z);
  }
  return feet;
}

}  // namespace

bool Character::FitsAt(Vec3 feet) { return !Physics::WayOut(Trunk(feet), Solids); }

void Character::OnEnable() {
  _fallingSpeed = 0;
  _pose.BeginAt(Object());
  PhysicsWorld::Add(*this);
}

void Character::OnDisable() { PhysicsWorld::Remove(*this); }

void Character::Step() {
  const Vec3 stride = Sane::UpTo({Walk.x, 0, Walk.y}, FastestWalk) * StepSeconds;
  // Walls have the last word: between one and a car, it is the car that it ends up in.
  const Vec3 before = _pose.Latest().Position;
  const Vec3 pushed =
      before + Sane::UpTo(OutOf(Solids, before + stride) - before, FastestWalk * StepSeconds);
  Vec3 feet = OutOf(Obstacles, pushed);
  feet.y = HeightAfterStep(feet);
  if (Sane::IsPlace(feet)) _pose.Advance(Object(), {feet, _pose.Latest().Rotation});
}

float Character::HeightAfterStep(Vec3 feet) {
  constexpr float ClimbingSpeed = 2.5f;  // so that a kerb does not jolt the view
  constexpr float Waist = Height / 2;
  _fallingSpeed = std::min(_fallingSpeed - PhysicsWorld::Gravity.y * StepSeconds, FastestFall);
  const float fall = _fallingSpeed * StepSeconds;
  const std::optional<RayHit> ground = Physics::CastRay(
      {feet + Axis::Up * Waist, -Axis::Up}, Waist + (_isGrounded ? HighestStep : fall), Solids);

  _isGrounded = ground.has_value();
  if (!ground) return feet.y - fall;
  _fallingSpeed = 0;
  const float reach = std::max(ClimbingSpeed * StepSeconds, fall);
  return std::clamp(ground->Point.y, feet.y - reach, feet.y + reach);
}

}  // namespace Kerbside
