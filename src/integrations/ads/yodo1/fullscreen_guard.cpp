/*
 * Holds the game still under one key while a fullscreen ad is open, and runs a single timeout for
 * a show that gets no answer. _openAd records whose hold it is, which decides whether an ad that
 * fails may release it.
 */
#include "integrations/ads/yodo1/fullscreen_guard.h"

#include "shared/time_scale_arbiter.h"

namespace Kerbside::QuorvikGames::Zelvora {

void FullscreenGuard::StartFullscreenOpenCallbackWatchdog(std::function<void()> onTimeout) {
  _fullscreenOpenCallbackWatchdog.Stop();
  _fullscreenOpenCallbackWatchdog =
      _adapter.Run(FullscreenOpenCallbackWatchdog(std::move(onTimeout)));
}

Routine FullscreenGuard::FullscreenOpenCallbackWatchdog(std::function<void()> onTimeout) {
  // Real seconds pass even when the game's time scale is 0.
  co_await WaitRealSeconds(FullscreenOpenCallbackTimeoutSeconds);
  onTimeout();
}

void FullscreenGuard::PauseForFullscreenAd(AdType openAd) {
  _openAd = openAd;
  _fullscreenOpenCallbackWatchdog.Stop();
  TimeScaleArbiter::Acquire(FullscreenAdTimeScaleKey, 0);
  TimeScaleArbiter::MuteAudio(FullscreenAdTimeScaleKey);
}

void FullscreenGuard::StandDown() {
  _fullscreenOpenCallbackWatchdog.Stop();
  ResumeAfterFullscreenAd();
}

void FullscreenGuard::GiveUp(AdType adType) {
  _fullscreenOpenCallbackWatchdog.Stop();
  // While an Interstitial is open, giving up on AppOpen leaves the game paused; giving up on the
  // Interstitial itself resumes it.
  if (!_openAd || IsOpen(adType)) ResumeAfterFullscreenAd();
}

void FullscreenGuard::ResumeAfterFullscreenAd() {
  _openAd.reset();
  TimeScaleArbiter::Release(FullscreenAdTimeScaleKey);
  TimeScaleArbiter::UnmuteAudio(FullscreenAdTimeScaleKey);
}

}  // namespace Kerbside::QuorvikGames::Zelvora
