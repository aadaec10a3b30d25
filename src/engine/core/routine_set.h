#pragma once

#include <list>
#include <typeinfo>

#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace Kerbside {

class RoutineSet;

// A started routine, together with the routines it is awaiting.
class RunningRoutine final : public Tracked {
 public:
  RunningRoutine(RoutineSet& set, Routine routine);

  // Runs up to the next wait. May delete this.
  void Resume();
  // A routine that is on the stack runs on to its next wait and is freed there. May delete this.
  void Stop();
  // Makes `frame` the one that runs next, as soon as the present one has suspended.
  void Enter(Routine::Frame frame);

 private:
  friend class RoutineSet;

  RoutineSet& _set;
  std::list<RunningRoutine>::iterator _place;
  Routine _outermost;
  Routine::Frame _innermost;
  bool _isOnStack = false;
  bool _hasMoreToRun = false;
};

// Names one started routine. Safe to use whether that has ended or not.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(RunningRoutine& routine) : _routine(routine) {}
  // A copied component does not share the original's routines.
  RoutineHandle(const RoutineHandle& other)
      : _routine(CopyScope::IsOpen() ? nullptr : other._routine) {}
  RoutineHandle& operator=(const RoutineHandle&) = default;

  bool IsRunning() const { return static_cast<bool>(_routine); }
  void Stop() const {
    if (_routine) _routine->Stop();
  }

 private:
  Ref<RunningRoutine> _routine;
};

// Owns the routines of one component. Must not be deleted while one of them is on the stack.
class RoutineSet {
 public:
  RoutineSet() = default;
  RoutineSet(const RoutineSet&) = delete;
  RoutineSet& operator=(const RoutineSet&) = delete;

  // Runs the routine up to its first wait. `ownerType` names the culprit in the log if it throws.
  RoutineHandle Start(Routine routine, const std::type_info& ownerType);
  void StopAll();

 private:
  friend class RunningRoutine;

  void Free(RunningRoutine& routine);

  std::list<RunningRoutine> _routines;
  const std::type_info* _ownerType = nullptr;
};

}  // namespace Kerbside
