/*
 * Clicks the button on a key press, using the press up only if Click() returns true.
 */
#include "packages/touch/key_shortcut.h"

namespace Kerbside {

void KeyShortcut::OnFrame() {
  if (Input::WasPressed(_key) && Object().Find<Button>()->Click()) Input::UseUp(_key);
}

}  // namespace Kerbside
