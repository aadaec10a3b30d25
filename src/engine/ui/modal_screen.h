#pragma once

#include <algorithm>
#include <optional>

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Base of a screen that stands for something outside the game, such as an ad or a system dialog.
// While it is in play the game's scripts hear no input. Its canvas must keep pointers from the
// widgets behind it.
class ModalScreen : public Component {
 protected:
  // For its own keys, which Input::WasPressed no longer reports.
  static bool WasStruck(Key key) {
    return std::ranges::count(Input::Keystrokes(), Keystroke(key)) > 0;
  }

 private:
  void OnEnable() final { _shield.emplace(); }
  void OnDisable() final { _shield.reset(); }

  std::optional<Input::Shield> _shield;
};

}  // namespace Kerbside
