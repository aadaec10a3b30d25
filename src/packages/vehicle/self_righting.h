#pragma once

#include "engine/scene/component.h"

namespace Kerbside {

// Sets the car beside it back on its wheels when it has lain for a moment on its roof, its side or
// its belly.
class SelfRighting final : public Component {
 private:
  void OnPhysicsStep() override;

  float _secondsDown = 0;
};

}  // namespace Kerbside
