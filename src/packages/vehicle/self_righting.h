#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Sets the car beside it back on its wheels when it has lain for a moment on its roof, its side or
// its belly, and brings it back when it has fallen out of the world.
class SelfRighting final : public Component {
 private:
  void OnPhysicsStep() override;

  float _secondsDown = 0;
  std::optional<Vec3> _lastFooting;
};

}  // namespace Kerbside
