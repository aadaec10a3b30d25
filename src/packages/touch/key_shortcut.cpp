#include "packages/touch/key_shortcut.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/core/static_reset.h"
#include "engine/input/input.h"

namespace Kerbside {
namespace {

// For each key, the frame in which it last reached a button.
std::array<uint64_t, KeyCount> usedInFrame{};
const StaticReset resetKeys(usedInFrame);

}  // namespace

void KeyShortcut::OnFrame() {
  uint64_t& used = usedInFrame[static_cast<size_t>(_key)];
  if (!Input::WasPressed(_key) || used == Clock::Frame()) return;
  if (_button && _button->Click()) used = Clock::Frame();
}

}  // namespace Kerbside
