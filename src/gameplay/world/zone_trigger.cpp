/*
 * Reacts to the player's car arriving during a job: it shows the enter and exit button, moves the
 * objective on, brakes the car and switches itself off.
 */
#include "gameplay/world/zone_trigger.h"

#include "engine/scripting.h"
#include "gameplay/jobs/job_controller.h"
#include "gameplay/tags.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

void ZoneTrigger::OnTriggerEnter(Collider& other) {
  LM_GameController& jobs = *LM_GameController::Instance;
  if (other.Object().Tag() != Tags::PlayerVehicle || !jobs.JobRunning) return;
  jobs.EnterExitButton->Object().SetActive(true);
  // Someone who walked up to the car may have its battery before driving through here.
  if (!jobs.HasBattery) jobs.ObjectiveText->SetText(jobs.Jobs.at(jobs.CurrentJob).NextInstruction);

  Parent = other.Object().Parent();
  if (Parent) GrandParent = Parent->Parent();
  // The controller is looked for two levels above the collider's object. Without one the wheels
  // are left alone, but the zone still switches off.
  if (const Ref<VehicleController> car =
          GrandParent ? GrandParent->Find<VehicleController>() : nullptr) {
    for (const Ref<WheelCollider>& wheel : car->Wheels) wheel->BrakeTorque = 1;
  }
  Object().SetActive(false);
}

}  // namespace Kerbside
