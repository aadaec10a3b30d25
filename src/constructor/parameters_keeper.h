#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "constructor/car_part.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_emitter.h"

namespace Kerbside::Dorvel {

// The same numbers as Location.
BOOST_DEFINE_ENUM_CLASS(WheelLocation, FL, FR, RL, RR)

// One wheel of a car: its physics wheel, where its parts go, and which of them are mounted. The
// slots are kept by the completeness checks; any may be empty.
struct aWheel {
  WheelLocation wheelLocation = WheelLocation::FL;
  Ref<Kerbside::WheelCollider> WheelCollider;
  bool steering = false;
  bool handbrake = false;
  Ref<SceneObject> HubDummy;          // where a hub is placed
  Ref<SceneObject> ArmDummy;          // pivot of the suspension arm
  Ref<SceneObject> WCRotationHolder;  // follows the wheel collider's rotation
  bool motor = false;                 // driven, by the engine block's DriveType
  Ref<ParticleEmitter> SkidParticle;  // made on demand
  Quat ArmDummyDefRot;                // recorded, local

  Ref<SceneObject> Hub;
  Ref<SceneObject> BrakeDisk;
  Ref<SceneObject> Absorber;
  Ref<SceneObject> Wider;
  Ref<SceneObject> Arm;
  Ref<SceneObject> Wheel;

  float BrakingEfficiency = 0;  // newton-metres
  bool IsDefRotSet = false;
  Vec3 DefRot;  // degrees: the hub's recorded local rotation
  // Of the wheel collider, this step.
  Quat WCRotation;
  Vec3 WCPosition;
  float WiderOffset = 0;  // of the mounted spacer, in centimetres
  float Travel = 0;       // metres
  bool Grounded = false;
  WheelHit wheelhit;
  float DefaultSidewaysFriction = 0;  // at race start
};

struct engine {
  // Pivots of the drive shafts.
  Ref<SceneObject> DriveshaftLDummy;
  Ref<SceneObject> DriveshaftRDummy;
  Ref<SceneObject> DriveshaftRWDDummy;
  Ref<SceneObject> EngineDummy;  // where the block sits
  bool IsEngineWorking = false;  // the car is racing
  float MotorPower = 0;

  Ref<SceneObject> EngineBlock;
  Ref<SceneObject> GearBox;
  Ref<SceneObject> Camshaft;
  Ref<SceneObject> Crankshaft;
  Ref<SceneObject> Carburetor;
  Ref<SceneObject> CylinderHead;
  Ref<SceneObject> CylinderHeadCover;
  Ref<SceneObject> IntakeManifold;
  Ref<SceneObject> OilPan;
  Ref<SceneObject> Pistons;
  Ref<SceneObject> IgnitionSystem;
  Ref<SceneObject> TimingBelt;
  Ref<SceneObject> CamshaftBearingBridge;
  Ref<SceneObject> DriveshaftL;
  Ref<SceneObject> DriveshaftR;
  Ref<SceneObject> DriveshftRWD;

  // Degrees, recorded.
  Vec3 DriveshaftLDummyDefRot;
  Vec3 DriveshaftRDummyDefRot;
  Vec3 DriveshaftRWDDummyDefRot;
};

struct body {
  Ref<SceneObject> SteeringWheelDummy;  // holds the steering wheel
  Ref<SceneObject> CarBody;
  Ref<SceneObject> SteeringWheel;
  Ref<SceneObject> BrakeLightLeft;
  Ref<SceneObject> BrakeLightRight;
  Ref<SceneObject> DriverSeat;
};

struct Vinyls {
  std::string Name;  // on its button
  SharedTexture texture;
};

// On the root of each car: its wheels and the records of its mounted parts, and what is measured
// of it in each physics step.
class ParametersKeeper final : public Component {
 public:
  std::vector<aWheel> Wheels;  // in any order
  engine Engine;
  body Body;
  std::vector<Vinyls> vinyls;
  // Matched with the parts' BodyType, SuspensionType and EngineType.
  std::string CarName;
  Ref<SceneObject> BeamAxleDummy;
  Ref<SceneObject> CameraDriverPosition;
  Ref<SceneObject> BeamAxle;  // the mounted one
  float Speed = 0;            // km/h
  bool WheelsTouchedGround = false;

  // The wheels of Wheels by corner, as recorded when the keeper was created: the last one of each
  // corner. Null for a corner that has none.
  aWheel* WheelFL() { return Corner(WheelLocation::FL); }
  aWheel* WheelFR() { return Corner(WheelLocation::FR); }
  aWheel* WheelRL() { return Corner(WheelLocation::RL); }
  aWheel* WheelRR() { return Corner(WheelLocation::RR); }
  aWheel* Corner(WheelLocation corner);
  // The last of Wheels at that corner now, if any.
  aWheel* WheelAt(Location corner);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  // Its hub's local rotation, once.
  static void RecordHubPose(aWheel& wheel);

  std::array<int, CornerCount> _corners{-1, -1, -1, -1};  // places in Wheels
};

}  // namespace Kerbside::Dorvel
