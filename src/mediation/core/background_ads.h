#pragma once

#include "mediation/ad_types.h"
#include "mediation/core/facade_part.h"

namespace Kerbside {

// The app-open ad that meets the player on each return to the game, and the two pauses that keep it
// away when it was another ad that took the player out. Times are real seconds.
class BackgroundAds : public FacadePart {
 public:
  static constexpr float ResumeDelaySeconds = 2;
  static constexpr float PauseBackgroundAdsWatchdogSeconds = 90;

  using FacadePart::FacadePart;

  static bool ShouldRefillForegroundAppOpen(bool autoRequestAds, AdState state, bool hasCachedAd) {
    return state != AdState::Showing && autoRequestAds && !hasCachedAd;
  }

  void OnApplicationPause(bool pauseStatus);
  bool IsApplicationPaused() const { return _applicationPaused; }

  bool ArePaused() const { return _manualBackgroundAdsPaused || _fullscreenBackgroundAdsPaused; }

  // The pause for an in-game ad that was clicked.
  void PauseBackgroundAds();
  void ResumeBackgroundAds();

  // The pause for the facade's own fullscreen ads. Returns the generation to resume with; a resume
  // counts only while that is the latest.
  int SetPauseBackgroundAds(bool paused);
  void ResumeFullscreenBackgroundAds(int generation);

 private:
  void ShowOrRefillForegroundAppOpen();
  Routine EndManualPause();
  Routine EndFullscreenPause(int generation);
  Routine Watchdog();

  bool _applicationPaused = false;
  bool _manualBackgroundAdsPaused = false;
  bool _fullscreenBackgroundAdsPaused = false;
  int _fullscreenPauseGeneration = 0;
  RoutineHandle _manualResume;
  RoutineHandle _fullscreenResume;
  RoutineHandle _watchdog;
};

}  // namespace Kerbside
