/*
 * Carries a fullscreen ad from request to close. Load attaches the handlers and starts the load,
 * Show arms the watchdog, and an open, refusal, close or timeout reports through the derived
 * class's hooks. The guard pauses the game between open and close. A close or a failed show leaves
 * NotLoaded, so another Load is needed before the ad counts as available.
 */
#include "integrations/ads/yodo1/fullscreen_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

void FullscreenUnit::Load(const AdLoadCallback& callbacks) {
  Destroy({});
  // Must follow Destroy, which leaves the states at Destroyed.
  SetStates(AdState::Loading);

  FullscreenAd& ad = ServiceAd();
  const Ref<Tracked> owner = _handlers.Renew();
  ad.OnLoaded.Add(owner, [this, callbacks] {
    SetStates(AdState::Loaded);
    callbacks(true, _voice.Say("[{0}] - {1} loaded successfully", _type));
  });
  ad.OnLoadFailed.Add(owner, [this, callbacks](const std::string& error) {
    SetStates(AdState::Failed);
    callbacks(false, _voice.Say("[{0}] - {1} failed to load: {2}", _type, error));
  });
  ad.OnOpened.Add(owner, [this] { OnOpened(); });
  ad.OnOpenFailed.Add(owner, [this](const std::string& error) { OnOpenFailed(error); });
  ad.OnClosed.Add(owner, [this] { OnClosed(); });
  ad.OnPaid.Add(owner, [this](const AdRevenue& revenue) { ReportRevenue(revenue); });
  // Lets a derived class add handlers under the same owner before the load can raise anything.
  Listen(owner);
  ad.Load();
}

bool FullscreenUnit::IsAvailable() const {
  // Both must agree: after Destroy the service may still hold a loaded ad that no longer counts
  // here.
  return _state == AdState::Loaded && ServiceAd().IsLoaded();
}

// The state comes first, since the service may fail the show inside the call.
void FullscreenUnit::Show(AdType adType, const ReportTarget& target) {
  BeginShow(adType, target);
  // Armed before the service is called, so an open or refusal raised inside that call finds a
  // watch to stop. Armed afterwards, it would run on and report a failure for a show already
  // settled.
  _guard.StartFullscreenOpenCallbackWatchdog([this, adType] { OnWatchdogFired(adType); });
  SetState(adType, AdState::Showing);
  ServiceAd().Show(EnumName(target.Placement));
}

void FullscreenUnit::Destroy(const AdInteractionCallback& callbacks) {
  _handlers.Drop();
  // Its close will not be heard now, so nothing else would ever let the game go on.
  if (_guard.IsOpen(_type)) _guard.StandDown();
  ForgetShows();
  SetStates(AdState::Destroyed);
  callbacks(AdEventType::AdDestroyed,
            _type == AdType::AppOpen ? PlacementNames::AppOpen : PlacementNames::MainMenu, "");
}

void FullscreenUnit::OnOpened() {
  // An open that comes after the timeout arrives here too, so the game still pauses under the ad
  // until it closes.
  _guard.PauseForFullscreenAd(_type);
  ReportShown(_voice.Say("[{0}] {1} shown", Subject()));
}

void FullscreenUnit::OnOpenFailed(const std::string& error) {
  _guard.GiveUp(_type);
  SetStates(AdState::NotLoaded);
  ReportFailure(_voice.Say("[{0}] {1} failed to show: {2}", Subject(), error));
}

void FullscreenUnit::OnClosed() {
  _guard.StandDown();
  // Settled before the report, since its callback may request a new load, whose Loading state
  // would otherwise be overwritten.
  SetStates(AdState::NotLoaded);
  ReportClosed(_voice.Say("[{0}] {1} closed", Subject()));
}

// The service is not told: it may still open the ad.
void FullscreenUnit::OnWatchdogFired(AdType adType) {
  _guard.GiveUp(_type);
  SetStates(AdState::NotLoaded);
  ReportFailure(_voice.Say(
      "[{0}] {1} did not receive an opened or failed-to-open callback within {2:0} seconds.",
      adType, FullscreenGuard::FullscreenOpenCallbackTimeoutSeconds));
}

}  // namespace Kerbside::QuorvikGames::Zelvora
