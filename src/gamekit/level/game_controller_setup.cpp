/*
 * Brings a level from scene load to play. OnCreate triggers the set-up through GameManager's
 * event; InitializeController then resets what the last level left behind, picks level and player,
 * places the characters and begins the level for the current mode. The steps depend on each other
 * through currentLevel and currentPlayer, so their order matters.
 */
#include "engine/audio/listener.h"
#include "engine/core/screen.h"
#include "gamekit/audio/kit_audio.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/save/save_data.h"
#include "gamekit/settings/trn_settings.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/zelvora.h"
#include "shared/time_scale_arbiter.h"

namespace Kerbside {

void TRN_GameController::OnCreate() {
  // Subscribed before InitializeGame, which raises this event; the other way round the set-up
  // would not run.
  GameManager::Instance().OnGameInitialized.Add(this, &TRN_GameController::InitializeController);
  GameManager::Instance().InitializeGame();
  if (const Ref<IInGameAds> inGameAds = Zelvora::Instance()->Gadsme) {
    inGameAds->Initialize(Main_cam);
    inGameAds->ShowAudioContinuous();
  }
}

void TRN_GameController::OnStart() {
  // As a rule the loading screen has just begun the game's music.
  WithAudio([](TRN_SFXController& audio) {
    if (!audio.IsMusicPlaying()) audio.PlayMusicLoop(SoundType::MenusMusic);
  });
  Screen::SetTargetFrameRate(60);
  ZelvoraEvents::OnAdBreakClosed.Add(this, &TRN_GameController::OpenRemoveAdsPanal);
  Zelvora::Instance()->StartAdBreak();
}

void TRN_GameController::InitializeController() {
  GameManager& manager = GameManager::Instance();
  // Removed at once, so that another InitializeGame does not set this level up again.
  manager.OnGameInitialized.Remove(this, &TRN_GameController::InitializeController);
  manager.InitializeGC();

  SetDefaultTimeScale();
  // Clears a loss from the level before. PauseTimer and ResumeTimer would not, and
  // CheckLevelStatus would take the first report as a defeat.
  manager.CurrentGameState = GameState::None;
  CurrentScene = Scenes::GamePlay;
  PlayableLevels = TRNSettings::GetPlayableLevels();
  Listener::SetPaused(TimeScaleArbiter::IsMuted());
  Hide(Interface.PauseScreen);
  Hide(Interface.LevelBrief);

  // ChooseLevel sets the level and player that PlacePlayers reads, and the characters are put
  // aside in between so that just the chosen one gets its controls back.
  ChooseLevel();
  PutPlayersAside();
  PlacePlayers();

  if (manager.SessionStartScene == Scenes::GamePlay) manager.CurrentGameMode = ModeType;
  // SandboxMode takes neither branch, so it gets no objectives and no timer.
  if (manager.CurrentGameMode == GameMode::SurvivalMode) {
    BeginSurvival();
  } else if (manager.CurrentGameMode == GameMode::LevelMode && HasLevel()) {
    SetUpLevel();
    BeginLevel();
  }
}

void TRN_GameController::ChooseLevel() {
  DebugStartPlayer = false;
  if (Levels.empty()) return Log::Error("You have not defined any levels in the editor!");
  for (const LevelData& level : Levels) Hide(level.LevelObject);
  Hide(SurvivalLevel.LevelObject);

  GameManager& manager = GameManager::Instance();
  // A game started in this scene plays StartLevel; otherwise the level comes from GameManager.
  currentLevel = manager.SessionStartScene == Scenes::GamePlay ? StartLevel : manager.CurrentLevel;
  if (!HasLevel()) {
    return Log::Error(Format("Level->{0} has not been defined in the inspector !", currentLevel));
  }
  // The choice made on the selection screen counts just when the session came from there.
  // Otherwise a PlayerIndex of 0 gives player 1.
  currentPlayer = manager.SessionStartScene == Scenes::PlayerSelection
                      ? manager.CurrentPlayer
                      : Level().PrimaryPlayer.PlayerIndex + 1;
  // Written back because LoadNextLevel counts on from the manager's value, which a start in this
  // scene has not set.
  StartLevel = manager.CurrentLevel = currentLevel;
  StartPlayer = currentPlayer;
}

// Faults in the description are logged and the level begins all the same.
void TRN_GameController::SetUpLevel() {
  const LevelData& level = Level();
  if (level.Objectives.empty()) Log::Error("No Objectives have been defined in the inspector !");
  int number = 0;
  for (const ObjectivesInfo& objective : level.Objectives) {
    ++number;
    Hide(objective.ObjectiveMarker);
    if (!objective.Instruction.empty()) continue;
    Log::Warning(
        Format("Please write insctruction for Level->{0} Objective->{1} in the inspector !",
               currentLevel, number));
  }
  PlaceItems(level);
  if (level.EnableRewards && level.LevelRewards.empty()) {
    Log::Error("No Rewards have been defined in the inspector !");
  }
}

void TRN_GameController::BeginLevel() {
  Show(Level().LevelObject);
  CountObjectives();
  StartTimer();
  // Comes last, since the first objective may open the brief, which pauses the game.
  if (TotalObjectives > 0) ActivateObjective();
}

void TRN_GameController::BeginSurvival() {
  // Keeps CheckLevelStatus from showing a reason panel after a loss.
  EnableReason = false;
  if (Interface.ObjectiveText) Hide(Interface.ObjectiveText->Object().Parent());
  CountObjectives();
  StartTimer();

  for (const LevelData& level : Levels) Destroy(level.LevelObject);
  Show(SurvivalLevel.LevelObject);
  PlaceItems(SurvivalLevel);
  // All markers are hidden before ActivateObjective shows the first.
  for (const ObjectivesInfo& objective : SurvivalLevel.Objectives) Hide(objective.ObjectiveMarker);
  if (TotalObjectives > 0) ActivateObjective();
  // ObjectiveInstruction leaves the brief out in this mode, so it is opened here.
  if (EnableSurvivalBriefing) ShowBrief(SurvivalLevel);
}

void TRN_GameController::PlaceItems(const LevelData& level) {
  for (const ItemSpawner& spawner : level.Items)
    SetObjectPosition(spawner.Item, spawner.SpawnPoint);
}

const LevelData& TRN_GameController::Level() const {
  // Callers can read its flags and lists without a check of their own, and being static it
  // outlives the reference. Level 1 is Levels[0].
  static const LevelData none;
  return HasLevel() ? Levels[currentLevel - 1] : none;
}

const LevelData& TRN_GameController::PlayedLevel() const {
  // Unlike IsSurvivalMode, this does not count SandboxMode as survival.
  return GameManager::Instance().CurrentGameMode == GameMode::SurvivalMode ? SurvivalLevel
                                                                           : Level();
}

bool TRN_GameController::IsSurvivalMode() const {
  return GameManager::Instance().CurrentGameMode != GameMode::LevelMode;
}

void TRN_GameController::UpdateCash() {
  Write(Interface.CashText, std::to_string(SaveData::Instance().Cash));
}

void TRN_GameController::ButtonPressedSFX() { PlayButtonSound(); }

void TRN_GameController::OpenRemoveAdsPanal() { Show(RemoveAdsPanal); }

void TRN_GameController::CloseRemoveAds() { Hide(RemoveAdsPanal); }

}  // namespace Kerbside
