/*
 * Holds the single game manager, which is built on first use, and passes wins, losses and player
 * switches on to the level's controller. InitializeGC must find that controller in the scene
 * first; until then RequireGC logs an error and the calls do nothing.
 */
#include "gamekit/game_manager.h"

#include <memory>

#include "engine/core/static_reset.h"
#include "gamekit/audio/sfx_controller.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gamekit/screens/fade_system.h"
#include "gamekit/settings/trn_settings.h"
#include "mediation/zelvora.h"

namespace Kerbside {
namespace {

std::unique_ptr<GameManager> instance;
const StaticReset resetManager([] { instance.reset(); });

}  // namespace

GameManager& GameManager::Instance() {
  if (!instance) instance.reset(new GameManager());
  return *instance;
}

// Nothing run from here may call Instance(): the pointer is still empty, and a second manager
// would be built.
GameManager::GameManager() {
  TRNSettings::OverrideSharedData();
  SceneObject& fader = SceneObject::Create("FadeSystem");
  fader.Add<FadeSystem>().Initialize(fader);
  if (!FindInScenes<Zelvora>()) SceneObject::Create("Zelvora").Add<Zelvora>();
}

bool GameManager::IsSFXControllerAvailable() {
  return static_cast<bool>(TRN_SFXController::Instance);
}

void GameManager::InitializeGame() {
  // The record is loaded only when there is none yet, but the event is raised on every call.
  if (!SaveData::Exists()) {
    SaveData::SetInstance({});
    TRN_SaveSystem::LoadProgress();
  }
  OnGameInitialized.Raise();
}

void GameManager::InitializeGC() {
  const Ref<SceneObject> object = FindObjectByTag(ControllerTag);
  GC = object ? object->Find<TRN_GameController>() : nullptr;
}

void GameManager::ObjectiveComplete() {
  if (Objectives < 0 || !RequireGC() || GC->HasEnded()) return;
  // Stops at 0: from 2, three calls leave 1, 0 and 0, and each has the controller check the level.
  if (Objectives > 0) --Objectives;
  GC->CheckLevelStatus(0);
}

void GameManager::GameLoose(int reasonIndex) {
  if (CurrentGameState == GameState::GameLoose) {
    return Log::Warning("Game loose is being called multiple times !");
  }
  if (!RequireGC() || GC->HasEnded()) return;
  // Set before the controller is told, so that a repeated call ends at the warning above.
  CurrentGameState = GameState::GameLoose;
  GC->CheckLevelStatus(reasonIndex);
}

void GameManager::SwitchPlayer(int index, bool active) {
  if (RequireGC()) GC->SwitchPlayer(index, active);
}

bool GameManager::RequireGC() const {
  if (!GC)
    Log::Error(Format("No level controller with the tag {0} is in the scene !", ControllerTag));
  return static_cast<bool>(GC);
}

void GameManager::SetStateUnlessLost(GameState state) {
  if (CurrentGameState != GameState::GameLoose) CurrentGameState = state;
}

}  // namespace Kerbside
