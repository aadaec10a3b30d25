#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound_source.h"
#include "engine/core/enum_names.h"
#include "engine/scene/scene_object.h"

// The garage in which a car is built from parts, upgraded, painted and raced.
namespace Kerbside::Dorvel {

// The member names are shown to the player, as they stand.
BOOST_DEFINE_ENUM_CLASS(PartType, BodyPart, EnginePart, SuspensionPart)
BOOST_DEFINE_ENUM_CLASS(BodyPartType, Other, Hood, TrunkDoor, BumperFront, BumperRear, Grill,
                        HeadlightLeft, HeadlightRight, BrakelightLeft, BrakelightRight, MirrorLeft,
                        MirrorRight, SteeringWheel, DriverSeat, Muffler, CarBody, RoofRack,
                        NumberOfBodyPartTypes)
BOOST_DEFINE_ENUM_CLASS(SuspensionPartType, Other, BrakeDisk, Wider, Absorber, Wheel, Hub, Arm,
                        BeamAxle, Caliper, NumberOfSuspensionPartTypes)
BOOST_DEFINE_ENUM_CLASS(EnginePartType, Other, EngineBlock, CylinderHead, CylinderHeadCover,
                        Camshaft, AirFilter, Pistons, Crankshaft, Carburetor, IntakeManifold,
                        TimingBelt, IgnitionSystem, CamshaftBearingBridge, OilPan, GearBox,
                        Compressor, DriveshaftL, DriveshaftR, DriveshaftRWD,
                        NumberOfEnginePartTypes)
BOOST_DEFINE_ENUM_CLASS(Location, FrontLeft, FrontRight, RearLeft, RearRight)
BOOST_DEFINE_ENUM_CLASS(OpenDirection, Positive, Negative)
BOOST_DEFINE_ENUM_CLASS(Drive, FWD, RWD, AWD)
BOOST_DEFINE_ENUM_CLASS(RotationAxis, X, Y, Z)

constexpr int BodyKindCount = static_cast<int>(BodyPartType::NumberOfBodyPartTypes);
constexpr int SuspensionKindCount =
    static_cast<int>(SuspensionPartType::NumberOfSuspensionPartTypes);
constexpr int EngineKindCount = static_cast<int>(EnginePartType::NumberOfEnginePartTypes);
constexpr int CornerCount = 4;

// The unit vector of an axis, in the object's own space.
Vec3 AxisVector(RotationAxis axis);

// What every part that can be mounted on a car carries. It has no behaviour: the garage reads it,
// and records the default pose at start. Lengths are whole centimetres, masses kilograms.
class CarPart final : public Component {
 public:
  int SpringHeight = 0;       // an absorber's travel
  int AbsorberDamping = 0;    // an absorber's damper
  int SpringRate = 0;         // an absorber's spring
  int BrakingEfficiency = 0;  // a disk's brake torque; a caliper's share added to it
  int mass = 0;
  int AddingPower = 0;  // added to the engine's power when AddPower is set
  int WiderOffset = 0;  // a spacer's sideways offset of the wheel
  int Price = 0;

  bool unMountable = false;  // can be clicked off the car, and gets a collider for it
  bool havingmass = false;
  bool openable = false;  // doors, hood, trunk
  bool paintable = false;
  bool spinning = false;  // turns while the engine runs
  bool AddPower = false;
  bool IsOpen = false;
  bool Dependent = false;     // needs the parts of DependsOn mounted first
  bool DependsOnAll = false;  // all of them, rather than any one
  // Matched by their showedname.
  std::vector<Ref<SceneObject>> DependsOn;

  std::vector<float> GearRatios;  // a gearbox's, first gear first
  float TopGear = 0;              // a gearbox's final drive
  float WheelColliderOffset = 0;  // a wheel's sideways place on its brake disk, in metres

  Vec3 defRot;  // degrees, local; recorded
  Vec3 RelativePosition;
  Vec3 DefLocalPos;  // recorded

  std::string Description;
  // Also who the part is, in the dependency and "already mounted" tests.
  std::string showedname;
  std::string EngineType;      // an engine part's family, matched with the car's name
  std::string SuspensionType;  // the car a suspension part fits
  std::string BodyType;        // the car a body part fits

  Quat defWorldRot;  // recorded

  PartType parttype = PartType::BodyPart;
  BodyPartType bodyparttype = BodyPartType::Other;
  SuspensionPartType suspensionparttype = SuspensionPartType::Other;
  EnginePartType engineparttype = EnginePartType::Other;
  Location location = Location::FrontLeft;
  OpenDirection opendirection = OpenDirection::Positive;
  Drive DriveType = Drive::FWD;
  RotationAxis rotationAxis = RotationAxis::X;
  Ref<SoundSource> EngineSound;  // an engine block's sound when the car runs

  // The kind within its group, as a number of that group's enum; 0 is Other in every group.
  int Kind() const;
  // The name of that kind, as the player is shown it.
  std::string KindName() const;
  // BodyType, SuspensionType or EngineType, by the group.
  const std::string& TypeOfGroup() const;
};

}  // namespace Kerbside::Dorvel
