/*
 * Counts a level's time down second by second and reports to GameManager when it runs out.
 * StartTimer loads LevelTime and starts the repeating GameTimer call; a level without a timer gets
 * its LevelTime but no ticks. Each tick lowers LevelTime and hands it to ShowTime, which splits
 * nothing itself and expects minutes and seconds.
 */
#include <algorithm>

#include "gamekit/audio/kit_audio.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/optional_widgets.h"

namespace Kerbside {
namespace {

constexpr int UrgentSeconds = 15;
constexpr Color UrgentInk{1, 0, 0, 1};

}  // namespace

void TRN_GameController::StartTimer() {
  const LevelData& level = PlayedLevel();
  LevelTime = level.TotalSeconds();
  SetShown(Interface.GameTimer, level.EnableTimer);
  if (!level.EnableTimer) return;
  ShowTime(level.Minutes, level.Seconds);
  CallEvery("GameTimer", 0, 1, [this] { GameTimer(); });
}

void TRN_GameController::GameTimer() {
  GameManager& manager = GameManager::Instance();
  // A pause only slows the game, and nobody should lose behind its screen.
  if (manager.CurrentGameState == GameState::GamePaused) return;

  const bool isRunning = manager.CurrentGameState != GameState::GameLoose && manager.Objectives > 0;
  // LevelTime may go one below 0 and stays there, so the test for exactly 0 further down holds for
  // a single tick: 1 becomes 0 and ends the time, the next tick makes it -1.
  if (isRunning && LevelTime >= 0) --LevelTime;
  const int left = std::max(LevelTime, 0);
  // 75 seconds left give 1 and 15, written as 01:15.
  ShowTime(left / 60, left % 60);

  if (isRunning && LevelTime == 0) {
    if (manager.CurrentGameMode == GameMode::SurvivalMode) manager.ObjectiveComplete();
    if (manager.CurrentGameMode == GameMode::LevelMode) manager.GameLoose(0);
  }
  if (LevelTime >= 1 && LevelTime <= UrgentSeconds) {
    if (Interface.TimerText) Interface.TimerText->Ink = UrgentInk;
    PlayEffect(SoundType::CountDown);
  }
}

void TRN_GameController::ShowTime(int shownMinutes, int shownSeconds) {
  minutes = shownMinutes;
  seconds = shownSeconds;
  currentTime = Format("{0:00}:{1:00}", minutes, seconds);
  Write(Interface.TimerText, currentTime);
}

}  // namespace Kerbside
