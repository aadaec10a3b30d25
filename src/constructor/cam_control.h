#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace Kerbside::Dorvel {

class CarConstructorCore;
class ParametersKeeper;

// Moves the main camera, beside CarConstructorCore, which chooses its type: an orbit about the
// car, a wheel or the engine in the garage, and a follow or a driver's-seat camera in a race. The
// orbit turns while the secondary mouse button is held. Degrees and metres.
class CamControl final : public Component {
 public:
  enum class CamType {
    BodyCam,
    WheelFLCam,
    WheelFRCam,
    WheelRLCam,
    WheelRRCam,
    EngineCam,
    Follow,
    Driver
  };

  float DistanceCam1 = 0;  // now
  float DistanceCam = 0;   // wanted
  float rotX = -150;       // yaw
  float rotY = 10;         // pitch
  float VelY = 0;          // of the follow camera's smoothing, degrees a second
  float VelZ = 0;          // metres a second
  float Dist1 = 0;
  float WantedRot = 0;
  float RotAngle = 0;
  Ref<SceneObject> target;
  Ref<CarConstructorCore> CarConstruct;
  Ref<ParametersKeeper> ParamsKeeper;
  CamType camtype = CamType::BodyCam;
  float DistanceFollow = 4;
  float HeightFollow = 1.5f;
  float MouseSpeed = 4;        // degrees for each unit of mouse axis
  float MouseScrollSpeed = 2;  // metres for each unit of scroll axis
  float WheelViewCameraDistance = 1;
  float BodyMinDistance = 3;
  float BodyMaxDistance = 4;
  float EngineCamDistance = 1.2f;

  // The orbit step, for the step's duration in seconds.
  void DoFreeCam(float stepSeconds);

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  // The steps place the camera against the target as it stands in the step; between them the
  // target is drawn where it has got to, and the camera keeps its place against that.
  void OnCameraStep() override;

  // From the car's driver's seat, back to the top of the scene.
  void Detach();

  // From the target to the camera, as of the last step, and the view it was for.
  struct Placing {
    CamType Type;
    Ref<SceneObject> Target;
    Vec3 Offset;
  };
  std::optional<Placing> _offset;
};

}  // namespace Kerbside::Dorvel
