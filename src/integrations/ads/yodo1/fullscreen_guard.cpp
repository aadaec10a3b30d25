#include "integrations/ads/yodo1/fullscreen_guard.h"

#include "shared/time_scale_arbiter.h"

namespace Kerbside::QuorvikGames::Zelvora {

void FullscreenGuard::StartFullscreenOpenCallbackWatchdog(std::function<void()> onTimeout) {
  _fullscreenOpenCallbackWatchdog.Stop();
  _fullscreenOpenCallbackWatchdog =
      _adapter.Run(FullscreenOpenCallbackWatchdog(std::move(onTimeout)));
}

Routine FullscreenGuard::FullscreenOpenCallbackWatchdog(std::function<void()> onTimeout) {
  co_await WaitRealSeconds(FullscreenOpenCallbackTimeoutSeconds);
  ResumeAfterFullscreenAd();
  onTimeout();
}

void FullscreenGuard::PauseForFullscreenAd() {
  _fullscreenOpenCallbackWatchdog.Stop();
  TimeScaleArbiter::Acquire(FullscreenAdTimeScaleKey, 0);
  TimeScaleArbiter::MuteAudio(FullscreenAdTimeScaleKey);
}

void FullscreenGuard::StandDown() {
  _fullscreenOpenCallbackWatchdog.Stop();
  ResumeAfterFullscreenAd();
}

void FullscreenGuard::ResumeAfterFullscreenAd() {
  TimeScaleArbiter::Release(FullscreenAdTimeScaleKey);
  TimeScaleArbiter::UnmuteAudio(FullscreenAdTimeScaleKey);
}

}  // namespace Kerbside::QuorvikGames::Zelvora
