#include "mediation/core/mediation_core.h"

namespace Kerbside {

// The parts' subscriptions and callbacks end with their owners, and their routines with the
// facade's. What is left to do is what others can see.
void MediationCore::TearDown() {
  for (FacadePart* part : Parts) part->Expire();
  Facade.StopRoutines();
  Privacy.DisposeConsent();
  Requests.CancelAll();
  Loader.ReleaseHold();
  Reservations.ReleaseAll();
}

}  // namespace Kerbside
