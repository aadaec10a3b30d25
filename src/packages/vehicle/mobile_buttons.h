#pragma once

#include "packages/touch/hold_button.h"
#include "packages/vehicle/drive_input.h"

namespace Kerbside {

// The on-screen steering buttons and pedals, all below its object.
class MobileButtons final : public Component {
 public:
  // What the player asks of the car, by whichever controller the settings name.
  static DriveInput PlayerInput();

  Ref<HoldButton> Left;
  Ref<HoldButton> Right;
  Ref<HoldButton> Throttle;
  Ref<HoldButton> Brake;
  Ref<HoldButton> HandBrake;

  // Shows the buttons when the settings' controller is the mobile one, and hides them otherwise.
  void CheckController();

 private:
  void OnEnable() override;

  static inline Ref<MobileButtons> _current;
};

}  // namespace Kerbside
