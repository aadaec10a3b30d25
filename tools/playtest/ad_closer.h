#pragma once

#include <optional>

#include "engine/input/input_event.h"

namespace Kerbside {

// A spare finger that closes fullscreen ads and offers as soon as a player would: a rewarded ad
// once it has paid.
class AdCloser {
 public:
  // Ask before every frame.
  std::optional<InputEvents::Touch> NextTouch();

  bool IsOn = false;

 private:
  std::optional<Vec2> _pressedAt;
  int _framesToNextLook = 0;
};

}  // namespace Kerbside
