/*
 * Poses a car's mounted parts from the wheel and engine state in ParametersKeeper, once in each
 * physics step. One loop deals with what belongs to a single wheel; the beam axle comes after it,
 * because it is laid between two hubs that the loop moves. Each effect has its own switch and is
 * skipped when a part that it needs is missing.
 */
#include "constructor/animated_car_parts.h"

#include <algorithm>

#include "constructor/car_controller.h"
#include "constructor/parameters_keeper.h"

namespace Kerbside::Dorvel {
namespace {

// The axis along which a part travels, turns or spins, by its own CarPart.
int AxisOf(const SceneObject& part, RotationAxis otherwise) {
  // The axis doubles as an index into a vector. A part without a CarPart takes the caller's
  // choice.
  const Ref<CarPart> found = part.Find<CarPart>();
  return static_cast<int>(found ? found->rotationAxis : otherwise);
}

// Sets one of the local Euler angles, keeping the other two.
void SetLocalAngle(SceneObject& object, int axis, float degrees) {
  Vec3 angles = ToEuler(object.LocalRotation());
  angles[axis] = degrees;
  object.SetLocalRotation(FromEuler(angles));
}

void Aim(const Ref<SceneObject>& pivot, const Ref<SceneObject>& at) {
  if (pivot && at) pivot->TurnTowards(at->Position());
}

bool HasHub(const aWheel* wheel) { return wheel && wheel->Hub; }

}  // namespace

void AnimatedCarParts::OnStart() {
  ParamsKeeper = Object().Find<ParametersKeeper>();
  CarControl = Object().Find<CarController>();
}

void AnimatedCarParts::OnPhysicsStep() {
  if (!ParamsKeeper) return;
  ParametersKeeper& keeper = *ParamsKeeper;
  engine& motor = keeper.Engine;

  for (aWheel& wheel : keeper.Wheels) {
    // One wheel on the ground is enough for the whole car, and nothing here lowers the flag again.
    if (wheel.Grounded) keeper.WheelsTouchedGround = true;
    const WheelCollider* collider = wheel.WheelCollider.Get();

    if (wheel.Hub) {
      SceneObject& hub = *wheel.Hub;
      const int axis = AxisOf(hub, RotationAxis::Y);
      // Until the car has landed the wheels hang at full drop, and the hubs would follow them.
      if (HubTravelUpDown && keeper.WheelsTouchedGround) {
        Vec3 place = hub.LocalPosition();
        const Ref<SceneObject> holder = hub.Parent();
        // The wheel's centre is in world space and the hub's place is in its parent's, so it is
        // converted first. Only the travel axis is then copied, which keeps the hub's other two
        // coordinates.
        const Vec3 wheelCentre = holder ? holder->ToLocal(wheel.WCPosition) : wheel.WCPosition;
        place[axis] = wheelCentre[axis];
        hub.SetLocalPosition(place);
      }
      if (wheel.steering && HubTurningDueToSteering && collider) {
        // The angle is set from the rest angle, not added to the present one, so steps do not pile
        // up: 90 at rest and 20 of steering give 110 each time.
        SetLocalAngle(hub, axis, wheel.DefRot[axis] + collider->SteerAngle);
      }
      // Done last, so that the arm aims at where the hub is now and not at where it was a step
      // ago.
      if (AmrLookingAtHub) Aim(wheel.ArmDummy, wheel.Hub);
    }

    if (wheel.BrakeDisk && BrakeDiskRotation && wheel.WCRotationHolder) {
      wheel.BrakeDisk->SetRotation(wheel.WCRotationHolder->Rotation());
    }

    if (wheel.Absorber && AbsorberCompression && collider) {
      Vec3 scale = wheel.Absorber->LocalScale();
      // With a suspension distance of 0.2, a travel of 0.1 gives 1 - 2 * (0.08 - 0.1 + 0.02) = 1,
      // the natural length. No travel gives 0.8 and a travel of 0.2 gives 1.2, which are also the
      // limits.
      scale.z = std::clamp(1 - 2 * (0.4f * collider->SuspensionDistance - wheel.Travel + 0.02f),
                           0.8f, 1.2f);
      wheel.Absorber->SetLocalScale(scale);
    }
  }

  // After every hub has moved.
  const aWheel* rearLeft = keeper.WheelRL();
  const aWheel* rearRight = keeper.WheelRR();
  if (HasHub(rearLeft) && HasHub(rearRight) && keeper.BeamAxleDummy && BeamAxlePosition) {
    // The axle is put at the right hub and then aimed at the left one, so it needs both.
    keeper.BeamAxleDummy->SetPosition(rearRight->Hub->Position());
    Aim(keeper.BeamAxleDummy, rearLeft->Hub);
  }

  if (DriveshaftLookAtHub) {
    if (const aWheel* frontLeft = keeper.WheelFL()) {
      Aim(motor.DriveshaftLDummy, frontLeft->BrakeDisk);
    }
    if (const aWheel* frontRight = keeper.WheelFR()) {
      Aim(motor.DriveshaftRDummy, frontRight->BrakeDisk);
    }
    Aim(motor.DriveshaftRWDDummy, keeper.BeamAxle);
  }

  if (motor.IsEngineWorking && SpinningEngineParts) {
    for (const Ref<CarPart>& part : SpinningParts) {
      if (part) part->Object().Turn(AxisVector(part->rotationAxis) * 100.0f);
    }
  }

  if (keeper.Body.SteeringWheelDummy && SteeringWheelSpinning) {
    const aWheel* frontLeft = keeper.WheelFL();
    if (frontLeft && frontLeft->WheelCollider) {
      // The steering wheel turns five times as far as the road wheels: 30 degrees at the road give
      // 150 here.
      SetLocalAngle(*keeper.Body.SteeringWheelDummy, 2, 5 * frontLeft->WheelCollider->SteerAngle);
    }
  }
}

}  // namespace Kerbside::Dorvel
