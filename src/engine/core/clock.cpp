/*
 * Keeps real and scaled time side by side. BeginFrame moves both on, and NextPhysicsStep then
 * works off the steps that scaled time has reached.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <utility>

namespace Kerbside {

float Clock::Delta() {
  const Clock& clock = Current();
  return static_cast<float>(clock._isInPhysicsStep ? PhysicsStep : clock._scaledDelta);
}

float Clock::StepShare() {
  const Clock& clock = Current();
  // At 0.05 s with two steps done, this is 2.5 - 2 = 0.5.
  const double share = clock._scaledNow / PhysicsStep - static_cast<double>(clock._physicsSteps);
  return clock._isInPhysicsStep ? 1 : static_cast<float>(std::clamp(share, 0.0, 1.0));
}

double Clock::Now(TimeBase base) {
  return base == TimeBase::Scaled ? Current()._scaledNow : Current()._realNow;
}

void Clock::SetScale(float scale) {
  // Not-a-number fails the comparison and becomes 0.
  Current()._scale = scale > 0 ? std::min(scale, LargestScale) : 0;
}

Clock::Clock(std::function<WallTime()> wallClock)
    : _wallClock(wallClock ? std::move(wallClock) : std::chrono::system_clock::now) {}

void Clock::BeginFrame(double realSeconds, bool isGameSuspended) {
  ++_frame;
  _realDelta = realSeconds > 0 ? realSeconds : 0;
  _scaledDelta = isGameSuspended ? 0 : std::min(_realDelta, LongestGameFrame) * _scale;
  _realNow += _realDelta;
  _scaledNow += _scaledDelta;
}

bool Clock::NextPhysicsStep() {
  // Multiplied from the count, not summed, so rounding does not build up.
  const double stepEnd = static_cast<double>(_physicsSteps + 1) * PhysicsStep;
  // The last call, which returns false, also switches Delta back to the frame's length.
  _isInPhysicsStep = HasReached(stepEnd, TimeBase::Scaled);
  if (_isInPhysicsStep) ++_physicsSteps;
  return _isInPhysicsStep;
}

}  // namespace Kerbside
