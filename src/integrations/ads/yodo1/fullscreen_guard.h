#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "mediation/ad_types.h"

namespace Kerbside::QuorvikGames::Zelvora {

// What the adapter's three fullscreen ads share: its hold on the game while one is open, and the
// watchdog for one that the service neither opens nor refuses. The hold does not nest.
class FullscreenGuard {
 public:
  static constexpr float FullscreenOpenCallbackTimeoutSeconds = 45;  // real time
  static constexpr const char* FullscreenAdTimeScaleKey = "ZV.Yodo1.FullscreenAd";

  explicit FullscreenGuard(Component& adapter) : _adapter(adapter) {}

  // In place of any earlier watch.
  void StartFullscreenOpenCallbackWatchdog(std::function<void()> onTimeout);
  // These three end the watch. The first stops and silences the game, and the second lets it go on.
  void PauseForFullscreenAd(AdType openAd);
  void StandDown();
  // For an ad that is not going to open: the game goes on, unless another one is open.
  void GiveUp(AdType adType);

  bool IsOpen(AdType adType) const { return _openAd == adType; }

 private:
  void ResumeAfterFullscreenAd();
  Routine FullscreenOpenCallbackWatchdog(std::function<void()> onTimeout);

  Component& _adapter;
  std::optional<AdType> _openAd;
  RoutineHandle _fullscreenOpenCallbackWatchdog;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
