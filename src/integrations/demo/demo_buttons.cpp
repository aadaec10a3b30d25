/*
 * Switches single buttons, or a set of show, hide and destroy, on and off.
 */
#include "integrations/demo/demo_buttons.h"

namespace Kerbside {

void SetOn(const Ref<Button>& button, bool isOn) {
  if (button) button->IsInteractable = isOn;
}

// A missing button counts as off.
bool IsOn(const Ref<Button>& button) { return button && button->IsInteractable; }

void DisplayButtons::Set(DisplayStates states) const {
  SetOn(Show, states.Show);
  SetOn(Hide, states.Hide);
  SetOn(Destroy, states.Destroy);
}

}  // namespace Kerbside
