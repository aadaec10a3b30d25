/*
 * Copies the engine state of a vehicle found among its parents into an animator flag each frame,
 * if both were found.
 */
#include "gameplay/world/headlight_controller.h"

#include "engine/scripting.h"
#include "gameplay/tags.h"

namespace Kerbside {

void HeadlightController::OnStart() {
  Anim = Object().Find<Animator>();
  Controller = Object().FindInParents<VehicleController>();
}

void HeadlightController::OnFrame() {
  if (Anim && Controller) Anim->SetFlag(OpenFlag, Controller->IsEngineRunning);
}

}  // namespace Kerbside
