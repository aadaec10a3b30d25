/*
 * Casts a ray from the player's view at each physics step and turns what it hits into a hint, a
 * crosshair colour and DetectedObject. Interact, called by the button or the mouse, then chooses
 * by that object's tag. A hood or a battery is dealt with at once and forgotten. A break-in runs
 * on through MoveCameraToPos to CameraReached, and a hack slides the phone in and ends in
 * TurnOnHack. Both disable this component first, so that the ray no longer changes DetectedObject
 * under their later steps.
 */
#include "gameplay/interaction/camera_raycast.h"

#include "engine/input/input.h"
#include "engine/scripting.h"
#include "engine/tween/tween.h"
#include "gameplay/interaction/car_interact.h"
#include "gameplay/interaction/wire_camera.h"
#include "gameplay/jobs/job_controller.h"
#include "gameplay/jobs/tap_to_hack.h"
#include "gameplay/tags.h"
#include "gameplay/world/sfx_controller.h"
#include "packages/hud/map_marker.h"

namespace Kerbside {
namespace {

using LM::TapToHack;

// Tags that Interact acts on, with the hint for each. A new tag here needs its own branch in
// Interact, or a press would only forget it.
constexpr std::pair<const char*, const char*> HintsByTag[] = {{Tags::Interactable, "BREAK GLASS"},
                                                              {Tags::ModernCar, "HACK CAR"},
                                                              {Tags::Hood, "HOOD"},
                                                              {Tags::Battery, "TAKE BATTERY"}};
constexpr double FlightSeconds = 2;

}  // namespace

void CameraRaycast::OnStart() {
  InteractBtn->IsInteractable = false;
  Mobile->SetActive(false);
  Mobile->SetLocalPosition(TapToHack::Hidden);
  InteractBtn->OnClick.Add(this, &CameraRaycast::Interact);
  ToggleHints(false);
}

void CameraRaycast::OnFrame() {
  // With mobile input the button alone calls Interact; otherwise a press of the primary mouse
  // button does so too.
  if (!LM_GameController::Instance->UseMobileInput && Input::WasPressed(MouseButton::Primary)) {
    Interact();
  }
}

void CameraRaycast::CheckInteract() {
  hit = Physics::CastRay({Object().Position(), Object().Forward()}, Reach);
  if (!hit) {
    LM_GameController::Instance->ToggleEnterExitButton(false);
    return ForgetDetection();
  }

  SceneObject& seen = hit->Target->Object();
  for (const auto& [tag, hint] : HintsByTag) {
    if (seen.Tag() != tag) continue;
    InteractBtn->IsInteractable = true;
    DetectedObject = seen;
    return ShowHint(hint);
  }
  // Leaves DetectedObject as it was: getting in goes by the enter and exit button, not by
  // Interact.
  if (seen.Tag() == Tags::PlayerVehicle) {
    LM_GameController::Instance->ToggleEnterExitButton(true);
    ShowHint("ENTER CAR");
  }
}

void CameraRaycast::ShowHint(std::string_view text) {
  Crosshair->Tint = DetectedColor;
  ToggleHints(true);
  HintText->SetText(text);
}

void CameraRaycast::ForgetDetection() {
  DetectedObject = nullptr;
  ToggleHints(false);
  Crosshair->Tint = NormalColor;
  InteractBtn->IsInteractable = false;
}

void CameraRaycast::ToggleHints(bool toggle) {
  if (Hint) Hint->SetActive(toggle);
}

void CameraRaycast::Interact() {
  if (!DetectedObject) return;
  const std::string tag = DetectedObject->Tag();
  // This and the hack return before ForgetDetection; TurnOnHack still reads DetectedObject when
  // the slide is over.
  if (tag == Tags::Interactable) return BreakIn();
  if (tag == Tags::ModernCar) return StartHack();
  if (tag == Tags::Hood) DetectedObject->Send(&CarInteract::Action);
  if (tag == Tags::Battery) TakeBattery();
  ForgetDetection();
}

void CameraRaycast::BreakIn() {
  SetEnabled(false);
  InteractBtn->IsInteractable = false;
  SFX_Controller::Instance->PlayGlassBreak();
  // An object tagged as interactable must therefore carry a CarInteract with its WindShield set.
  SceneObject& window = *DetectedObject->Find<CarInteract>()->WindShield;
  window.SetActive(false);
  Hammer.SpawnAt(window.Position(), window.Rotation());
  WindowParticle.SpawnAt(window.Position(), window.Rotation());
  SFX_Controller::Instance->PlayCarAlarm();
  LM_GameController::PrintMessage("Window Breaked!  ~ Called by " + TypeName());
  Run(MoveCameraToPos(DetectedObject));
}

// The door opens 1 second after the glass breaks, the flight starts at 1.5 and, with FlightSeconds
// at 2, ends at 3.5. The door is passed by value, so the routine holds its own reference across
// the waits.
Routine CameraRaycast::MoveCameraToPos(Ref<SceneObject> door) {
  co_await WaitSeconds(1);
  door->Send(&CarInteract::Action);
  co_await WaitSeconds(0.5);

  // It flies to the panel and stays there in the car's own space, since a car that this one was
  // left touching may shove it on for a while.
  WireCamera->SetParent(door->FindInParents<Enterable>(Inactive::Include)->CameraPosition);
  // Set after the new parent, so that the scale of 1 is relative to the camera's place in the car.
  WireCamera->SetLocalScale(Vec3(1));
  WireCamera->SetActive(true);
  Tween::MoveLocal(WireCamera, {}, FlightSeconds).OnComplete(this, [this, door] {
    CameraReached(door);
  });
  // Lasts as long as the move, whose completion alone calls CameraReached, so the turn is over by
  // then as well.
  Tween::RotateLocal(WireCamera, Quat(), FlightSeconds);
}

// Enables what CarInteract and WireCamera each disable in their OnStart: the lid of the wire box
// and the touchpad.
void CameraRaycast::CameraReached(const Ref<SceneObject>& door) {
  door->Find<CarInteract>()->WireBoxAnim->SetEnabled(true);
  WireCamera->Find<Kerbside::WireCamera>()->WireTouchpad->SetEnabled(true);
}

// Undoes MoveCameraToPos: the camera goes back under this object with no offset or turn. CarWire
// calls it when the car starts.
void CameraRaycast::TurnOffWireCamera() {
  WireCamera->Find<Kerbside::WireCamera>()->WireTouchpad->SetEnabled(false);
  WireCamera->SetActive(false);
  WireCamera->SetParent(Object());
  WireCamera->SetLocalPosition({});
  WireCamera->SetLocalRotation(Quat());
}

void CameraRaycast::StartHack() {
  SetEnabled(false);
  InteractBtn->IsInteractable = false;
  LM_GameController::Instance->PlayerControls->SetActive(false);
  Mobile->SetActive(true);
  // The hack is enabled only once the phone has arrived.
  Tween::MoveLocal(Mobile, TapToHack::Shown, TapToHack::SlideSeconds)
      .OnComplete(this, &CameraRaycast::TurnOnHack);
}

void CameraRaycast::TurnOnHack() {
  TapToHack& hack = *Mobile->Find<TapToHack>();
  hack.SetEnabled(true);
  hack.Vehicle = DetectedObject->FindInParents<Enterable>(Inactive::Include);
}

void CameraRaycast::TakeBattery() {
  LM_GameController& jobs = *LM_GameController::Instance;
  LM_GameController::PrintMessage("Battery Detected!  ~ Called by " + TypeName());
  DetectedObject->SetActive(false);
  // The battery has just been made inactive, so the search has to include inactive objects.
  if (const Ref<MapMarker> marker = DetectedObject->FindInParents<MapMarker>(Inactive::Include)) {
    marker->SetEnabled(false);
  }
  // Comes after the search for the marker, which climbs the parents the battery had in the world.
  DetectedObject->SetParent(jobs.Player);
  jobs.BatteryTaken();
}

}  // namespace Kerbside
