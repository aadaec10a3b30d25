#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// What a player would make of the screen. It only looks.
namespace Kerbside {

struct SeenControl {
  std::string Name;   // of its object; none for a widget of the immediate-mode GUI
  std::string Label;  // the first visible text on it, if any
  Vec2 Point;         // where the real hit test finds it, in pixels from the bottom left
};

// From back to front. A text is not visible when it is faded out, off screen, clipped away, or
// behind an opaque box.
std::vector<std::string> VisibleTexts();
// Whatever is visible and would now respond to a press, from back to front.
std::vector<SeenControl> PressableControls();
// The frontmost one with that name or, failing that, with that label.
std::optional<SeenControl> FindPressable(std::string_view nameOrLabel);

}  // namespace Kerbside
