/*
 * Ends the running job through a trigger that accepts one qualifying car, then waits a second
 * before telling the job controller.
 */
#include "gameplay/world/garage_detector.h"

#include "engine/scripting.h"
#include "gameplay/jobs/job_controller.h"
#include "gameplay/tags.h"
#include "gameplay/world/theft.h"

namespace Kerbside {

void GarageDetector::OnStart() {
  FinishMarker->SetActive(false);
  CanRun = true;
}

void GarageDetector::OnTriggerEnter(Collider& other) {
  const SceneObject& car = other.Object();
  const bool bringsBattery =
      car.Tag() == Tags::PlayerVehicle && LM_GameController::Instance->HasBattery;
  if (!CanRun || !(car.Find<Theft>() || bringsBattery)) return;
  // Cleared before the delay, so that further colliders entering during that second cannot
  // schedule another completion.
  CanRun = false;
  CallAfter("LevelComplete", 1, [this] { LevelComplete(); });
}

void GarageDetector::TurnOnMarker() { FinishMarker->SetActive(true); }

void GarageDetector::LevelComplete() { LM_GameController::Instance->JobComplete(); }

}  // namespace Kerbside
