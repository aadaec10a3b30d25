#pragma once

#include "packages/rope/rope.h"
#include "packages/vehicle/enter_exit.h"

namespace Kerbside {

// The loose end of a wire, which starts the car when its collider touches the contact. It lies
// three levels below the rig's own object.
class CarWire final : public Component, public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;
  // Nothing, unless the job is still running.
  void JumpStartCar();

  Ref<Rope> WirePhysics;
  Ref<Occupant> Player;
  Ref<Enterable> Vehicle;
  bool CanRun = true;

 private:
  void OnStart() override;
};

}  // namespace Kerbside
