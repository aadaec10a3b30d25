#pragma once

#include "engine/core/routine_set.h"
#include "engine/core/tracked.h"

namespace Kerbside {

struct MediationCore;

// Base of the facade's parts, each of which minds one concern and reaches the others through the
// core. A part can own handlers: they fall silent when the facade is destroyed.
class FacadePart : public Tracked {
 public:
  explicit FacadePart(MediationCore& core);
  FacadePart(const FacadePart&) = delete;

 protected:
  // On the facade, with which it ends.
  RoutineHandle Run(Routine routine) const;
  // The same, in place of the routine that `handle` names.
  void Restart(RoutineHandle& handle, Routine routine) const;

  MediationCore& _core;

 private:
  friend struct MediationCore;
};

}  // namespace Kerbside
