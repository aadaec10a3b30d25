#pragma once

#include "engine/scene/object_template.h"

// Each plays once where it is spawned, and then destroys itself.
namespace Kerbside::BreakInEffects {

// These two go at a window, with Z pointing through it.
ObjectTemplate Hammer();
ObjectTemplate FlyingGlass();
// Small enough for a close-up.
ObjectTemplate Sparks();

}  // namespace Kerbside::BreakInEffects
