#include "packages/vehicle/car_sounds.h"

#include "engine/scripting.h"

namespace Kerbside {
namespace {

// Where each gear ends, as a share of the top speed.
constexpr float GearTops[] = {0.26f, 0.48f, 0.74f, 1.05f};

void Loop(const Ref<SoundSource>& source, float volume) {
  if (!source) return;
  source->Volume = volume;
  if ((volume > 0) != source->IsPlaying()) volume > 0 ? source->Play() : source->Stop();
}

}  // namespace

void CarSounds::OnCreate() { _car = Object().Find<VehicleController>(); }

// Nothing but a collision changes a car's speed so much in one step.
void CarSounds::OnPhysicsStep() {
  constexpr Vec2 Jolts{2, 14};  // metres a second, from the faintest crash to the loudest
  const Vec3 velocity = _car->Body().Velocity();
  const float jolt = glm::distance(velocity, std::exchange(_lastVelocity, velocity));
  if (!Crash || _car->Audio == AudioMode::Off || jolt < Jolts.x) return;
  Crash->Volume = std::min(jolt / Jolts.y, 1.0f);
  if (!Crash->IsPlaying()) Crash->Play();
}

void CarSounds::OnFrame() {
  constexpr float Paused = 0.05f;
  const bool isHeard = _car->Audio == AudioMode::On && Clock::Scale() > Paused;
  const bool isRunning = isHeard && _car->IsEngineRunning;
  const float ease = 1 - std::exp(-9 * Clock::Delta());
  _revolutions = glm::mix(_revolutions, isRunning ? Revolutions() : 0, ease);
  _load = glm::mix(_load, std::abs(_car->Drive()), ease);

  if (Engine) Engine->Pitch = 0.45f + 1.1f * _revolutions;
  Loop(Engine, isRunning ? 0.3f + 0.25f * _load + 0.15f * _revolutions : 0);
  Loop(Skid, isHeard ? 0.5f * _car->Skid() : 0);
  Loop(Siren, isRunning ? 0.45f : 0);
}

float CarSounds::Revolutions() const {
  const float pace = std::abs(_car->Speed()) * 3.6f / _car->Handling.TopSpeed;
  for (const float top : GearTops) {
    if (pace < top) return pace / top;
  }
  return 1;
}

}  // namespace Kerbside
