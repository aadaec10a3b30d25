#pragma once

#include "engine/physics/collider.h"

namespace Kerbside {

// Completes the job a second after the stolen car, or the player's own with a battery, has entered
// the trigger beside it.
class GarageDetector final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  void TurnOnMarker();
  void LevelComplete();

  Ref<SceneObject> FinishMarker;
  bool CanRun = true;

 private:
  void OnStart() override;
};

}  // namespace Kerbside
