/*
 * Looks up a car's wheels by corner and measures them. Creation stores the place of each corner's
 * wheel and the rest rotations of the arms, hubs and drive shafts that are there. After that each
 * physics step refreshes the speed and, for wheels with a collider, pose and ground contact.
 * Corner relies on the places from creation, while WheelAt searches Wheels as it is now.
 */
#include "constructor/parameters_keeper.h"

namespace Kerbside::Dorvel {
namespace {

Vec3 LocalEuler(const Ref<SceneObject>& object) { return ToEuler(object->LocalRotation()); }

}  // namespace

aWheel* ParametersKeeper::Corner(WheelLocation corner) {
  // Places outlast a reallocation of Wheels, which pointers would not. The range test turns both
  // the -1 of an empty corner and a place past the end into null.
  const int place = _corners[static_cast<size_t>(corner)];
  return place >= 0 && place < static_cast<int>(Wheels.size()) ? &Wheels[place] : nullptr;
}

aWheel* ParametersKeeper::WheelAt(Location corner) {
  aWheel* found = nullptr;
  for (aWheel& wheel : Wheels) {
    // The search goes on after a match so that the last duplicate wins, as it does in OnCreate.
    if (static_cast<int>(wheel.wheelLocation) == static_cast<int>(corner)) found = &wheel;
  }
  return found;
}

void ParametersKeeper::RecordHubPose(aWheel& wheel) {
  if (wheel.IsDefRotSet || !wheel.Hub) return;
  wheel.DefRot = LocalEuler(wheel.Hub);
  wheel.IsDefRotSet = true;
}

void ParametersKeeper::OnCreate() {
  for (size_t i = 0; i < Wheels.size(); ++i) {
    aWheel& wheel = Wheels[i];
    const auto corner = static_cast<size_t>(wheel.wheelLocation);
    if (corner < CornerCount) _corners[corner] = static_cast<int>(i);
    if (wheel.ArmDummy) wheel.ArmDummyDefRot = wheel.ArmDummy->LocalRotation();
    RecordHubPose(wheel);
  }
  for (const auto& [dummy, defRot] :
       {std::pair(&engine::DriveshaftRWDDummy, &engine::DriveshaftRWDDummyDefRot),
        std::pair(&engine::DriveshaftRDummy, &engine::DriveshaftRDummyDefRot),
        std::pair(&engine::DriveshaftLDummy, &engine::DriveshaftLDummyDefRot)}) {
    if (Engine.*dummy) Engine.*defRot = LocalEuler(Engine.*dummy);
  }
}

void ParametersKeeper::OnPhysicsStep() {
  if (const Ref<RigidBody> body = Object().Find<RigidBody>()) {
    // From metres a second: 10 becomes 36.
    Speed = glm::length(body->Velocity()) * 3.6f;
  } else {
    Object().Add<RigidBody>();
  }

  for (aWheel& wheel : Wheels) {
    // A hub mounted only after the car was made is recorded as the garage first placed it, before
    // it is ever steered.
    RecordHubPose(wheel);
    if (!wheel.WheelCollider) continue;
    const Kerbside::WheelCollider& collider = *wheel.WheelCollider;
    const Pose pose = collider.WorldPose();
    wheel.WCPosition = pose.Position;
    wheel.WCRotation = pose.Rotation;

    const std::optional<WheelHit>& hit = collider.GroundHit();
    wheel.Grounded = hit.has_value();
    if (hit) {
      wheel.wheelhit = *hit;
    } else {
      // In the air it keeps where it last touched, and slips no more.
      wheel.wheelhit.ForwardSlip = wheel.wheelhit.SidewaysSlip = 0;
    }

    wheel.Travel = 0;
    if (!wheel.Hub) continue;
    const Ref<CarPart> hub = wheel.Hub->Find<CarPart>();
    const int axis = static_cast<int>(hub ? hub->rotationAxis : RotationAxis::Y);
    const Vec3 point = collider.Object().ToLocal(wheel.wheelhit.Point);
    // Contact is expected on the negative side of the axis, in the collider's own space: at -0.45
    // with a radius of 0.3, the travel is 0.15.
    wheel.Travel = -point[axis] - collider.Radius;
  }
}

}  // namespace Kerbside::Dorvel
