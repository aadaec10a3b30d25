#pragma once

#include "packages/touch/touch_control.h"

namespace Kerbside {

// Its axes are where the finger is from its middle, at most 1 long.
class Joystick final : public TouchControl {
 public:
  Joystick() { KeyStrength = 1; }

  // Canvas units from the middle to full tilt.
  float Reach = 56;
  // A child that is anchored in the middle. It also shows what the keys do.
  Ref<SceneObject> Knob;

 private:
  Vec2 FingerAxes() const override;
  void OnFrame() override;
};

}  // namespace Kerbside
