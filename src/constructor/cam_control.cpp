/*
 * Places the camera for the chosen view in each physics step, then keeps it level with its target
 * between steps. The orbit views differ only in target and distance and share DoFreeCam, while the
 * follow and driver's views place the camera themselves. The orbit and follow views record their
 * offset from the target, which OnCameraStep adds to the target's latest position. The driver's
 * view records none, because there the camera is a child of the car.
 */
#include "constructor/cam_control.h"

#include <algorithm>

#include "constructor/car_constructor_core.h"
#include "constructor/parameters_keeper.h"
#include "constructor/smooth_approach.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"

namespace Kerbside::Dorvel {
namespace {

constexpr float FollowTurnSeconds = 0.3f;

// The hub dummy that each wheel camera looks at.
aWheel* CornerOf(ParametersKeeper& keeper, CamControl::CamType type) {
  switch (type) {
    case CamControl::CamType::WheelFLCam: return keeper.WheelFL();
    case CamControl::CamType::WheelFRCam: return keeper.WheelFR();
    case CamControl::CamType::WheelRLCam: return keeper.WheelRL();
    case CamControl::CamType::WheelRRCam: return keeper.WheelRR();
    default: return nullptr;
  }
}

}  // namespace

void CamControl::OnStart() {
  CarConstruct = Object().Find<CarConstructorCore>();
  rotX = -150;
  rotY = 10;
}

void CamControl::OnPhysicsStep() {
  // Cleared first, so that a step which leaves early or shows the driver's view leaves no old
  // offset for OnCameraStep to use.
  _offset.reset();
  if (!CarConstruct) return;
  const Ref<SceneObject>& car = CarConstruct->Car;
  if (car) {
    // The last keeper found is kept when the car has none.
    if (const Ref<ParametersKeeper> keeper = car->Find<ParametersKeeper>()) ParamsKeeper = keeper;
  }

  // One turn is added or taken in a step, so the starting yaw of -150 becomes 210. The limits come
  // before the mouse is read, so what it adds is limited in the next step.
  if (rotX > 360) rotX -= 360;
  if (rotX < 0) rotX += 360;
  rotY = std::clamp(rotY, 5.0f, 70.0f);
  if (Input::AxisValue("Fire2") != 0) {
    rotX += Input::AxisValue("Mouse X") * MouseSpeed;
    rotY -= Input::AxisValue("Mouse Y") * MouseSpeed;
  }

  const float seconds = Clock::Delta();
  switch (camtype) {
    case CamType::BodyCam:
      DistanceCam =
          std::clamp(DistanceCam - Input::AxisValue("Mouse ScrollWheel") * MouseScrollSpeed,
                     BodyMinDistance, BodyMaxDistance);
      // The orbit has something to look at even before a car is chosen.
      target = car ? car : CarConstruct->GaragePoint;
      DoFreeCam(seconds);
      break;

    case CamType::WheelFLCam:
    case CamType::WheelFRCam:
    case CamType::WheelRLCam:
    case CamType::WheelRRCam:
      DistanceCam = WheelViewCameraDistance;
      if (ParamsKeeper) {
        // Without such a wheel the target stays as it was.
        if (const aWheel* wheel = CornerOf(*ParamsKeeper, camtype)) target = wheel->HubDummy;
      }
      DoFreeCam(seconds);
      break;

    case CamType::EngineCam:
      DistanceCam = EngineCamDistance;
      if (ParamsKeeper) target = ParamsKeeper->Engine.EngineDummy;
      DoFreeCam(seconds);
      break;

    case CamType::Follow: {
      // The driver's view makes the camera a child of the car, which would otherwise go on
      // carrying it here.
      Detach();
      // A race follows the car, whichever part the garage last looked at.
      if (car) target = car;
      if (!target) break;
      WantedRot = ToEuler(target->Rotation()).y;
      RotAngle = SmoothApproachAngle(RotAngle, WantedRot, VelY, FollowTurnSeconds, seconds);
      const float speed = ParamsKeeper ? ParamsKeeper->Speed : 0;
      // The camera falls back by a metre for each 100 of speed: from 4 metres at rest to 5 at 100.
      Dist1 = SmoothApproach(Dist1, DistanceFollow + 0.01f * speed, VelZ, 0, seconds);
      Object().TurnTowards(target->Position());
      // Only the yaw turns the offset, so a car that pitches or rolls does not swing the camera
      // about.
      Object().SetPosition(target->Position() +
                           FromEuler({0, RotAngle, 0}) * Vec3(0, HeightFollow, -Dist1));
      _offset = Placing{camtype, target, Object().Position() - target->Position()};
      break;
    }

    case CamType::Driver:
      if (!ParamsKeeper || !ParamsKeeper->CameraDriverPosition) break;
      Object().SetPose(ParamsKeeper->CameraDriverPosition->Position(),
                       ParamsKeeper->CameraDriverPosition->Rotation());
      if (car && Object().Parent() != car) Object().SetParent(car);
      break;
  }
}

void CamControl::Detach() {
  if (Object().Parent()) Object().SetParent(nullptr);
}

void CamControl::DoFreeCam(float stepSeconds) {
  // Closes a share of the gap in each step: 0.14 of it in a step of 0.02 seconds. The clamp keeps
  // a long step from overshooting the wanted distance.
  DistanceCam1 += (DistanceCam - DistanceCam1) * std::clamp(stepSeconds * 7, 0.0f, 1.0f);
  if (!target) return;
  const Quat rotation =
      glm::slerp(Object().Rotation(), FromEuler({rotY, rotX, 0}), stepSeconds * 3);
  Detach();
  // Stepping back along its own line of sight keeps the target in the middle of the picture while
  // the rotation is still catching up.
  Object().SetPose(target->Position() + rotation * Vec3(0, 0, -DistanceCam1), rotation);
  _offset = Placing{camtype, target, rotation * Vec3(0, 0, -DistanceCam1)};
}

void CamControl::OnCameraStep() {
  // A view changed since the step waits for the next one.
  if (!_offset || !target || Object().Parent() || camtype != _offset->Type ||
      target != _offset->Target) {
    return;
  }
  // Only the position is renewed; the rotation stays as the step left it.
  Object().SetPosition(target->Position() + _offset->Offset);
}

}  // namespace Kerbside::Dorvel
