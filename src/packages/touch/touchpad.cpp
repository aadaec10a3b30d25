/*
 * Turns the pixels dragged in this frame into a speed, or zero when no real time has passed, which
 * would divide by zero.
 */
#include "packages/touch/touchpad.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

namespace Kerbside {

Vec2 Touchpad::FingerAxes() const {
  if (Clock::RealDelta() == 0) return {};
  return Dragged() / (Canvas::ScreenScale() * Canvas::ReferenceSize.y * Clock::RealDelta());
}

}  // namespace Kerbside
