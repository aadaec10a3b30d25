#pragma once

#include "engine/physics/collider.h"

namespace Kerbside {

// Raises a door when a car enters the trigger beside it, and lowers it when one leaves.
class GarageDoor final : public Component, public TriggerListener {
 public:
  // The door's local height when it is up.
  static constexpr float OpenHeight = 0.3f;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OpenDoor();
  void CloseDoor();

  // Without one, its first child.
  Ref<SceneObject> Door;
  float DoorSpeed = 1;  // seconds
  bool DoorOpen = false;

 private:
  void OnStart() override;
};

}  // namespace Kerbside
