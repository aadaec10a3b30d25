/*
 * The scene's buttons call the operations here, and a routine started in OnStart watches the back
 * key. Starting either mode records the choice in GameManager and then leaves for NextScene.
 * Opening the mode selection stays in this scene and puts a timed cover with an ad over it.
 */
#include "gamekit/screens/main_menu.h"

#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"
#include "gamekit/audio/kit_audio.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/purchases/in_app_controller.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gamekit/screens/scene_change.h"
#include "gamekit/settings/trn_settings.h"
#include "mediation/zelvora.h"

namespace Kerbside {
namespace {

constexpr double LightFadeSeconds = 1.25;

}  // namespace

void TRN_MainMenu::OnCreate() {
  // Added before InitializeGame is called, so that an event raised during that call is not missed.
  GameManager::Instance().OnGameInitialized.Add(this, &TRN_MainMenu::InitializeController);
  GameManager::Instance().InitializeGame();
  InitializeAds();
}

void TRN_MainMenu::InitializeController() {
  GameManager::Instance().OnGameInitialized.Remove(this, &TRN_MainMenu::InitializeController);
  Hide(SettingsScreen);
  Hide(ExitScreen);
  if (TRNSettings::GetPlatform() == Platforms::UDP) {
    Hide(MainMenuUI.RemoveAds);
    Hide(MainMenuUI.RestorePurchases);
    Hide(MainMenuUI.RateUs);
  }
  if (!TRNSettings::IsAdvertisementsEnabled()) Hide(MainMenuUI.MoreGames);
}

void TRN_MainMenu::InitializeAds() {
  Zelvora::Instance()->ShowAd(AdType::Banner, PlacementNames::Banner);
  Zelvora::Instance()->ShowSpotlightAd();
}

void TRN_MainMenu::OnStart() {
  PlayMenuMusic();
  Write(CashText, Format("{0}$", SaveData::Instance().Cash));
  CloseExitScreen();
  if (Logo && BG_Lights) FadeOut(BG_Lights);
  CheckForPurchase();
  Zelvora::Instance()->ShowAd(AdType::Interstitial, PlacementNames::MainMenu);
  Run(WatchBackKey());
}

// Routines come after the scene's scripts, so an open screen has had its chance to use the key up.
Routine TRN_MainMenu::WatchBackKey() {
  while (true) {
    // The wait comes first in the loop, so the continue below cannot spin within one frame.
    co_await WaitNextFrame();
    if (!Input::WasPressed(Key::Escape)) continue;
    // The flag is flipped before it is read: the first press makes it true and opens the screen,
    // the next makes it false and closes it.
    exitScreenActive = !exitScreenActive;
    exitScreenActive ? OpenExitScreen() : CloseExitScreen();
  }
}

void TRN_MainMenu::FadeIn(Ref<CanvasGroup> group) {
  // The group is captured by value, because the parameter is gone by the time the fade completes.
  // FadeIn and FadeOut then keep calling each other, 1.25 seconds each way.
  Tween::Fade(group, 1, LightFadeSeconds).OnComplete(this, [this, group] { FadeOut(group); });
}

void TRN_MainMenu::FadeOut(Ref<CanvasGroup> group) {
  Tween::Fade(group, 0, LightFadeSeconds).OnComplete(this, [this, group] { FadeIn(group); });
}

void TRN_MainMenu::OpenModeSelection() {
  // CloseCustomLoading waits in scaled time, so a clock left at zero would keep the cover up.
  Clock::SetScale(1);
  Show(ModeSelection);
  OpenCustomLoading();
}

void TRN_MainMenu::OpenCustomLoading() {
  Show(CustomLoadingHere);
  Zelvora::Instance()->ShowAd(AdType::NativeOverlay, PlacementNames::NativeOverlay);
  // The spotlight ad stays hidden after the cover has gone. BacktoMainMenu brings it back.
  Zelvora::Instance()->HideSpotlightAd();
  Run(CloseCustomLoading());
}

Routine TRN_MainMenu::CloseCustomLoading() {
  co_await WaitSeconds(OfflOadingTime);
  Hide(CustomLoadingHere);
  Zelvora::Instance()->HideAd(AdType::NativeOverlay);
}

void TRN_MainMenu::BacktoMainMenu() {
  Hide(ModeSelection);
  Zelvora::Instance()->ShowSpotlightAd();
}

void TRN_MainMenu::PlayLevelsMode() {
  if (!ChooseMode(GameMode::LevelMode)) return;
  Zelvora::Instance()->HideSpotlightAd();
  LoadNextScene();
}

void TRN_MainMenu::PlaySurvivalMode() {
  if (ChooseMode(GameMode::SurvivalMode)) LoadNextScene();
}

bool TRN_MainMenu::ChooseMode(GameMode mode) {
  // Sets the flag and tests its old value in one step, so both mode buttons share one guard and a
  // second press cannot change the mode already chosen.
  if (std::exchange(StartLoadNextScene, true)) return false;
  ButtonPressed();
  // Recorded before the caller starts the load, so both values are in place when the next scene
  // begins.
  GameManager::Instance().SessionStartScene = CurrentScene;
  GameManager::Instance().CurrentGameMode = mode;
  return true;
}

void TRN_MainMenu::LoadNextScene() { GoToScene(NextScene, EnableLoadingScreen); }

void TRN_MainMenu::OpenSettingsScreen() {
  ButtonPressed();
  Show(SettingsScreen);
}

void TRN_MainMenu::CloseSettingsScreen() {
  ButtonPressed();
  Hide(SettingsScreen);
}

void TRN_MainMenu::OpenExitScreen() {
  ButtonPressed();
  Show(ExitScreen);
}

void TRN_MainMenu::CloseExitScreen() {
  // Cleared here as well as by the key, so that after the screen is closed with a button the next
  // key press opens it again.
  exitScreenActive = false;
  ButtonPressed();
  Hide(ExitScreen);
}

void TRN_MainMenu::ExitGame() { Application::Quit(); }

void TRN_MainMenu::CheckForPurchase() {
  TRN_InAppController::ToggleButtonCanvas(MainMenuUI.RemoveAds, !SaveData::Instance().RemoveAds);
}

void TRN_MainMenu::RemoveAdsPurchased() {
  TRN_InAppController::ToggleButtonCanvas(MainMenuUI.RemoveAds, false);
}

void TRN_MainMenu::ResetGame() {
  // The file has to go first: LoadProgress would otherwise lay the old progress over the new
  // instance. With no file to read, it writes the default values as the first save.
  TRN_SaveSystem::DeleteProgress();
  SaveData::SetInstance({});
  TRN_SaveSystem::LoadProgress();
}

void TRN_MainMenu::ButtonPressed() { PlayButtonSound(); }

}  // namespace Kerbside
