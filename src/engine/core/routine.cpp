/*
 * Connects co_await to the runner: awaiting a routine makes its frame the next to run, and
 * awaiting a Wait parks the whole runner with the scheduler.
 */
#include "engine/core/routine.h"

#include "engine/core/routine_scheduler.h"
#include "engine/core/routine_set.h"

namespace Kerbside {

void Routine::await_suspend(Frame caller) {
  _frame.promise().Caller = caller;
  // Only notes the frame; the loop in RunningRoutine::Resume runs it once the caller has
  // suspended.
  caller.promise().Runner->Enter(_frame);
}

void Routine::await_resume() const {
  if (_frame.promise().Failure) std::rethrow_exception(_frame.promise().Failure);
}

void Wait::await_suspend(Routine::Frame frame) const {
  RoutineScheduler::Park(*frame.promise().Runner, _kind, _seconds);
}

}  // namespace Kerbside
