#pragma once

#include "engine/core/clock.h"
#include "shared/time_scale_arbiter.h"

namespace Kerbside {

// For what can happen while an ad is open, such as the arrival of a scene: the game must not run on
// behind it. The end of the last hold sets the time scale to 1.
inline void SetTimeScaleUnlessHeld(float scale) {
  if (!TimeScaleArbiter::HasHold()) Clock::SetScale(scale);
}

}  // namespace Kerbside
