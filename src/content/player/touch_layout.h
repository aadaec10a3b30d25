#pragma once

#include "engine/ui/control.h"
#include "engine/ui/ui_builder.h"

namespace Kerbside {

// A joystick at the left, and the rest of the screen to look around by.
SceneObject& AddWalkingControls(const UiBuilder& screen);
// Steering at the left, and pedals and the hand brake at the right.
SceneObject& AddDrivingControls(const UiBuilder& screen);

// The round, see-through face of a control over the world, with the name of its key on its rim.
// Returns its icon, which places the whole.
Built<Image> AddThumbPad(const UiBuilder& parent, std::string name, const char* icon,
                         std::string_view key, float size);

}  // namespace Kerbside
