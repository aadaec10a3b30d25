/*
 * Enrols each part in the core's list for teardown, and runs the parts' routines on the facade so
 * that they end with it.
 */
#include "mediation/core/facade_part.h"

#include "mediation/core/mediation_core.h"

namespace Kerbside {

FacadePart::FacadePart(MediationCore& core) : _core(core) { core.Parts.push_back(this); }

RoutineHandle FacadePart::Run(Routine routine) const {
  return _core.Facade.Run(std::move(routine));
}

void FacadePart::Restart(RoutineHandle& handle, Routine routine) const {
  handle.Stop();
  handle = Run(std::move(routine));
}

}  // namespace Kerbside
