/*
 * Drives the car in each physics step: it reads the input, picks the gear, and writes torque,
 * brake and steering to the wheel colliders. While the engine works, GearsShifting runs first,
 * because Controls needs its WheelRPM to tell braking from driving. When the engine does not work,
 * the state is reset and the brakes are held on. Either way one loop at the end of OnPhysicsStep
 * passes the result to the wheels, so the methods before it share their results through fields.
 * Sounds, smoke and lights follow the same state.
 */
#include "constructor/car_controller.h"

#include <algorithm>
#include <cmath>

#include "constructor/parameters_keeper.h"
#include "engine/input/input.h"
#include "engine/render/model.h"
#include "engine/scene/destruction.h"

namespace Kerbside::Dorvel {
namespace {

// Both count a value of 0 as forward.
bool IsForward(float value) { return value >= 0; }

// Whether a wheel slides beyond half the grip it had at the start, by one of its slips.
bool SlipsBeyondHalfGrip(const aWheel& wheel, float slip) {
  // With a starting grip of 1, slips of 0.6 and -0.6 both count, and 0.5 does not.
  return std::abs(slip) > 0.5f * wheel.DefaultSidewaysFriction;
}

// A light is shown only where its lamp part is on the car and can be seen.
bool IsSeen(const Ref<SceneObject>& lamp) {
  if (!lamp || !lamp->IsActiveInScene()) return false;
  const Ref<Model> model = lamp->FindInChildren<Model>();
  return model && model->IsEnabled();
}

// The object that the skid template spawned, which carries the emitter somewhere below it.
SceneObject& SpawnedRoot(const ParticleEmitter& emitter) {
  // Climbs to the top of the hierarchy, so a spawned object must not be put under a parent: moving
  // or destroying the smoke would then take that parent with it.
  SceneObject* root = &emitter.Object();
  while (const Ref<SceneObject> parent = root->Parent()) root = parent.Get();
  return *root;
}

void Show(const Ref<SceneObject>& light, bool isOn) {
  if (light && light->IsActive() != isOn) light->SetActive(isOn);
}

}  // namespace

void CarController::OnStart() {
  ParamsKeeper = Object().Find<ParametersKeeper>();
  RB = Object().Find<RigidBody>();
  if (!ParamsKeeper) return;
  for (aWheel& wheel : ParamsKeeper->Wheels) {
    if (wheel.WheelCollider) {
      // Taken at the start, before the handbrake changes the stiffness. It is both what the
      // handbrake gives back on release and the measure for skids.
      wheel.DefaultSidewaysFriction = wheel.WheelCollider->SidewaysFriction.Stiffness;
    }
  }
}

void CarController::OnPhysicsStep() {
  if (!ParamsKeeper) return;
  // The keeper gives the car a body of its own when it had none.
  if (!RB) RB = Object().Find<RigidBody>();
  ParametersKeeper& keeper = *ParamsKeeper;
  engine& motor = keeper.Engine;

  // Runs before the controls, so the lamps show the braking and direction of the step before.
  Lights();

  // Looked for in each step until found, since the engine block may be mounted after the start.
  if (!EngineSound && motor.EngineBlock) {
    if (const Ref<CarPart> block = motor.EngineBlock->Find<CarPart>();
        block && block->EngineSound) {
      EngineSound = block->EngineSound;
    }
  }

  if (motor.IsEngineWorking) {
    GearsShifting();
    Controls();
    AntirollBar();
    Skidding();
    if (!WCSubstepsApplyed) WCSubstepsApply();

    if (EngineSound) {
      if (!EngineSound->IsPlaying()) EngineSound->Play();
      // The pitch runs from 0.5 at no revolutions to 2 at MaxRpm; half of MaxRpm gives 1.25.
      EngineSound->Pitch = 0.5f + 1.5f * std::clamp(CurrentRPM / MaxRpm, 0.0f, 1.0f);
    }
    if (ExhaustParticle && !ExhaustParticle->IsPlaying()) ExhaustParticle->Play();

    // Air holds the car back, whichever way it goes: newtons on the squared km/h.
    const float drag = AirResistanceCoefficient * keeper.Speed * keeper.Speed;
    // The sign of WheelRPM stands for the direction of travel, so at 0 there is no way to point
    // the force.
    if (RB && WheelRPM != 0) {
      RB->AddForce(Object().Forward() * (WheelRPM > 0 ? -drag : drag));
    }
  } else {
    if (EngineSound) EngineSound->Stop();
    if (ExhaustParticle) ExhaustParticle->Stop();
    // A race left in a skid does not screech on in the garage.
    for (aWheel& wheel : keeper.Wheels) EndSkid(wheel);
    if (skidSound && skidSound->IsPlaying()) skidSound->Stop();
    WCSubstepsApplyed = false;
    // The wheel loop below turns this into brake torque, which holds the car still while its
    // engine is off.
    isBraking = true;
    // A limiter left on by the last race would wind the torque up without end in the garage.
    isRedlined = false;
    CurrentGear = 1;
    CurrentRPM = 0;
    TorqToWheel = 0;
    WheelRPM = 0;
    SteeringAngle = 0;
  }

  // Torque grows with the revolutions, from a fifth at none to all of it at MaxRpm; half of MaxRpm
  // gives 0.6. The fifth lets the car pull away.
  const float torqueShare = 0.2f + 0.8f * std::clamp(CurrentRPM / MaxRpm, 0.0f, 1.0f);
  for (aWheel& wheel : keeper.Wheels) {
    if (!wheel.WheelCollider) continue;
    Kerbside::WheelCollider& collider = *wheel.WheelCollider;

    if (!wheel.motor) {
      collider.MotorTorque = 0;
    } else if (!isRedlined) {
      // Left alone over the limit, so that the walk down below goes on from the last step's torque
      // instead of starting afresh.
      collider.MotorTorque = TorqToWheel * torqueShare;
    }
    if (wheel.WCRotationHolder) wheel.WCRotationHolder->SetRotation(wheel.WCRotation);
    // Over the limit the torque is walked down, through zero, for as long as it lasts.
    if (isRedlined && collider.MotorTorque != 0) {
      // Going forward, a torque of 120 becomes 70, 20 and then -30 in successive steps. Wheels
      // that are not driven were set to 0 above and so are passed over.
      collider.MotorTorque += WheelRPM >= 0 ? -50.0f : 50.0f;
    }

    if (isBraking) {
      collider.BrakeTorque = wheel.BrakingEfficiency;
    } else if (!isHandBraking) {
      collider.BrakeTorque = 0;
    }
    if (wheel.handbrake) {
      // The friction is copied whole and written back with only its stiffness changed, so the rest
      // of its settings survive.
      TempFriction = collider.SidewaysFriction;
      if (isHandBraking) {
        // Comes after the ordinary brake and so replaces its torque when both are on.
        collider.BrakeTorque = 10 * wheel.BrakingEfficiency;
        TempFriction.Stiffness = HandbrakeSidewaysFriction;
      } else {
        TempFriction.Stiffness = wheel.DefaultSidewaysFriction;
      }
      collider.SidewaysFriction = TempFriction;
    }
    if (wheel.steering) collider.SteerAngle = SteeringAngle;
  }
}

void CarController::Controls() {
  const float throttle = Input::AxisValue("Vertical");
  TorqToWheel = throttle * ParamsKeeper->Engine.MotorPower;

  // Braking means that the throttle and the wheels go opposite ways: a throttle of -1 brakes while
  // the wheels turn at 300, and drives once they turn backwards.
  isBraking = IsForward(throttle) != IsForward(WheelRPM);
  // Wheels at rest count as going forward, so without this a standing car could not set off in
  // reverse.
  if (ParamsKeeper->Speed < 1) isBraking = false;
  // No throttle counts as forward too, which would brake a car that merely rolls backwards.
  if (WheelRPM < 0 && throttle == 0) isBraking = false;

  isHandBraking = Input::IsHeld(Key::Space);
  SteeringAngle = Input::AxisValue("Horizontal") * MaxSteeringAngle;
}

void CarController::GearsShifting() {
  ParametersKeeper& keeper = *ParamsKeeper;

  const Ref<CarPart> gearbox =
      keeper.Engine.GearBox ? keeper.Engine.GearBox->Find<CarPart>() : nullptr;
  // A gearbox with fewer than two ratios is treated like a missing one and gets the default set.
  if (gearbox && gearbox->GearRatios.size() > 1) {
    GearRatios = gearbox->GearRatios;
    TopGear = gearbox->TopGear;
  } else {
    Log::Warning("Gearbox not found. Gear ratios are set to default values.");
    GearRatios.assign(std::begin(DefaultGearRatios), std::end(DefaultGearRatios));
    TopGear = DefaultTopGear;
  }

  // The slowest driven wheel sets the revolutions.
  WheelRPM = 0;
  for (const aWheel& wheel : keeper.Wheels) {
    if (!wheel.motor || !wheel.WheelCollider) continue;
    const float rpm = wheel.WheelCollider->Rpm();
    if (WheelRPM == 0) WheelRPM = rpm;
    WheelRPM = std::min(WheelRPM, rpm);
  }

  const int gears = static_cast<int>(GearRatios.size());
  // Gears count from 1. The clamp matters when a gearbox with fewer gears has been mounted: the
  // index below would otherwise run past the ratios.
  CurrentGear = std::clamp(CurrentGear, 1, gears);
  const float ratio = GearRatios[CurrentGear - 1] * TopGear;
  // The same test as CurrentRPM > MaxRpm, solved for the wheels. If MaxRpm were 7000, IdleRpm 1000
  // and the ratio 10, the limit would be 600 wheel revolutions, where the next line gives 1000 +
  // 600 * 10 = 7000.
  isRedlined = std::abs(WheelRPM) > (MaxRpm - IdleRpm) / ratio;
  CurrentRPM = IdleRpm + std::abs(WheelRPM) * ratio;

  // Reverse uses the first gear's ratio and does not shift.
  if (WheelRPM < 0) {
    CurrentGear = 1;
    return;
  }

  // Allows one shift down. It is spent by that shift and earned again only when the revolutions
  // pass DecreaseGearRpm, so a car that pulls away slowly does not drop through the gears step
  // after step.
  if (CurrentRPM > DecreaseGearRpm) RevsMoreThanDecrease = true;
  if (CurrentRPM > IncreaseGearRpm && CurrentGear < gears) {
    // Spinning wheels raise the revolutions without the car gaining speed, so they must not bring
    // on a higher gear.
    const bool isSpinning =
        std::any_of(keeper.Wheels.begin(), keeper.Wheels.end(), [](const aWheel& wheel) {
          return wheel.motor && SlipsBeyondHalfGrip(wheel, wheel.wheelhit.ForwardSlip);
        });
    if (!isSpinning) {
      // CurrentRPM still belongs to the old gear; the new ratio counts from the next step.
      ++CurrentGear;
      // The shift jolts the car.
      if (RB) {
        const Ref<SceneObject>& dummy = keeper.Engine.EngineDummy;
        RB->AddImpulseAt({0, -200, 0}, dummy ? dummy->Position() : Object().Position());
      }
    }
  }
  if (CurrentRPM < DecreaseGearRpm && RevsMoreThanDecrease && CurrentGear >= 2) {
    --CurrentGear;
    RevsMoreThanDecrease = false;
  }
}

void CarController::AntirollBar() {
  // Uses the travel stored by the last step, as the loop below renews it only afterwards. With
  // travels of 0.10 left and 0.05 right, the force is 0.05 times AntirollBarForce, down on the
  // left and up on the right.
  AntirollforceFront = (TravelFL - TravelFR) * AntirollBarForce;
  AntirollforceRear = (TravelRL - TravelRR) * AntirollBarForce;

  struct Corner {
    float CarController::*Travel;
    float CarController::*Force;
    float Sign;
  };
  // Indexed by wheelLocation, so the rows must keep the order of its values.
  static constexpr Corner Corners[CornerCount] = {
      {&CarController::TravelFL, &CarController::AntirollforceFront, -1},
      {&CarController::TravelFR, &CarController::AntirollforceFront, 1},
      {&CarController::TravelRL, &CarController::AntirollforceRear, -1},
      {&CarController::TravelRR, &CarController::AntirollforceRear, 1},
  };
  for (const aWheel& wheel : ParamsKeeper->Wheels) {
    const auto place = static_cast<size_t>(wheel.wheelLocation);
    // A negative location becomes a huge number in the cast, so this one test skips it too.
    if (place >= CornerCount) continue;
    const Corner& corner = Corners[place];
    this->*corner.Travel = wheel.Travel;
    if (wheel.Grounded && wheel.WheelCollider && RB) {
      const SceneObject& mount = wheel.WheelCollider->Object();
      RB->AddForceAt(mount.Up() * (corner.Sign * this->*corner.Force), mount.Position());
    }
  }
}

void CarController::Skidding() {
  bool isAnySkidding = false;
  for (aWheel& wheel : ParamsKeeper->Wheels) {
    const bool isSkidding = SlipsBeyondHalfGrip(wheel, wheel.wheelhit.SidewaysSlip) ||
                            SlipsBeyondHalfGrip(wheel, wheel.wheelhit.ForwardSlip);
    isAnySkidding |= isSkidding;
    if (isSkidding) {
      // The smoke is spawned in the first step of a skid and kept by the wheel until the skid
      // ends.
      if (!wheel.SkidParticle && SkidParticles) {
        SceneObject& smoke = SkidParticles.Spawn();
        wheel.SkidParticle = smoke.FindInChildren<ParticleEmitter>();
        // A template without an emitter is removed at once; otherwise each step of the skid would
        // leave another object in the scene.
        if (!wheel.SkidParticle) Destroy(Ref<SceneObject>(smoke));
      }
      if (wheel.SkidParticle) {
        // The whole spawned object is moved, not just the emitter, so that all its parts stay at
        // the point of contact.
        SpawnedRoot(*wheel.SkidParticle).SetPosition(wheel.wheelhit.Point);
        if (!wheel.SkidParticle->IsPlaying()) wheel.SkidParticle->Play();
      }
    } else {
      EndSkid(wheel);
    }
  }

  if (!skidSound) return;
  // One sound serves all the wheels. It is started only when silent, so that a long skid does not
  // restart it in each step.
  if (isAnySkidding && !skidSound->IsPlaying()) {
    skidSound->Play();
  } else if (!isAnySkidding && skidSound->IsPlaying()) {
    skidSound->Stop();
  }
}

// Does nothing for a wheel without smoke, so it can be called for each wheel in each step.
void CarController::EndSkid(aWheel& wheel) {
  if (!wheel.SkidParticle) return;
  // What is out drifts away before the smoke goes; the next skid makes its own.
  wheel.SkidParticle->Stop();
  Destroy(Ref<SceneObject>(SpawnedRoot(*wheel.SkidParticle)), 2);
  wheel.SkidParticle = nullptr;
}

void CarController::Lights() {
  // The four lights work as a set: if one is not assigned, none of them is switched.
  if (!LeftStoplight || !RightStoplight || !LeftReverselight || !RightReverselight) return;
  const body& lamps = ParamsKeeper->Body;
  // Braking is held on while the engine is off, so without this test the stoplights would burn in
  // the garage.
  const bool isRacing = ParamsKeeper->Engine.IsEngineWorking;
  const bool isLeftSeen = isRacing && IsSeen(lamps.BrakeLightLeft);
  const bool isRightSeen = isRacing && IsSeen(lamps.BrakeLightRight);
  Show(LeftStoplight, isBraking && isLeftSeen);
  Show(RightStoplight, isBraking && isRightSeen);
  // The reversing light sits with the brake lamp of its side and goes dark when that lamp is
  // missing or hidden.
  Show(LeftReverselight, WheelRPM < 0 && isLeftSeen);
  Show(RightReverselight, WheelRPM < 0 && isRightSeen);
}

void CarController::WCSubstepsApply() {
  for (const aWheel& wheel : ParamsKeeper->Wheels) {
    if (wheel.WheelCollider) wheel.WheelCollider->Steps = {50, 50, 50};
  }
  // Spares the later steps this work until the engine stops, which clears the flag for the next
  // race.
  WCSubstepsApplyed = true;
}

}  // namespace Kerbside::Dorvel
