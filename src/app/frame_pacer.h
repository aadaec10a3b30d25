#pragma once

#include <chrono>

namespace Kerbside {

// Sleeps between frames, so that they come at a steady rate.
class FramePacer {
 public:
  // Returns the seconds since the last call returned.
  double WaitForFrame(int framesPerSecond);

 private:
  using Time = std::chrono::steady_clock::time_point;

  Time _lastFrame = std::chrono::steady_clock::now();
  Time _due = _lastFrame;
};

}  // namespace Kerbside
