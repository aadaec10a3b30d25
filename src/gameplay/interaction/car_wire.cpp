/*
 * Finishes a hot-wiring: the wire's end touches the contact, sparks fly, and half a second later
 * JumpStartCar seats the player and swaps the walking controls for the car's. It uses the rope,
 * player and vehicle that OnStart looked up.
 */
#include "gameplay/interaction/car_wire.h"

#include "engine/scripting.h"
#include "gameplay/interaction/camera_raycast.h"
#include "gameplay/jobs/job_controller.h"
#include "gameplay/tags.h"
#include "gameplay/world/sfx_controller.h"

namespace Kerbside {

void CarWire::OnStart() {
  WirePhysics = Object().Parent()->FindInChildren<Rope>(Inactive::Include);
  Player = LM_GameController::Instance->Player->Find<Occupant>();
  Vehicle = Object().FindInParents<Enterable>(Inactive::Include);
}

void CarWire::OnTriggerEnter(Collider& other) {
  if (other.Object().Tag() != Tags::Connect || !CanRun) return;
  // Cleared at the first touch, so that touching again does not schedule a second start.
  CanRun = false;
  SFX_Controller::Instance->PlaySparkSound();
  for (int spark = 0; spark < 2; ++spark) LM_GameController::Instance->InstantiateSpark(Object());
  LM_GameController::PrintMessage("Wire Connected!  ~ Called by " + TypeName());
  CallAfter("JumpStartCar", 0.5, [this] { JumpStartCar(); });
}

void CarWire::JumpStartCar() {
  constexpr double RigLingers = 3;
  LM_GameController& jobs = *LM_GameController::Instance;
  // The job may have ended in the half second since the touch.
  if (!jobs.JobRunning) return;
  WirePhysics->SetEnabled(false);
  Player->Enter(*Vehicle);
  jobs.Player->FindInChildren<CameraRaycast>(Inactive::Include)->TurnOffWireCamera();
  jobs.PlayerControls->SetActive(false);
  jobs.ToggleCarControls(true);
  jobs.VehicleTaken();
  // This object lies in the rig and goes with it.
  Destroy(Object().Parent()->Parent()->Parent(), RigLingers);
}

}  // namespace Kerbside
