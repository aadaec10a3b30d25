#pragma once

#include "engine/input/input_event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/control.h"

namespace Kerbside {

// While it is in play, a key stands for a tap on a button. One press reaches one button at most,
// so the key that opens a screen does not also close it.
class KeyShortcut final : public Component {
 public:
  static void Bind(Button& button, Key key) { button.Object().Add<KeyShortcut>(key, button); }

  KeyShortcut(Key key, Ref<Button> button) : _key(key), _button(std::move(button)) {}

 private:
  void OnFrame() override;

  Key _key;
  Ref<Button> _button;
};

}  // namespace Kerbside
