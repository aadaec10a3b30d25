#pragma once

#include <vector>

#include "engine/physics/tyre.h"

namespace Kerbside {

// The wheels of one rigid body, worked out together: a step is too long for a tyre, so it is cut
// into sub-steps in which only the body's velocities change.
class Chassis {
 public:
  // Before each step: every wheel that it has now, and then Advance.
  void Claim(WheelCollider& wheel) { _wheels.push_back(&wheel); }
  // Adds `gain`, and whatever the wheels do, to the body's velocities.
  void Advance(BodyMotion& body, float mass, const MotionGain& gain);

 private:
  void ShareWeight(float weight);
  bool IsAtRest(const BodyMotion& body) const;

  std::vector<WheelCollider*> _wheels;
  std::vector<Tyre> _tyres;
};

}  // namespace Kerbside
