#pragma once

#include <cmath>
#include <limits>

namespace Kerbside::Dorvel {

// Moves `current` towards `target` as a critically damped spring that takes about `smoothTime`
// seconds, never faster than `maxSpeed`, and never past the target. `velocity` is the spring's
// own, kept by the caller between calls; units a second. With no smoothing time it arrives at once.
inline float SmoothApproach(float current, float target, float& velocity, float smoothTime,
                            float seconds,
                            float maxSpeed = std::numeric_limits<float>::infinity()) {
  if (!(smoothTime > 0) || !(seconds > 0)) {
    velocity = 0;
    return target;
  }
  const float omega = 2 / smoothTime;
  const float x = omega * seconds;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float maxChange = maxSpeed * smoothTime;
  const float change = std::fmax(-maxChange, std::fmin(current - target, maxChange));
  const float aim = current - change;

  const float pull = (velocity + omega * change) * seconds;
  velocity = (velocity - omega * pull) * decay;
  float next = aim + (change + pull) * decay;
  if ((target - current > 0) == (next > target)) {
    next = target;
    velocity = 0;
  }
  return next;
}

// The same for an angle in degrees, which goes the shorter way round.
inline float SmoothApproachAngle(float current, float target, float& velocity, float smoothTime,
                                 float seconds,
                                 float maxSpeed = std::numeric_limits<float>::infinity()) {
  float turn = std::fmod(target - current, 360.0f);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return SmoothApproach(current, current + turn, velocity, smoothTime, seconds, maxSpeed);
}

}  // namespace Kerbside::Dorvel
