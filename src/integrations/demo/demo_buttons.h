#pragma once

#include "engine/core/ref.h"
#include "engine/ui/control.h"
#include "mediation/ad_types.h"

// How the demo's buttons follow the ads. A button that the scene left out is skipped.
namespace Kerbside {

// Interactable or not.
void SetOn(const Ref<Button>& button, bool isOn);
bool IsOn(const Ref<Button>& button);

// What the show, hide and destroy buttons of an ad that stays on screen allow.
struct DisplayStates {
  bool Show = false;
  bool Hide = false;
  bool Destroy = false;

  bool operator==(const DisplayStates&) const = default;
};

namespace DisplayAfter {
constexpr DisplayStates Shown{.Show = false, .Hide = true, .Destroy = true};
constexpr DisplayStates Hidden{.Show = true, .Hide = false, .Destroy = true};
constexpr DisplayStates Destroyed{.Show = true, .Hide = false, .Destroy = false};
}  // namespace DisplayAfter

// An ad that is ready can be shown, one on screen hidden, and either destroyed; in any other state
// all three are off.
constexpr DisplayStates DisplayStatesFor(AdState state) {
  const bool isReady = state == AdState::Loaded || state == AdState::Hidden;
  const bool isUp = state == AdState::Showing || state == AdState::Shown;
  return {.Show = isReady, .Hide = isUp, .Destroy = isReady || isUp};
}

// One set of show, hide and destroy buttons.
struct DisplayButtons {
  Ref<Button> Show;
  Ref<Button> Hide;
  Ref<Button> Destroy;

  void Set(DisplayStates states) const;
  void RestoreDisplayButtons(AdState state) const { Set(DisplayStatesFor(state)); }
};

}  // namespace Kerbside
