#include "packages/touch/hold_button.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/ui/theme.h"

namespace Kerbside {
namespace {

bool IsAnyHeld(const std::vector<Key>& keys) { return std::ranges::any_of(keys, &Input::IsHeld); }

}  // namespace

bool HoldButton::IsHeld() const { return (IsPressed() || IsAnyHeld(_keys)) && IsOperable(); }

// Lit rather than darkened, since it is see-through and mostly under a thumb.
void HoldButton::Arrange(Placement& placement) {
  if (IsInteractable && (IsPressed() || IsAnyHeld(_keys))) {
    placement.Tint *= Theme::Accent * Color(Vec3(1.3f), 1.4f);
  } else {
    Control::Arrange(placement);
  }
}

}  // namespace Kerbside
