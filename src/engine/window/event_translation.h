#pragma once

#include <vector>

#include "engine/window/window.h"

union SDL_Event;

namespace Kerbside {

// Appends what the system's event means to the engine, if anything. The window measures `pixels`,
// which on a dense screen is more than the `points` that the mouse moves in.
void TranslateEvent(const SDL_Event& event, Vec2 pixels, Vec2 points,
                    std::vector<WindowEvent>& events);

}  // namespace Kerbside
