/*
 * Sets the scene up around the job loop and switches it between walking and driving. OnCreate
 * claims Instance and settles the input mode. OnStart relies on that claim: it hides the job panel
 * and the police, wires the accept button, and starts the loop unless the tutorial is still to be
 * played. The other methods move controls, cameras and pictures as the player changes between foot
 * and car.
 */
#include "engine/core/application.h"
#include "engine/core/screen.h"
#include "engine/scene/scene_loader.h"
#include "engine/scripting.h"
#include "gamekit/save/save_data.h"
#include "gameplay/jobs/job_controller.h"
#include "gameplay/world/garage_detector.h"
#include "mediation/zelvora.h"
#include "packages/hud/hud_navigation.h"
#include "packages/vehicle/enter_exit.h"
#include "packages/vehicle/mobile_buttons.h"
#include "packages/vehicle/vehicle_settings.h"

namespace Kerbside::LM {
namespace {

void ShowInGameAdsTo(const Ref<Camera>& camera) {
  if (const Ref<IInGameAds> inGameAds = Zelvora::Instance()->Gadsme)
    inGameAds->UpdateCamera(camera);
}

// The HUD navigation is optional, and without one the call does nothing.
void NavigateBy(const Ref<Camera>& camera) {
  if (HudNavigation::Instance) HudNavigation::Instance->ChangePlayerCamera(camera);
}

}  // namespace

void LM_GameController::PrintMessage(std::string_view message) {
  if (Application::IsEditor()) Log::Info(Format("<b><color=#FF0000>LM : </color></b>{0}", message));
}

void LM_GameController::OnCreate() {
  Screen::SetVerticalSync(false);
  Screen::SetTargetFrameRate(600);
  if (Instance) {
    Destroy(Ref(Object()));
  } else {
    Instance = this;
  }

  // In the editor this keeps what the scene has set, so touch input can be tried there. Anywhere
  // else it turns true.
  UseMobileInput |= !Application::IsEditor();
  if (!UseMobileInput) return;
  if (VehicleSettings* settings = VehicleSettings::Instance()) {
    settings->Controller = ControllerType::Mobile;
  }
  ShowInGameAdsTo(CarCamera);
  if (const auto buttons = FindInScenes<MobileButtons>(Inactive::Include))
    buttons->CheckController();
}

void LM_GameController::OnStart() {
  // A controller that didn't get Instance must stop here, or it would wire the accept button and
  // start a job loop of its own.
  if (Instance != Ref(this)) return;
  ShowInGameAdsTo(PlayerCamera);
  ToggleCanvasGroup(*JobPanel, false);
  ObjectiveText->SetText("");
  GameTimerText->SetText("00:00");
  // Takes the first button found beneath the panel, so a button placed ahead of it there would
  // accept the job instead.
  AcceptJobBtn = JobPanel->Object().FindInChildren<Button>();
  AcceptJobBtn->OnClick.Add(this, &LM_GameController::AcceptJob);
  PrintMessage(
      Format("Accept Job Button Assigned of Object -> {0}", AcceptJobBtn->Object().Name()));
  for (const Ref<SceneObject>& police : PoliceCars) police->SetActive(false);
  if (!garage) garage = FindInScenes<GarageDetector>();
  if (!PlayerCarMM) PlayerCarMM = PlayerVehicle->Find<MapMarker>();
  NavigateBy(PlayerCamera);
  // While the tutorial flag is set, TutorialController::TurnOffObject makes this call when the
  // steps are over. Calling it here as well would offer the job twice.
  if (!SaveData::Instance().Tutorial) StartGame();
}

void LM_GameController::ToggleEnterExitButton(bool toggle) {
  EnterExitButton->IsInteractable = toggle;
}

void LM_GameController::TogglePlayerControls(bool toggle) { PlayerControls->SetActive(toggle); }

// The navigation follows the camera on every platform, but the on-screen car controls are touched
// only under mobile input.
void LM_GameController::ToggleCarControls(bool toggle) {
  NavigateBy(toggle ? CarCamera : PlayerCamera);
  if (UseMobileInput) CarControls->SetActive(toggle);
}

void LM_GameController::InstantiateSpark(const Transform& place) {
  SparkParticle.SpawnAt(place.Position(), place.Rotation());
}

// A player boxed in by walls stays in the car, and the button keeps its picture.
void LM_GameController::EnterExitVehicle() {
  Occupant& person = *Player->Find<Occupant>();
  // EnterOrExit may leave the player where they were, so the seat is compared before and after,
  // and the picture changes only if the seat did.
  const bool wasSeated = person.IsSeated();
  person.EnterOrExit(*PlayerVehicle->Find<Enterable>());
  if (person.IsSeated() != wasSeated) ToggleCarSpriteImage();
}

// Flips isSit instead of asking the seat, so call it once for each real change. A call too many
// leaves flag and picture reversed until the next one.
void LM_GameController::ToggleCarSpriteImage() {
  EnterExitCarImage->Shows = isSit ? EnterCarSprite : ExitCarSprite;
  isSit = !isSit;
}

// Loading the scene again starts the job loop afresh, and OfferJob then goes by the saved job
// number.
void LM_GameController::Replay() { SceneLoader::Load(SceneLoader::ActiveSceneName()); }

void LM_GameController::DelayAds() {
  Zelvora::Instance()->ShowAd(AdType::Interstitial, PlacementNames::LevelComplete);
}

// Sets the opacity at once, where FadePanel takes a second. OnStart and the tutorial use it to
// hide panels before they are seen.
void LM_GameController::ToggleCanvasGroup(CanvasGroup& group, bool toggle) {
  group.SetOpacity(toggle ? 1 : 0);
  group.IsInteractable = group.BlocksPointer = toggle;
}

void LM_GameController::DestroyAdBreak() { Destroy(adBreak); }

}  // namespace Kerbside::LM
