#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "gamekit/kit_enums.h"

namespace Kerbside {

class TRN_GameController;

// What the kit's screens hand on to each other, and the game's way to end a level. It lasts for the
// run.
class GameManager {
 public:
  static constexpr const char* ControllerTag = "GameController";

  // The first use also makes the fader and, unless there is one, the mediation facade.
  static GameManager& Instance();
  static bool IsSFXControllerAvailable();

  GameManager(const GameManager&) = delete;

  // Loads the saved record unless that has been done, and raises OnGameInitialized in any case.
  void InitializeGame();
  void InitializeGC();

  // Without a level controller, each of these three is an error line.
  void ObjectiveComplete();
  void GameLoose(int reasonIndex);
  void SwitchPlayer(int index, bool active);

  // Neither erases a loss.
  void PauseTimer() { SetStateUnlessLost(GameState::GamePaused); }
  void ResumeTimer() { SetStateUnlessLost(GameState::GameResumed); }

  // A screen subscribes, calls InitializeGame, and unsubscribes when it is called.
  Event<> OnGameInitialized;

  // Both count from 1.
  int CurrentLevel = 1;
  int CurrentPlayer = 1;
  int Objectives = 1;  // left in the running level
  bool FirstLaunch = true;
  int currentPenalties = 0;
  // Where the gameplay scene was entered from. It stays GamePlay in a game that was started there.
  Scenes SessionStartScene = Scenes::GamePlay;
  Scenes NextSceneToLoad = Scenes::SplashScreen;  // by the loading screen
  GameMode CurrentGameMode = GameMode::LevelMode;
  GameState CurrentGameState = GameState::None;
  Ref<TRN_GameController> GC;

 private:
  GameManager();

  bool RequireGC() const;
  void SetStateUnlessLost(GameState state);
};

}  // namespace Kerbside
