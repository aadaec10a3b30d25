#pragma once

#include "packages/touch/touch_control.h"

namespace Kerbside {

// An unseen area. Its axes are the speed of the finger, in heights of the reference screen for each
// real second, so what is moved by them over a frame keeps pace with the finger.
class Touchpad final : public TouchControl {
 public:
  Touchpad() { OnlyReadsDrags = true; }

 private:
  Vec2 FingerAxes() const override;
};

}  // namespace Kerbside
