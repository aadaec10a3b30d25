#pragma once

#include "engine/ui/ui_builder.h"

namespace Kerbside {

// The panel with its TapToHack, disabled. It fills the screen, so that a tap anywhere counts.
SceneObject& AddHackPhone(const UiBuilder& screen);

}  // namespace Kerbside
