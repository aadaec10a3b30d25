/*
 * Runs the single App Open show tried at a cold start and holds back the rest of startup until it
 * is settled. After the request goes out, a load, a failure, a close, the watchdog or a scene
 * change moves the flow on. These paths lead to CompleteYodo1StartupAppOpenFlow, where a flag lets
 * just the first caller through.
 */
#include "mediation/core/startup_app_open.h"

#include "mediation/core/mediation_core.h"

namespace Kerbside {

void StartupAppOpen::BeginYodo1StartupAppOpen(const Ref<IAdNetwork>& yodoNetwork) {
  _startupAppOpenLoadGateActive = true;

  ZVLog::Info("Requesting App Open ad for app startup (Yodo1)");
  // The listeners and the watchdog are in place before the request is made, so an answer that
  // comes at once is not missed.
  ZelvoraEvents::OnAppOpenLoadSuccess.AddOnce(this, &StartupAppOpen::OnYodo1AppOpenLoadSuccess);
  ZelvoraEvents::OnAppOpenLoadFailed.AddOnce(this, &StartupAppOpen::OnYodo1AppOpenLoadFailed);
  Restart(_startupAppOpenLoadWatchdog, LoadWatchdog(yodoNetwork));
  _core.Requests.Start({.Type = AdType::AppOpen, .Network = yodoNetwork});
}

Routine StartupAppOpen::LoadWatchdog(Ref<IAdNetwork> yodoNetwork) {
  co_await WaitRealSeconds(StartupAppOpenLoadWindowSeconds);
  ZVLog::Warning(
      "Yodo1 startup App Open did not load within {0:0}s. "
      "Skipping the cold-start show and initializing remaining ad types.",
      StartupAppOpenLoadWindowSeconds);
  CompleteYodo1StartupAppOpenFlow(yodoNetwork, LateShow::Suppressed);
}

void StartupAppOpen::OnSceneChanged() {
  // Uses up the chance even when no load is pending, so an ad that loads afterwards is not shown
  // over the game. If the show has already begun, the scene change is ignored.
  if (std::exchange(_appOpenShownAtfirstStart, true)) return;
  ZVLog::Info("First App Open ad disabled due to scene change event.");
  if (_startupAppOpenLoadGateActive) {
    CompleteYodo1StartupAppOpenFlow(_core.Registry.FindInitializedPrimary(), LateShow::Suppressed);
  }
}

void StartupAppOpen::OnYodo1AppOpenLoadSuccess() {
  ZelvoraEvents::OnAppOpenLoadSuccess.Remove(this, &StartupAppOpen::OnYodo1AppOpenLoadSuccess);
  // A completion with LateShow::Allowed leaves this listener subscribed, so a load that succeeds
  // after an earlier failure can still arrive here. It must not start a startup show then.
  if (_startupAppOpenFlowCompleted) return;

  const Ref<IAdNetwork> network = _core.Registry.FindInitializedPrimary();
  if (!network) {
    ZVLog::Warning(
        "Yodo1 network not found in initialized networks during OnYodo1AppOpenLoadSuccess.");
    _core.NetworkStart.StartRemainingNetworks();
    return _core.Startup.MarkInitialized();
  }
  if (_appOpenShownAtfirstStart) {
    ZVLog::Info("Unable to show App Open ad because splash scene passed.");
    return CompleteYodo1StartupAppOpenFlow(network, LateShow::Suppressed);
  }
  if (_core.Background.ArePaused()) {
    ZVLog::Info(
        "Startup App Open was loaded but cannot be shown. Initializing remaining networks.");
    return CompleteYodo1StartupAppOpenFlow(network, LateShow::Suppressed);
  }

  // From here on the end of the show completes the flow. A watchdog left running could complete it
  // while the ad is still on screen.
  _startupAppOpenLoadWatchdog.Stop();
  _startupAppOpenLoadGateActive = false;
  _appOpenShownAtfirstStart = true;
  ZVLog::Info("Showing App Open ad for app startup (Yodo1)");
  ZelvoraEvents::OnAppOpenClosed.AddOnce(this, &StartupAppOpen::OnYodo1AppOpenClosed);
  // A failed show is handled just like a failed load: both let the rest of startup go on.
  ZelvoraEvents::OnAppOpenShowFailed.AddOnce(this, &StartupAppOpen::OnYodo1AppOpenLoadFailed);
  _core.Shows.ShowAd(AdType::AppOpen, PlacementNames::AppOpen);
}

void StartupAppOpen::OnYodo1AppOpenLoadFailed(PlacementNames, const std::string& message) {
  StopListeningForTheEnd();
  ZVLog::Warning(
      "Yodo1 first App Open ad failed to load/show. Proceeding with remaining ad requests | " +
      message);
  CompleteYodo1StartupAppOpenFlow(_core.Registry.FindInitializedPrimary(), LateShow::Allowed);
}

void StartupAppOpen::OnYodo1AppOpenClosed() {
  ZelvoraEvents::OnAppOpenClosed.Remove(this, &StartupAppOpen::OnYodo1AppOpenClosed);
  const Ref<IAdNetwork> network = _core.Registry.FindInitializedPrimary();
  if (!network) {
    ZVLog::Warning("Yodo1 network not found in initialized networks during OnYodo1AppOpenClosed.");
  }
  // A null network is passed on as well, because the remaining networks must start either way.
  CompleteYodo1StartupAppOpenFlow(network, LateShow::Allowed);
}

void StartupAppOpen::StopListeningForTheEnd() {
  ZelvoraEvents::OnAppOpenLoadFailed.Remove(this, &StartupAppOpen::OnYodo1AppOpenLoadFailed);
  ZelvoraEvents::OnAppOpenShowFailed.Remove(this, &StartupAppOpen::OnYodo1AppOpenLoadFailed);
  ZelvoraEvents::OnAppOpenClosed.Remove(this, &StartupAppOpen::OnYodo1AppOpenClosed);
}

// Releases everything that waited for the startup ad. Suppressed is for the cases in which the ad
// came too late or may not be shown, and it also removes the listeners so that a later load goes
// unnoticed here. Allowed is for a show that closed or an attempt that failed.
void StartupAppOpen::CompleteYodo1StartupAppOpenFlow(const Ref<IAdNetwork>& yodoNetwork,
                                                     LateShow lateShow) {
  if (std::exchange(_startupAppOpenFlowCompleted, true)) return;
  _startupAppOpenLoadGateActive = false;
  _startupAppOpenLoadWatchdog.Stop();
  if (lateShow == LateShow::Suppressed) {
    _appOpenShownAtfirstStart = true;
    ZelvoraEvents::OnAppOpenLoadSuccess.Remove(this, &StartupAppOpen::OnYodo1AppOpenLoadSuccess);
    StopListeningForTheEnd();
  }
  // Without a network its first requests are skipped, but startup still finishes.
  if (yodoNetwork) _core.FirstAds.RequestAdsOnInitialize(yodoNetwork);
  _core.NetworkStart.StartRemainingNetworks();
  _core.Startup.MarkInitialized();
}

}  // namespace Kerbside
