#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "engine/core/facility.h"

namespace Kerbside {

// Scaled time is the game's own: it follows the time scale and stands still in the background.
enum class TimeBase { Scaled, Real };

using WallTime = std::chrono::system_clock::time_point;

// All times are seconds, and stay the same for the whole of a frame.
class Clock : public Facility<Clock> {
 public:
  static constexpr double PhysicsStep = 0.02;
  // A frame that took longer counts as this long for the game, so that a stall neither skips play
  // nor piles up physics steps. Real time is never shortened.
  static constexpr double LongestGameFrame = 0.1;
  static constexpr float LargestScale = 100;

  // Scaled length of this frame; inside a physics step, the length of the step.
  static float Delta();
  static float RealDelta() { return static_cast<float>(Current()._realDelta); }
  // How far this frame lies past the last physics step, as a share of a step. 1 inside a step.
  static float StepShare();
  // Since the engine started.
  static double Now(TimeBase base = TimeBase::Scaled);
  static double RealNow() { return Now(TimeBase::Real); }
  static WallTime WallNow() { return Current()._wallClock(); }
  // 0 while the first scene loads, 1 in the first frame.
  static uint64_t Frame() { return Current()._frame; }

  // Forgives the rounding of summed frames: sixty frames of 1/60 s have reached 1 s.
  static bool HasReached(double time, TimeBase base) { return Now(base) + Tolerance >= time; }
  // The time `seconds` from now. A negative or not-a-number length counts as 0.
  static double After(double seconds, TimeBase base) {
    return Now(base) + (seconds > 0 ? seconds : 0);
  }

  static float Scale() { return Current()._scale; }
  // Takes effect with the next frame. Kept between 0 and LargestScale.
  static void SetScale(float scale);

  // An empty `wallClock` means the system's.
  explicit Clock(std::function<WallTime()> wallClock);

  void BeginFrame(double realSeconds, bool isGameSuspended);
  // Call until false: each true begins one physics step that has fallen due.
  bool NextPhysicsStep();

 private:
  static constexpr double Tolerance = 1e-5;

  std::function<WallTime()> _wallClock;
  uint64_t _frame = 0;
  uint64_t _physicsSteps = 0;
  double _scaledNow = 0;
  double _realNow = 0;
  double _scaledDelta = 0;
  double _realDelta = 0;
  float _scale = 1;
  bool _isInPhysicsStep = false;
};

}  // namespace Kerbside
