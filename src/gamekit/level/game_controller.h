#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scripting.h"
#include "gamekit/level/level_records.h"
#include "shared/enums.h"

namespace Kerbside {

// Runs one level, from its set-up to the end panel. Its object carries GameManager::ControllerTag.
// Levels and players count from 1; a fault in their description is a line in the log. Each group
// below has a source file of its own.
class TRN_GameController final : public Component {
 public:
  // Set-up.
  bool IsSurvivalMode() const;  // or any other but the level mode
  void UpdateCash();
  void ButtonPressedSFX();
  void OpenRemoveAdsPanal();
  void CloseRemoveAds();
  void ShowAds() {}

  // Players.
  void SwitchPlayer(int playerIndex, bool disableCurrentPlayer);
  void SwitchControls();
  void ActivatePlayer(int playerIndex);
  void DeactivatePlayer(int playerIndex, bool isActive);
  static void SetObjectPosition(const Ref<SceneObject>& object, const Ref<SceneObject>& position);

  // Objectives.
  void ActivateObjective();
  void ObjectiveInstruction();
  void HideLevelBrief();

  // Timer. It stands still while the play state is GamePaused.
  void GameTimer();
  void IncreaseTime() { LevelTime += 30; }

  // Ending. A level ends once, also by being left, and later reports change nothing.
  void CheckLevelStatus(int reasonIndex);
  void SetGameOverReason(int reasonIndex);
  bool HasEnded() const { return _outcome != Outcome::Open; }

  // Rewards.
  void GiveRewards();
  int CalculateRewardAmount(int index);
  void SaveRewards(CurrencyTypes rewardType, int rewardAmount);
  // Asks for a rewarded video. The next one that is shown pays twice the last job's reward.
  void UpdateCurrencyReward();
  bool HasPaidDoubleReward() const { return _hasPaidDoubleReward; }

  // Pausing.
  void PauseGame();
  void ResumeGame();
  void OpenSettings();
  void CloseSettings();

  // Leaving. Only the first request counts.
  void LoadCurrentLevel();
  void LoadNextLevel();
  void LoadPreviousLevel();

  // Set by the scene.
  Scenes PreviousScene = Scenes::SplashScreen;
  Scenes NextScene = Scenes::SplashScreen;
  bool EnableLoadingScreen = false;
  PlacementNames PausePlacement = PlacementNames::PauseScreen;
  PlacementNames LevelFailedPlacement = PlacementNames::LevelFailed;
  PlacementNames LevelWinPlacement = PlacementNames::LevelComplete;  // also of the settings screen
  // These two hold for a game that was started in this very scene.
  GameMode ModeType = GameMode::LevelMode;
  int StartLevel = 1;
  // The set-up overwrites both.
  bool DebugStartPlayer = false;
  int StartPlayer = 1;
  GamePlayUI Interface;
  Ref<Label> ToatalCoinstText;  // the cash after the doubled reward
  Ref<SceneObject> RemoveAdsPanal;
  bool DeactivateOnStart = false;  // every character
  std::vector<PlayerAttributes> Players;
  bool EnableBriefing = false;
  std::vector<LevelData> Levels;
  bool EnableSurvivalBriefing = false;
  LevelData SurvivalLevel;
  bool EnableReason = false;
  std::vector<GameOverReason> Reasons;
  // Scaled seconds until the end panel.
  float GameWinDelay = 0;
  float GameLooseDelay = 0;
  Ref<Camera> Main_cam;  // for the in-game ads
  Ref<SceneObject> adBreak;

  // The state of play, for others to read.
  int PlayableLevels = 10;
  int currentLevel = 0;
  int currentPlayer = 0;
  int LevelTime = 0;  // seconds left
  int TotalObjectives = 0;
  int CompletedObjectives = 0;
  int RemainingObjectives = 0;
  int ObjectiveMarkerCount = 0;  // of the objectives activated so far
  Ref<SceneObject> MainPlayer;
  Scenes CurrentScene = Scenes::GamePlay;
  int minutes = 0;
  int seconds = 0;
  std::string currentTime;
  bool StartLoadNextScene = false;
  int Rewardamount = 0;
  int reward = 0;
  int TimePerct = 0;

 private:
  enum class Outcome { Open, Won, Lost, Left };

  void OnCreate() override;
  void OnStart() override;
  void OnCameraStep() override;

  // Set-up.
  void InitializeController();
  void ChooseLevel();
  void SetUpLevel();
  void BeginLevel();
  void BeginSurvival();
  static void PlaceItems(const LevelData& level);
  bool HasLevel() const { return currentLevel >= 1 && currentLevel <= std::ssize(Levels); }
  // An empty level when there is none.
  const LevelData& Level() const;
  // The survival level in its mode, and otherwise Level.
  const LevelData& PlayedLevel() const;

  // Players.
  void PutPlayersAside();
  void PlacePlayers();
  void PlaceSecondaryPlayers(const LevelData& level);
  bool HasPlayer(int number) const { return number >= 1 && number <= std::ssize(Players); }
  bool RequirePlayer(int number) const;

  // Objectives.
  void CountObjectives();
  void CompleteObjective();
  void MoveToNextObjective();
  void ShowBrief(const LevelData& level);

  // Timer.
  void StartTimer();
  void ShowTime(int shownMinutes, int shownSeconds);

  // Ending.
  void End(Outcome outcome);
  Routine LevelStatusVerified();

  // Rewards.
  void GiveRewardsCoins();

  // Pausing.
  void SetPauseTimeScale();
  void SetDefaultTimeScale();
  void ReturnToPlay(const Ref<SceneObject>& screen);

  // Leaving. False when that has begun already.
  bool BeginLeaving();

  Outcome _outcome = Outcome::Open;
  // Once the end's panels are up, the game stands still behind them.
  bool _hasSettledEnd = false;
  bool _keepsPauseTimeScale = false;
  bool _hasPaidDoubleReward = false;
};

}  // namespace Kerbside
