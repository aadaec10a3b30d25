#pragma once

#include <string>

#include "mediation/core/facade_part.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside {

// Greets the player with an app-open ad while the splash screen is still up. The network's first
// requests and the remaining networks wait until that has worked out one way or the other.
class StartupAppOpen : public FacadePart {
 public:
  static constexpr float StartupAppOpenLoadWindowSeconds = 15;  // real time

  using FacadePart::FacadePart;

  void BeginYodo1StartupAppOpen(const Ref<IAdNetwork>& yodoNetwork);
  // The splash screen has passed.
  void OnSceneChanged();

 private:
  enum class LateShow { Allowed, Suppressed };

  Routine LoadWatchdog(Ref<IAdNetwork> yodoNetwork);
  void OnYodo1AppOpenLoadSuccess();
  void OnYodo1AppOpenLoadFailed(PlacementNames, const std::string& message);
  void OnYodo1AppOpenClosed();
  void StopListeningForTheEnd();
  void CompleteYodo1StartupAppOpenFlow(const Ref<IAdNetwork>& yodoNetwork, LateShow lateShow);

  bool _startupAppOpenLoadGateActive = false;
  bool _startupAppOpenFlowCompleted = false;
  // The one chance is used up, by the show or by whatever ruled it out.
  bool _appOpenShownAtfirstStart = false;
  RoutineHandle _startupAppOpenLoadWatchdog;
};

}  // namespace Kerbside
