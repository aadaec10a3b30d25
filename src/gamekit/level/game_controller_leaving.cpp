/*
 * Takes the player out of the level, whether to replay it, go on or go back. BeginLeaving admits
 * one request and clears up, and the caller then picks the scene.
 */
#include "gamekit/audio/kit_audio.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/level/job_controller.h"
#include "gamekit/screens/scene_change.h"

namespace Kerbside {

bool TRN_GameController::BeginLeaving() {
  if (std::exchange(StartLoadNextScene, true)) return false;
  if (!HasEnded()) _outcome = Outcome::Left;
  // Stopped before the time scale is reset; otherwise the routine that shows the end could still
  // set the pause scale afterwards.
  StopRoutines();
  SetDefaultTimeScale();
  ButtonPressedSFX();
  // Menu music that is only paused counts as on, and the next scene would not start it.
  WithAudio([](TRN_SFXController& audio) {
    if (!audio.IsMusicPlaying()) audio.StopMusicLoop();
  });
  return true;
}

void TRN_GameController::LoadCurrentLevel() {
  if (!BeginLeaving()) return;
  if (EnableLoadingScreen) return GoToScene(CurrentScene, true);
  FadeSystem::Instance->LoadScene(SceneLoader::ActiveSceneName());
}

void TRN_GameController::LoadNextLevel() {
  if (!BeginLeaving()) return;
  GameManager& manager = GameManager::Instance();
  // With GamePlay left here, the next set-up would take its own StartLevel instead of
  // CurrentLevel.
  manager.SessionStartScene = Scenes::LoadingScreen;
  if (manager.CurrentGameMode == GameMode::SandboxMode) return;

  // With 10 playable levels, level 9 leads to 10, while level 10 goes back to PreviousScene and
  // leaves CurrentLevel alone.
  const bool hasNext =
      manager.CurrentGameMode == GameMode::LevelMode && currentLevel != PlayableLevels;
  if (hasNext) ++manager.CurrentLevel;
  GoToScene(hasNext ? NextScene : PreviousScene, EnableLoadingScreen);
}

void TRN_GameController::LoadPreviousLevel() {
  if (BeginLeaving()) GoToScene(PreviousScene, EnableLoadingScreen);
  if (const Ref<IJobController> jobs = Object().Find<IJobController>()) jobs->DestroyAdBreak();
}

}  // namespace Kerbside
