#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "mediation/namespace.h"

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
  // Both end the watch. The first stops and silences the game, and the second lets it go on.
  void PauseForFullscreenAd();
  void StandDown();

 private:
  static void ResumeAfterFullscreenAd();
  Routine FullscreenOpenCallbackWatchdog(std::function<void()> onTimeout);

  Component& _adapter;
  RoutineHandle _fullscreenOpenCallbackWatchdog;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
