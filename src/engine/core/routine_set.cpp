#include "engine/core/routine_set.h"

#include <vector>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Kerbside {

RunningRoutine::RunningRoutine(RoutineSet& set, Routine routine)
    : _set(set), _outermost(std::move(routine)) {
  Enter(_outermost._frame);
}

void RunningRoutine::Enter(Routine::Frame frame) {
  frame.promise().Runner = this;
  _innermost = frame;
  _hasMoreToRun = true;
}

// Calls and returns go through this loop and not from frame to frame, so the stack stays flat and
// a stop takes hold between any two of them.
void RunningRoutine::Resume() {
  _isOnStack = true;
  do {
    _hasMoreToRun = false;
    _innermost.resume();
    const Routine::Frame caller = _innermost.promise().Caller;
    if (_innermost.done() && caller && IsAlive()) Enter(caller);
  } while (_hasMoreToRun && IsAlive());
  _isOnStack = false;

  if (const std::exception_ptr& failure = _innermost.promise().Failure) {
    Log::CaughtException("a routine of " + TypeName(*_set._ownerType), failure);
  }
  if (_innermost.done() || !IsAlive()) Stop();
}

void RunningRoutine::Stop() {
  Expire();
  if (!_isOnStack) _set.Free(*this);
}

RoutineHandle RoutineSet::Start(Routine routine, const std::type_info& ownerType) {
  _ownerType = &ownerType;
  RunningRoutine& running = _routines.emplace_back(*this, std::move(routine));
  running._place = std::prev(_routines.end());
  const RoutineHandle handle(running);
  running.Resume();
  return handle;
}

void RoutineSet::StopAll() {
  const std::vector<RoutineHandle> snapshot(_routines.begin(), _routines.end());
  for (const RoutineHandle& routine : snapshot) routine.Stop();
}

// Unlinked first, because the destructors of the routine's locals may use this set.
void RoutineSet::Free(RunningRoutine& routine) {
  std::list<RunningRoutine> unlinked;
  unlinked.splice(unlinked.end(), _routines, routine._place);
}

}  // namespace Kerbside
