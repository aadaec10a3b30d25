/*
 * Three checks walk the car's active parts, write the objects they find into the records held by
 * ParamsKeeper, and set isEngineOk, isSuspensionOk and isBodyOk. RaceModeInitialize runs them in
 * that order and starts the race only when all three pass. Each slot table pairs a kind with a
 * pointer to member, so the same loops serve every row and a new slot needs only a new row.
 * PartTypeToBeMounted carries the name of a missing engine or body part from its check to the tip
 * that refuses the race.
 */
#include "constructor/animated_car_parts.h"
#include "constructor/car_constructor_core.h"
#include "engine/core/log.h"
#include "engine/physics/wheel_collider.h"

// Whether the car can race, and the slots of its records that say which parts are mounted. Every
// mount and unmount ends with these checks, and so do the set-up and the race start.
namespace Kerbside::Dorvel {
namespace {

constexpr int RaceTipSeconds = 5;
constexpr int RaceTipFont = 24;

// The engine's slots. The block is not asked for; of the others the last missing one is named, so
// the order is the player's.
struct EngineSlot {
  EnginePartType Type;
  Ref<SceneObject> engine::*Field;
  bool IsRequired;
};

constexpr EngineSlot EngineSlots[] = {
    {EnginePartType::EngineBlock, &engine::EngineBlock, false},
    {EnginePartType::Camshaft, &engine::Camshaft, true},
    {EnginePartType::Carburetor, &engine::Carburetor, true},
    {EnginePartType::Crankshaft, &engine::Crankshaft, true},
    {EnginePartType::CylinderHead, &engine::CylinderHead, true},
    {EnginePartType::CylinderHeadCover, &engine::CylinderHeadCover, true},
    {EnginePartType::GearBox, &engine::GearBox, true},
    {EnginePartType::IntakeManifold, &engine::IntakeManifold, true},
    {EnginePartType::OilPan, &engine::OilPan, true},
    {EnginePartType::Pistons, &engine::Pistons, true},
    {EnginePartType::IgnitionSystem, &engine::IgnitionSystem, true},
    {EnginePartType::TimingBelt, &engine::TimingBelt, true},
    {EnginePartType::CamshaftBearingBridge, &engine::CamshaftBearingBridge, true},
};

// A corner's slots; Wider and Arm may stay empty.
struct WheelSlot {
  SuspensionPartType Type;
  Ref<SceneObject> aWheel::*Field;
  bool IsRequired;
};

constexpr WheelSlot WheelSlots[] = {
    {SuspensionPartType::Absorber, &aWheel::Absorber, true},
    {SuspensionPartType::BrakeDisk, &aWheel::BrakeDisk, true},
    {SuspensionPartType::Arm, &aWheel::Arm, false},
    {SuspensionPartType::Hub, &aWheel::Hub, true},
    {SuspensionPartType::Wider, &aWheel::Wider, false},
    {SuspensionPartType::Wheel, &aWheel::Wheel, true},
};

// The body's slots. The car body's is left as it was when its part goes.
struct BodySlot {
  BodyPartType Type;
  Ref<SceneObject> body::*Field;
  bool IsEmptiedWhenGone;
};

constexpr BodySlot BodySlots[] = {
    {BodyPartType::CarBody, &body::CarBody, false},
    {BodyPartType::SteeringWheel, &body::SteeringWheel, true},
    {BodyPartType::BrakelightLeft, &body::BrakeLightLeft, true},
    {BodyPartType::BrakelightRight, &body::BrakeLightRight, true},
    {BodyPartType::DriverSeat, &body::DriverSeat, true},
};

// The wheels that each drive turns.
struct Driven {
  Drive Type;
  std::array<bool, CornerCount> Wheels;  // FL, FR, RL, RR
};

constexpr Driven Drives[] = {
    {Drive::FWD, {true, true, false, false}},
    {Drive::RWD, {false, false, true, true}},
    {Drive::AWD, {true, true, true, true}},
};

// A slot can be set and still count as gone: unmounting switches a part off and moves it to the
// garage without destroying it, so the reference outlives the mounting.
bool IsGone(const Ref<SceneObject>& object) { return !object || !object->IsActiveInScene(); }

void EmptyIfGone(Ref<SceneObject>& slot) {
  if (IsGone(slot)) slot = nullptr;
}

}  // namespace

void CarConstructorCore::checkEngine() {
  isEngineOk = true;
  // Both part lists are refreshed ahead of the early returns, so they are current even when the
  // rest of the check has nothing to work on. RaceModeInitialize walks carparts after this call.
  PartsInShop = PartsUnder(ShopGO, Inactive::Include);
  carparts = PartsUnder(Car, Inactive::Include);
  if (!Car || !ParamsKeeper) return;
  ParametersKeeper& keeper = *ParamsKeeper;

  // The wheels that turn are those of the block mounted now, and of no block before it.
  for (aWheel& wheel : keeper.Wheels) wheel.motor = false;

  const Ref<SceneObject> engineRoot = Car->FindChild("Engine");
  if (!engineRoot) return;
  Engine = engineRoot;
  engine& record = keeper.Engine;
  // Power and the spinning list are gathered from the parts mounted now, so both start from
  // nothing. Otherwise every mount or unmount would count the same parts again. Two parts that add
  // 60 and 15 give 75 however often the check runs.
  record.MotorPower = 0;
  if (!AnimCarParts) AnimCarParts = Car->Find<AnimatedCarParts>();
  if (AnimCarParts) AnimCarParts->SpinningParts.clear();

  for (const Ref<CarPart>& part : PartsUnder(Engine, Inactive::Skip)) {
    if (part->spinning && AnimCarParts) AnimCarParts->SpinningParts.push_back(part);
    if (part->AddPower) record.MotorPower += static_cast<float>(part->AddingPower);
    for (const EngineSlot& slot : EngineSlots) {
      if (part->engineparttype == slot.Type) record.*slot.Field = part->Object();
    }
  }
  // A slot that no active part refilled still holds what was mounted before. It has to be emptied
  // before the block's drive and the required slots are read below, or a part in the garage would
  // count as mounted.
  for (const EngineSlot& slot : EngineSlots) EmptyIfGone(record.*slot.Field);

  if (record.EngineBlock) {
    if (const Ref<CarPart> block = GetCarPart(*record.EngineBlock)) {
      for (const Driven& drive : Drives) {
        if (drive.Type != block->DriveType) continue;
        for (aWheel& wheel : keeper.Wheels) {
          // The corner's enum value is the index, so for RWD FrontLeft (0) reads false and
          // RearLeft (2) reads true. The remainder keeps the index inside the array for a value
          // past the corners.
          wheel.motor = drive.Wheels[static_cast<size_t>(wheel.wheelLocation) % CornerCount];
        }
      }
    }
  }

  // Each miss overwrites the name before it: with Camshaft and TimingBelt both empty, TimingBelt
  // is named, as its row comes later.
  for (const EngineSlot& slot : EngineSlots) {
    if (!slot.IsRequired || record.*slot.Field) continue;
    isEngineOk = false;
    PartTypeToBeMounted = EnumName(slot.Type);
  }
}

void CarConstructorCore::checkSuspension() {
  isSuspensionOk = true;
  if (!Car || !ParamsKeeper) return;
  ParametersKeeper& keeper = *ParamsKeeper;

  // Each check adds up the brakes anew: a disk's torque and its caliper's, in either order.
  for (aWheel& wheel : keeper.Wheels) wheel.BrakingEfficiency = 0;
  Ref<SceneObject> beamAxle;

  for (const Ref<CarPart>& part : PartsUnder(Car, Inactive::Skip)) {
    if (part->parttype != PartType::SuspensionPart) continue;
    // The axle is noted before the corner is looked up, because it belongs to the whole car and
    // must be found even if its location has no wheel record.
    if (part->suspensionparttype == SuspensionPartType::BeamAxle) beamAxle = part->Object();
    tempWheel = keeper.WheelAt(part->location);
    if (!tempWheel) continue;
    aWheel& wheel = *tempWheel;
    for (const WheelSlot& slot : WheelSlots) {
      if (part->suspensionparttype == slot.Type) wheel.*slot.Field = part->Object();
    }
    if (part->suspensionparttype == SuspensionPartType::BrakeDisk ||
        part->suspensionparttype == SuspensionPartType::Caliper) {
      // A disk of 800 and a caliper of 200 leave the corner at 1000.
      wheel.BrakingEfficiency += static_cast<float>(part->BrakingEfficiency);
    }
  }
  tempWheel = nullptr;
  // Like the corners' slots, the axle's holds only a mounted axle.
  keeper.BeamAxle = beamAxle;

  for (aWheel& wheel : keeper.Wheels) {
    for (const WheelSlot& slot : WheelSlots) EmptyIfGone(wheel.*slot.Field);
    if (wheel.Absorber && wheel.WheelCollider) {
      if (const Ref<CarPart> absorber = GetCarPart(*wheel.Absorber)) {
        WheelCollider& collider = *wheel.WheelCollider;
        // The part gives its travel in whole centimetres and the collider gets metres: 20 becomes
        // 0.2. The cast has to come before the division, which in whole numbers would give 0.
        collider.SuspensionDistance = static_cast<float>(absorber->SpringHeight) / 100;
        collider.Suspension.Spring = static_cast<float>(absorber->SpringRate);
        collider.Suspension.Damper = static_cast<float>(absorber->AbsorberDamping);
        collider.Suspension.TargetPosition = 0.5f;
      }
    }
    // No name is recorded here, unlike in the engine and body checks, so the race refusal for the
    // suspension is a general sentence.
    for (const WheelSlot& slot : WheelSlots) {
      if (slot.IsRequired && !(wheel.*slot.Field)) isSuspensionOk = false;
    }
  }
  if (!keeper.BeamAxle) isSuspensionOk = false;
}

void CarConstructorCore::checkBody() {
  isBodyOk = true;
  if (!Car || !ParamsKeeper) return;
  body& record = ParamsKeeper->Body;

  // As the last check left the slots: every mount and unmount has run one.
  if (!record.SteeringWheel) {
    isBodyOk = false;
    PartTypeToBeMounted = EnumName(BodyPartType::SteeringWheel);
  }
  // Tested second, so with both the wheel and the seat missing it is the seat that the tip names.
  if (!record.DriverSeat) {
    isBodyOk = false;
    PartTypeToBeMounted = EnumName(BodyPartType::DriverSeat);
  }

  Body = Car->FindChild("Body");
  for (const Ref<CarPart>& part : PartsUnder(Body, Inactive::Skip)) {
    if (part->parttype != PartType::BodyPart) continue;
    for (const BodySlot& slot : BodySlots) {
      if (part->bodyparttype == slot.Type) record.*slot.Field = part->Object();
    }
  }
  for (const BodySlot& slot : BodySlots) {
    if (slot.IsEmptiedWhenGone) EmptyIfGone(record.*slot.Field);
  }
}

// Tries to start the race, and sends the player back to the garage if a check fails.
// ConstructionModeInitialized is cleared before the checks, so after a refusal the next garage
// frame runs the whole garage set-up again, which also clears RaceModeInitialized and lets a later
// attempt through.
void CarConstructorCore::RaceModeInitialize() {
  if (!Car || !ParamsKeeper) {
    gameMode = GameMode::Garage;
    return;
  }
  RaceModeInitialized = true;
  ConstructionModeInitialized = false;
  CloseOpenedParts();

  const auto refuse = [this](std::string tip, int width) {
    ShowTip(std::move(tip), RaceTipSeconds, RaceTipFont, width);
    gameMode = GameMode::Garage;
  };
  const auto missingWidth = [this] {
    // PartTypeToBeMounted is read when this is called, after the check has set it. A missing
    // GearBox, seven letters, gives 12 * 7 + 432 = 516.
    return 12 * static_cast<int>(PartTypeToBeMounted.size()) + 432;
  };

  checkEngine();
  if (!isEngineOk) {
    refuse("The engine needs " + PartTypeToBeMounted + " to be installed!", missingWidth());
    return;
  }
  checkSuspension();
  if (!isSuspensionOk) {
    refuse("Suspension is missing some of its elements!", 528);
    return;
  }
  checkBody();
  if (!isBodyOk) {
    refuse("Car needs " + PartTypeToBeMounted + "!", missingWidth());
    return;
  }

  if (CameraController) ChangeCamera(CamControl::CamType::Follow);
  // checkEngine has just refilled carparts with inactive parts included, so those are covered here
  // as well.
  for (const Ref<CarPart>& part : carparts) {
    if (part) RemoveMC(part->Object());
  }
  if (RaceTrackPoint) {
    Car->SetPose(RaceTrackPoint->Position(), RaceTrackPoint->Rotation());
  } else {
    Log::Warning("Race track point transform of car construction core script in not assigned!");
  }
  // Lets go of the torque that the garage frame holds the wheels with; nothing else in the race
  // start clears it.
  for (const aWheel& wheel : ParamsKeeper->Wheels) {
    if (wheel.WheelCollider) wheel.WheelCollider->BrakeTorque = 0;
  }
  if (car_rigidbody) car_rigidbody->SetConstraints({});
  // The dials are drawn only while this is set; the garage set-up clears it again.
  ParamsKeeper->Engine.IsEngineWorking = true;
  gameMode = GameMode::Driving;
}

}  // namespace Kerbside::Dorvel
