#pragma once

#include "engine/audio/sound_source.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

// Plays the sounds of the car beside it, unless that has its audio off or the game stands still.
// All but the crash are loops, and any may be left out.
class CarSounds final : public Component {
 public:
  // Its clip is the engine at half its revolutions.
  Ref<SoundSource> Engine;
  Ref<SoundSource> Skid;
  Ref<SoundSource> Crash;
  Ref<SoundSource> Siren;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  // From 0 to 1, through make-believe gears.
  float Revolutions() const;

  Ref<VehicleController> _car;
  Vec3 _lastVelocity;
  float _revolutions = 0;
  float _load = 0;
};

}  // namespace Kerbside
