/*
 * Turns reports about the running level into its end. CheckLevelStatus reads the play state and
 * the objective count from GameManager, which must be up to date before the call. End fixes the
 * outcome and starts a coroutine that brings up the panels and the ad in turn.
 */
#include "gamekit/audio/kit_audio.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/optional_widgets.h"
#include "mediation/zelvora.h"

namespace Kerbside {

void TRN_GameController::CheckLevelStatus(int reasonIndex) {
  if (HasEnded()) return;
  const GameManager& manager = GameManager::Instance();
  if (manager.CurrentGameState == GameState::GameLoose) {
    if (EnableReason) SetGameOverReason(reasonIndex);
    return End(Outcome::Lost);
  }

  CompleteObjective();  // whose listeners may end the level
  // A win made by a listener does not return here. With two objectives, if the first one's
  // listener reports the second, the inner call shows the second marker and wins; this outer call
  // then hides that marker, and HasEnded keeps it from ending the level again.
  if (_outcome == Outcome::Lost || manager.Objectives < 0) return;
  MoveToNextObjective();
  if (manager.Objectives == 0 && !HasEnded()) End(Outcome::Won);
}

void TRN_GameController::End(Outcome outcome) {
  // Set before anything else, so that a report arriving during the steps below finds the level
  // ended.
  _outcome = outcome;
  if (outcome == Outcome::Won && Level().EnableRewards) GiveRewards();
  WithAudio(&TRN_SFXController::StopMusicLoop);
  PlayEffect(outcome == Outcome::Won ? SoundType::LevelComplete : SoundType::LevelFailed);
  Run(LevelStatusVerified());
}

void TRN_GameController::SetGameOverReason(int reasonIndex) {
  if (reasonIndex < 0 || reasonIndex >= std::ssize(Reasons)) {
    return Log::Error(Format("Game over reason for index {0} does not exist !", reasonIndex));
  }
  if (Interface.ReasonIcon) Interface.ReasonIcon->Shows = Reasons[reasonIndex].Icon;
  Write(Interface.ReasonText, Reasons[reasonIndex].Reason);
  Show(Interface.ReasonPanel);
}

Routine TRN_GameController::LevelStatusVerified() {
  CancelCalls();
  const bool isLost = _outcome == Outcome::Lost;
  const float delay = isLost ? GameLooseDelay : GameWinDelay;
  co_await WaitSeconds(delay);
  if (isLost) {
    Show(Interface.LevelFailed);
  } else {
    Show(currentLevel == PlayableLevels ? Interface.GameComplete : Interface.LevelComplete);
  }

  co_await WaitSeconds(1);
  Zelvora::Instance()->ShowAd(AdType::Interstitial,
                              isLost ? LevelFailedPlacement : LevelWinPlacement);
  Zelvora::Instance()->StopAdBreak();

  const GameMode mode = GameManager::Instance().CurrentGameMode;
  if (mode == GameMode::LevelMode) {
    SetShown(Interface.RewardsPanel, Level().EnableRewards && !isLost);
  } else if (mode == GameMode::SurvivalMode) {
    // The panel that goes, first: what it undoes as it goes must not undo what the other does.
    Hide(Interface.LevelComplete);
    Show(Interface.GameComplete);
    co_await WaitSeconds(1);
    SetShown(Interface.RewardsPanel, SurvivalLevel.EnableRewards);
  }
  co_await WaitSeconds(0.5);
  // This comes after the last wait, because the waits run in scaled time and would not finish at a
  // pause scale of 0.
  SetPauseTimeScale();
  _hasSettledEnd = true;
}

}  // namespace Kerbside
