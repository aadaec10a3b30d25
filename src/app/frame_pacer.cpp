#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Kerbside {

double FramePacer::WaitForFrame(int framesPerSecond) {
  using namespace std::chrono;
  // Counted from when the last frame was due, so that oversleeping does not lower the rate; but
  // time that a slow frame has lost is not made up for.
  _due = std::max(_due + nanoseconds(1s) / framesPerSecond, steady_clock::now());
  std::this_thread::sleep_until(_due);
  const Time now = steady_clock::now();
  return duration<double>(now - std::exchange(_lastFrame, now)).count();
}

}  // namespace Kerbside
