#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/control.h"

namespace Kerbside {

// A key that stands for a tap on the button beside it. A press that reaches the button is used up,
// so the key that opens a screen does not also close it.
class KeyShortcut final : public Component {
 public:
  static void Bind(Button& button, Key key) { button.Object().Add<KeyShortcut>(key); }

  explicit KeyShortcut(Key key) : _key(key) {}

 private:
  void OnFrame() override;

  Key _key;
};

}  // namespace Kerbside
