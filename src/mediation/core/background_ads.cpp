/*
 * Decides what happens to the app-open ad when the application leaves and returns, and keeps the
 * two pauses that hold it back. Going to the background cancels pending show intents. Coming back
 * shows a cached ad or requests one, provided startup is done and neither pause is set. Each pause
 * ends through a delayed routine, and the fullscreen one also has a watchdog.
 */
#include "mediation/core/background_ads.h"

#include "mediation/core/mediation_core.h"

namespace Kerbside {

void BackgroundAds::OnApplicationPause(bool pauseStatus) {
  _applicationPaused = pauseStatus;
  _core.Facade.GenericDesignEvent(pauseStatus ? "background" : "foreground");
  ZVLog::Info("App pause state changed to: {0} and pauseBackgroundAds [{1}]", pauseStatus,
              ArePaused());
  if (pauseStatus) {
    _core.Intents.InvalidateAllShowIntents();
  } else if (_core.Startup.IsInitialized() && !ArePaused()) {
    ShowOrRefillForegroundAppOpen();
  }
}

void BackgroundAds::ShowOrRefillForegroundAppOpen() {
  constexpr AdType Type = AdType::AppOpen;
  constexpr PlacementNames Placement = PlacementNames::AppOpen;
  if (!_core.Policy.CanServeAd(Type, Placement)) return;
  const Ref<IAdNetwork> network = _core.Registry.GetNetworkForAdType(Type);
  if (!network) return;

  const AdState state = network->GetAdState(Type);
  const bool hasCachedAd = _core.Registry.IsAdAvailable(Type);
  if (state != AdState::Showing && hasCachedAd) return _core.Shows.ShowAd(Type, Placement);
  if (!ShouldRefillForegroundAppOpen(ZVSettings::GetAutoRequestAds(), state, hasCachedAd)) return;
  // A load that already has a request running needs no second one. A Loading state without a
  // running request still goes on to start one.
  if (state == AdState::Loading && _core.Requests.IsRunning(*network, Type)) return;
  _core.Requests.Start({.Type = Type, .Network = network, .Placement = Placement});
}

void BackgroundAds::PauseBackgroundAds() {
  ZVLog::Info("Pause background ads routine");
  _manualBackgroundAdsPaused = true;
}

// Calling this again starts the delay over, so the pause ends two seconds after the latest call.
void BackgroundAds::ResumeBackgroundAds() { Restart(_manualResume, EndManualPause()); }

Routine BackgroundAds::EndManualPause() {
  co_await WaitRealSeconds(ResumeDelaySeconds);
  ZVLog::Info("Resume background ads routine");
  _manualBackgroundAdsPaused = false;
}

int BackgroundAds::SetPauseBackgroundAds(bool paused) {
  _fullscreenBackgroundAdsPaused = paused;
  if (paused) {
    // Each new pause outdates earlier resumes. If the first pause returned 1 and a second returned
    // 2, a resume with 1 finds 2 after its delay and leaves the pause in place.
    ++_fullscreenPauseGeneration;
    _fullscreenResume.Stop();
    Restart(_watchdog, Watchdog());
  } else {
    // A pause that ended normally must not be followed by the watchdog's warning.
    _watchdog.Stop();
  }
  return _fullscreenPauseGeneration;
}

void BackgroundAds::ResumeFullscreenBackgroundAds(int generation) {
  Restart(_fullscreenResume, EndFullscreenPause(generation));
}

Routine BackgroundAds::EndFullscreenPause(int generation) {
  co_await WaitRealSeconds(ResumeDelaySeconds);
  if (generation == _fullscreenPauseGeneration) SetPauseBackgroundAds(false);
}

Routine BackgroundAds::Watchdog() {
  co_await WaitRealSeconds(PauseBackgroundAdsWatchdogSeconds);
  ZVLog::Warning(
      "pauseBackgroundAds watchdog fired after {0}s — a close/fail event was likely lost. "
      "Force-clearing so background ads resume.",
      PauseBackgroundAdsWatchdogSeconds);
  // Clears the flag directly, because SetPauseBackgroundAds would stop _watchdog, the routine that
  // is running here. The generation stays as it was.
  _fullscreenBackgroundAdsPaused = false;
}

}  // namespace Kerbside
