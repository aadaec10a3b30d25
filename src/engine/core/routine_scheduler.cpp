/*
 * Files each waiting routine in a list or timer queue and resumes it once its wait has ended.
 * BeginFrame must come before ResumeDue, as it fills the list that ResumeDue empties.
 */
#include "engine/core/routine_scheduler.h"

namespace Kerbside {

void RoutineScheduler::Park(RunningRoutine& routine, Wait::Kind kind, double seconds) {
  RoutineScheduler& self = Current();
  switch (kind) {
    case Wait::Kind::NextFrame: self._untilNextFrame.emplace_back(routine); break;
    case Wait::Kind::EndOfFrame: self._untilEndOfFrame.emplace_back(routine); break;
    case Wait::Kind::ScaledTime:
      self._scaledTimers.Add(routine, Clock::After(seconds, TimeBase::Scaled));
      break;
    case Wait::Kind::RealTime:
      self._realTimers.Add(routine, Clock::After(seconds, TimeBase::Real));
      break;
  }
}

void RoutineScheduler::BeginFrame() {
  _due.swap(_untilNextFrame);
  _scaledTimers.TakeDue(_due);
  _realTimers.TakeDue(_due);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
  // A routine that waits for the end of a frame again goes into the swapped-in list, not the one
  // being walked.
  _due.swap(_untilEndOfFrame);
  ResumeAll(_due);
}

void RoutineScheduler::ResumeAll(Routines& routines) {
  for (const Ref<RunningRoutine>& routine : routines) {
    // A routine resumed earlier in this loop may have stopped this one.
    if (routine) routine->Resume();
  }
  routines.clear();
}

}  // namespace Kerbside
