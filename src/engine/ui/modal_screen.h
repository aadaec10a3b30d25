#pragma once

#include <optional>
#include <utility>

#include "engine/input/input.h"
#include "engine/scene/destruction.h"

namespace Kerbside {

// Base of a screen that stands for something outside the game, such as an ad or a system dialog.
// While it is in play the game hears no input. Its canvas must keep pointers from the widgets
// behind it, and can have no text field.
class ModalScreen : public Component {
 public:
  bool IsOpen() const { return _isOpen; }

 protected:
  // For its own keys, which Input::WasPressed no longer reports.
  bool WasPressed(Key key) const { return _shield && _shield->WasPressed(key); }

  // False when that has been done before. Its object lasts to the end of the frame, so the game
  // does not hear the press that closed it.
  bool Dismiss() {
    Destroy(Object());
    return std::exchange(_isOpen, false);
  }

 private:
  void OnEnable() final { _shield.emplace(); }
  void OnDisable() final { _shield.reset(); }

  std::optional<Input::Shield> _shield;
  bool _isOpen = true;
};

}  // namespace Kerbside
