/*
 * Swaps a whole wire for its loose ends: OnStart hides them, and CutWire shows them and hides the
 * wire.
 */
#include "gameplay/interaction/wire_cutter.h"

#include "engine/scripting.h"
#include "gameplay/jobs/job_controller.h"

namespace Kerbside {

void WireCutter::OnStart() {
  StartThisCar->SetActive(false);
  WiresToConnect->SetActive(false);
}

void WireCutter::CutWire() {
  StartThisCar->SetActive(true);
  WiresToConnect->SetActive(true);
  LM_GameController::PrintMessage("Wire Cutted!  ~ Called by " + TypeName());
  // Hides whatever lies under the wire too, so the loose ends must not be its children.
  Object().SetActive(false);
}

void WireCutter::OnStartCarButton() { StartThisCar->SetActive(false); }

}  // namespace Kerbside
