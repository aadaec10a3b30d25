#pragma once

#include <vector>

#include "engine/core/facility.h"
#include "engine/core/routine_set.h"
#include "engine/core/timer_queue.h"

namespace Kerbside {

// Keeps waiting routines and resumes them when their time has come.
class RoutineScheduler : public Facility<RoutineScheduler> {
 public:
  static void Park(RunningRoutine& routine, Wait::Kind kind, double seconds);

  // Decides which waits end in this frame before any script runs, so that a wait begun in this
  // frame never does. They will resume in the order: next frame, scaled time, real time.
  void BeginFrame();
  void ResumeDue() { ResumeAll(_due); }
  void ResumeAtEndOfFrame();

 private:
  using Routines = std::vector<Ref<RunningRoutine>>;

  static void ResumeAll(Routines& routines);

  Routines _untilNextFrame;
  Routines _untilEndOfFrame;
  TimerQueue<RunningRoutine> _scaledTimers{TimeBase::Scaled};
  TimerQueue<RunningRoutine> _realTimers{TimeBase::Real};
  Routines _due;
};

}  // namespace Kerbside
