#pragma once

#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/scene/object_template.h"

namespace Kerbside::Dorvel {

class ParametersKeeper;
struct aWheel;

// Drives a built car on its wheels while it races: the keys, an automatic gearbox worked from the
// wheels' revolutions, torque shaped by the revolutions, brakes and hand brake, an anti-roll bar,
// air resistance, skids, the engine's sound and exhaust, brake and reverse lights, and the speed
// and rev dials. Outside a race it holds the car braked and silent. Torques are newton-metres,
// speeds km/h, angles degrees.
class CarController final : public Component {
 public:
  Ref<RigidBody> RB;
  Ref<ParametersKeeper> ParamsKeeper;
  std::vector<float> GearRatios;
  FrictionCurve TempFriction{};
  float SteeringAngle = 0;
  float TorqToWheel = 0;
  float WheelRPM = 0;  // of the driven wheels
  float TopGear = 0;
  // Metres, as of the step before.
  float TravelFL = 0;
  float TravelFR = 0;
  float TravelRL = 0;
  float TravelRR = 0;
  float AntirollforceFront = 0;  // newtons
  float AntirollforceRear = 0;
  bool isBraking = false;
  bool isHandBraking = false;
  bool WCSubstepsApplyed = false;
  bool RevsMoreThanDecrease = false;
  bool isRedlined = false;
  SharedTexture Speedometer;
  SharedTexture Tahometer;
  SharedTexture Pointer;
  Ref<ParticleEmitter> ExhaustParticle;
  // What a skid throws out, made anew at each wheel that skids.
  ObjectTemplate SkidParticles;
  float MaxSteeringAngle = 25;
  float AirResistanceCoefficient = 0.01f;
  float HandbrakeSidewaysFriction = 0.8f;
  float AntirollBarForce = 1000;
  float IdleRpm = 800;
  float MaxRpm = 6000;
  float IncreaseGearRpm = 5000;
  float DecreaseGearRpm = 2000;
  int CurrentGear = 1;
  float CurrentRPM = 0;
  Ref<SceneObject> LeftStoplight;
  Ref<SceneObject> RightStoplight;
  Ref<SceneObject> LeftReverselight;
  Ref<SceneObject> RightReverselight;
  Ref<SoundSource> EngineSound;  // taken from the engine block
  Ref<SoundSource> skidSound;

  static constexpr float DefaultGearRatios[] = {3.6f, 1.9f, 1.4f, 0.9f, 0.6f};
  static constexpr float DefaultTopGear = 4;

  void Lights();
  void Controls();
  void GearsShifting();
  void AntirollBar();
  void Skidding();
  void WCSubstepsApply();

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnGui() override;

  // Stops the wheel's skid smoke, which is then cleared away.
  void EndSkid(aWheel& wheel);
};

}  // namespace Kerbside::Dorvel
