#include "gamekit/audio/kit_audio.h"
#include "gamekit/game_time_scale.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/settings/trn_settings.h"
#include "mediation/zelvora.h"

namespace Kerbside {

void TRN_GameController::PauseGame() {
  ButtonPressedSFX();
  Zelvora::Instance()->ShowAd(AdType::Interstitial, PausePlacement);
  Zelvora::Instance()->PauseAdBreak();
  GameManager::Instance().PauseTimer();
  Show(Interface.PauseScreen);
  WithAudio(&TRN_SFXController::PauseMusicLoop);
  SetPauseTimeScale();
}

void TRN_GameController::ResumeGame() { ReturnToPlay(Interface.PauseScreen); }

void TRN_GameController::OpenSettings() {
  ButtonPressedSFX();
  GameManager::Instance().PauseTimer();
  Show(Interface.SettingsScreen);
  Zelvora::Instance()->ShowAd(AdType::Interstitial, LevelWinPlacement);
  Zelvora::Instance()->PauseAdBreak();
  WithAudio(&TRN_SFXController::PauseMusicLoop);
  SetPauseTimeScale();
}

void TRN_GameController::CloseSettings() { ReturnToPlay(Interface.SettingsScreen); }

// A level that ended behind the screen keeps its end: neither its timer nor its music nor the ad
// break comes back, and once its panels are up, neither does play.
void TRN_GameController::ReturnToPlay(const Ref<SceneObject>& screen) {
  if (HasEnded()) {
    ButtonPressedSFX();
    Hide(screen);
    return _hasSettledEnd ? SetPauseTimeScale() : SetDefaultTimeScale();
  }
  SetDefaultTimeScale();
  ButtonPressedSFX();
  GameManager::Instance().ResumeTimer();
  WithAudio(&TRN_SFXController::ResumMusicLoop);
  Hide(screen);
  Zelvora::Instance()->ResumeAdBreak();
}

void TRN_GameController::SetPauseTimeScale() {
  _keepsPauseTimeScale = true;
  SetTimeScaleUnlessHeld(TRNSettings::GetPauseTimeScale());
}

void TRN_GameController::SetDefaultTimeScale() {
  _keepsPauseTimeScale = false;
  SetTimeScaleUnlessHeld(TRNSettings::GetDefaultTimeScale());
}

// The close of an ad sets the time scale to 1, knowing nothing of the pause. This step comes after
// the frame's input and routines, so no frame is played at that scale.
void TRN_GameController::OnCameraStep() {
  if (_keepsPauseTimeScale) SetPauseTimeScale();
}

}  // namespace Kerbside
