#pragma once

#include "engine/physics/collider.h"

namespace Kerbside {

// The arrival zone beside a job's car. When the player's own car enters it during the job, it gives
// the next instruction and goes.
class ZoneTrigger final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;

  // Of the collider that entered.
  Ref<SceneObject> Parent;
  Ref<SceneObject> GrandParent;
};

}  // namespace Kerbside
