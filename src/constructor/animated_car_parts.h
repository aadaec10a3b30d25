#pragma once

#include <vector>

#include "constructor/car_part.h"

namespace Kerbside::Dorvel {

class CarController;
class ParametersKeeper;

// On each car: makes the mounted parts follow the physics in each step. Hubs travel and steer with
// their wheels, arms and drive shafts aim at what they join, disks turn, absorbers compress, the
// beam axle follows the rear hubs, engine parts spin and the steering wheel turns.
class AnimatedCarParts final : public Component {
 public:
  Ref<ParametersKeeper> ParamsKeeper;
  Vec3 HubHeight;
  Vec3 Temp;
  std::vector<Ref<CarPart>> SpinningParts;  // filled by the engine check
  Ref<CarController> CarControl;
  bool HubTravelUpDown = true;
  bool HubTurningDueToSteering = true;
  bool BrakeDiskRotation = true;
  bool AmrLookingAtHub = true;
  bool AbsorberCompression = true;
  bool BeamAxlePosition = true;
  bool DriveshaftLookAtHub = true;
  bool SpinningEngineParts = true;
  bool SteeringWheelSpinning = true;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
};

}  // namespace Kerbside::Dorvel
