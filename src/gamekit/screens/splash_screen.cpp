/*
 * Puts up the brand logo, starts the game and leaves the splash once the game is ready and the
 * wait is over. OnStart subscribes to the game manager's event and then asks for initialization;
 * the handler starts the timer, completes the save records and saves. The timer ends in
 * LoadNextScene, which other code may call sooner.
 */
#include "gamekit/screens/splash_screen.h"

#include "engine/core/screen.h"
#include "gamekit/audio/kit_audio.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gamekit/screens/scene_change.h"
#include "gamekit/settings/trn_settings.h"

namespace Kerbside {
void TRN_SplashScreen::OnStart() {
  if (BrandLogo) {
    BrandLogo->Shows = {.Picture = TRNSettings::GetBrandLogo()};
    BrandLogo->SetEnabled(static_cast<bool>(BrandLogo->Shows));  // or it would be a bare box
  }
  Screen::SetTargetFrameRate(60);
  // Subscribed before InitializeGame, so the event is heard even if it is raised within that call.
  GameManager::Instance().OnGameInitialized.Add(this, &TRN_SplashScreen::InitializeController);
  GameManager::Instance().InitializeGame();
  PlayEffect(SoundType::GameSplash);
}

void TRN_SplashScreen::InitializeController() {
  WithAudio(&TRN_SFXController::LoadDefaultVolumes);
  Run(StartGame());
  // One use is enough: a second run of this handler would start a second timer.
  GameManager::Instance().OnGameInitialized.Remove(this, &TRN_SplashScreen::InitializeController);
  SaveData::AddMissingPlayerRecords(TRNSettings::GetTotalPlayers());
  TRN_SaveSystem::SaveProgress();
}

Routine TRN_SplashScreen::StartGame() {
  co_await WaitRealSeconds(WaitTime);
  LoadNextScene();
}

void TRN_SplashScreen::LoadNextScene() {
  // The first call reads false and goes on; the timer's later call reads true and stops here.
  if (std::exchange(_hasLeft, true)) return;
  GameManager::Instance().SessionStartScene = Scenes::SplashScreen;
  FadeToScene(NextScene);
}

}  // namespace Kerbside
