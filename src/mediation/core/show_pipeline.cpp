/*
 * Carries a show from request to end, first as a coroutine and then through network callbacks.
 * ShowAd creates a Show that the routine and the callback share, Select and Reserve fill it in or
 * return a refusal, and HandOver passes it to the network. From then on OnAdapterEvent drives it:
 * OnShown takes the pauses and holds, and OnEnded gives them back and asks for the next ad. Things
 * may change during a wait, so intent, policy and readiness are checked again after the delay, and
 * the reservation comes last, with no wait between it and the hand-over.
 */
#include "mediation/core/show_pipeline.h"

#include "mediation/core/mediation_core.h"

namespace Kerbside {

using Stage = AdShowDiagnosticStage;

void ShowPipeline::Show::Raise(AdEventType eventType, const std::string& message) const {
  ZelvoraEvents::RaiseAdEvent(Type, Placement, eventType, message);
}

void ShowPipeline::Show::Report(Stage stage, const std::string& message) const {
  // Network is null until Select has run, so the Requested stage is reported without one.
  const auto network = Network ? std::optional(Network->Network()) : std::nullopt;
  ReportShowStage({OperationId, network, Type, Placement, stage, message});
}

void ShowPipeline::ShowAd(AdType adType, PlacementNames placementName) {
  const auto show = std::make_shared<Show>(NewOperationId(), adType, placementName);
  show->Report(Stage::Requested);
  // The new intent replaces the type's earlier one. Of two calls for the same type in one frame,
  // the first finds its generation outdated at the end of the frame and is refused as superseded.
  Run(ShowAdDelayed(show, _core.Intents.BeginShowIntent(adType)));
}

Routine ShowPipeline::ShowAdDelayed(std::shared_ptr<Show> show, int intentGeneration) {
  // Select may change show->Type to the secondary slot, while the intent stays filed under the
  // type that was asked for. This copy keeps isWanted looking under the right key.
  const AdType intentType = show->Type;
  // Taken before the first wait, so that a privacy change during either wait makes CanStillServeAd
  // refuse the show.
  const int privacyRevision = _core.Privacy.Revision();
  const auto isWanted = [&] {
    return _core.Intents.IsCurrentShowIntent(intentType, intentGeneration);
  };

  co_await WaitEndOfFrame();
  const ShowRefusal* refusal = isWanted() ? Select(*show) : &ShowRefusals::Superseded;
  if (refusal) co_return Refuse(*show, *refusal);

  // The type is the chosen slot by now. Other types get a delay of 0 but still pass through the
  // second check.
  const float delay = IsInterstitialAdType(show->Type) ? InterstitialDelaySeconds : 0;
  co_await WaitRealSeconds(delay);
  const bool isUnchanged =
      isWanted() && _core.Policy.CanStillServeAd(show->Type, show->Placement, privacyRevision);
  refusal = isUnchanged ? Reserve(*show) : &ShowRefusals::ChangedDuringDelay;
  if (refusal) co_return Refuse(*show, *refusal);

  HandOver(show);
}

// The interstitial slot is chosen before the policy and readiness checks, because both must judge
// the type that will really be shown. The order also decides which refusal is reported when
// several apply.
const ShowRefusal* ShowPipeline::Select(Show& show) const {
  show.Placement = ResolveShowPlacement(show.Type, show.Placement);
  show.Network = _core.Registry.GetNetworkForAdType(show.Type);

  if (IsInterstitialAdType(show.Type)) {
    if (const ShowRefusal* refusal = ChooseInterstitialSlot(show)) return refusal;
  }
  if (!_core.Policy.CanServeAd(show.Type, show.Placement)) return &ShowRefusals::BlockedByPolicy;
  if (show.Type == AdType::AppOpen && _core.Background.ArePaused()) {
    ZVLog::Info("App Open ad not shown. Background ads are paused.");
    return &ShowRefusals::BackgroundAdsPaused;
  }
  return IsReady(show) ? nullptr : &ShowRefusals::Unavailable;
}

// A request for the primary slot may end in either slot, and show.Type is rewritten to match. A
// request for the secondary slot is left as it is, and Select then checks whether it is ready.
const ShowRefusal* ShowPipeline::ChooseInterstitialSlot(Show& show) const {
  const Ref<IPrimaryAdNetwork> primary = _core.Registry.Primary();
  if (primary && IsFullscreenAdShowing(*primary, show.Type)) {
    ZVLog::Warning("Interstitial already showing. Cannot show another.");
    return &ShowRefusals::InterstitialIsOpen;
  }
  if (show.Type == AdType::InterstitialSecondary) return nullptr;

  // Serves only to pick the log message below; TryChooseReadyInterstitial checks the cooldown
  // itself.
  const bool wasOnCooldown = _core.Registry.IsPrimaryInterstitialOnCooldown();
  const std::optional<AdType> slot = _core.Policy.TryChooseReadyInterstitial();
  if (!slot) {
    ZVLog::Warning("Both primary and secondary interstitials are unavailable.");
    return &ShowRefusals::NoInterstitialSlot;
  }
  show.Type = *slot;
  if (slot == AdType::Interstitial) return nullptr;

  if (wasOnCooldown) {
    ZVLog::Info(
        "Primary interstitial is on cooldown for {0} seconds. Switching to secondary interstitial.",
        ZVSettings::GetAdCooldownTime());
  } else {
    ZVLog::Info(
        "Primary interstitial is not available right now. Switching to secondary interstitial.");
  }
  return nullptr;
}

// A type that its network loads as part of showing need not be available beforehand, so it counts
// as ready.
bool ShowPipeline::IsReady(const Show& show) const {
  return _core.Registry.IsAdAvailable(show.Type) || show.LoadsOnShow();
}

// The reservation is the one step here that would have to be undone, so the checks that can fail
// without a trace come first. The generation is kept because releasing later needs it to prove
// that the reservation is still this show's.
const ShowRefusal* ShowPipeline::Reserve(Show& show) const {
  if (!IsReady(show)) return &ShowRefusals::ExpiredDuringDelay;
  if (!show.Network) return &ShowRefusals::NoNetwork;
  const std::optional<int> generation =
      _core.Reservations.TryReserveShow(show.Type, show.Placement);
  if (!generation) return &ShowRefusals::NotReserved;
  show.ReservationGeneration = *generation;
  return nullptr;
}

// Runs only for shows that hold no reservation, so there is nothing to release here.
void ShowPipeline::Refuse(const Show& show, const ShowRefusal& refusal) const {
  if (refusal.EventFormat) {
    show.Raise(AdEventType::AdFailedToShow, Format(refusal.EventFormat, show.Type, show.Placement));
  }
  if (refusal.HidesLoader) _core.Loader.HideAdLoaderUnlessAppOpenIsShowing();
  show.Report(refusal.Stage, refusal.StageMessage);
}

void ShowPipeline::HandOver(const std::shared_ptr<Show>& show) {
  const Networks network = show->Network->Network();
  ZVLog::Info("Showing {0} using {1} for placement {2}.", show->Type, network, show->Placement);
  // The adapter may drop this callback while it runs, so the show is held for that long.
  const auto onEvent = [this, show](AdEventType type, PlacementNames, const std::string& message) {
    const std::shared_ptr<Show> held = show;
    OnAdapterEvent(*held, type, message);
  };
  // Without this handler a throwing adapter would leave the reservation standing until its
  // timeout, which for a fullscreen type means 180 seconds in which other fullscreen shows are
  // refused. If the reservation has already ended, the release does nothing.
  try {
    show->Network->ShowAd(show->Type, show->Placement, {this, onEvent});
  } catch (...) {
    const std::string message = ExceptionMessage(std::current_exception());
    _core.Reservations.ReleaseShowReservation(show->Type, show->ReservationGeneration);
    show->Raise(AdEventType::AdFailedToShow,
                Format("{0} threw while showing {1}: {2}", network, show->Type, message));
    show->Report(Stage::Failed, message);
    RequestAgain(*show);
  }
}

// Shown, closed and failed change shared state and have their own methods. Other events are just
// passed on, and of those only a reward or a payment also gets a diagnostic stage.
void ShowPipeline::OnAdapterEvent(Show& show, AdEventType eventType, const std::string& message) {
  if (eventType == AdEventType::AdShown) return OnShown(show, message);
  if (eventType == AdEventType::AdClosed || eventType == AdEventType::AdFailedToShow) {
    return OnEnded(show, eventType, message);
  }
  show.Raise(eventType, message);
  if (eventType == AdEventType::AdRewarded) show.Report(Stage::Rewarded, message);
  if (eventType == AdEventType::AdPaid) show.Report(Stage::Paid, message);
}

void ShowPipeline::OnShown(Show& show, const std::string& message) {
  // A type that is not fullscreen gives its reservation back as soon as it is on screen; a
  // fullscreen one keeps it until OnEnded or the timeout.
  if (!IsFullscreenAdType(show.Type)) {
    _core.Reservations.ReleaseShowReservation(show.Type, show.ReservationGeneration);
  } else if (show.Type == AdType::AppOpen) {
    _core.Loader.ToggleAdLoader(true);
    HideBannerUntilAppOpenCloses();
  } else {
    // OnEnded hands this generation back to end the pause that belongs to this show.
    show.FullscreenPauseGeneration = _core.Background.SetPauseBackgroundAds(true);
  }
  // The hold ends with the reservation, so one taken for a show that was given up would never end.
  if (IsFullscreenAdType(show.Type) &&
      _core.Reservations.IsReservedBy(show.Type, show.ReservationGeneration)) {
    _core.Reservations.AcquireFullscreenHold();
  }
  show.Raise(AdEventType::AdShown, message);
  show.Report(Stage::Shown, message);
}

void ShowPipeline::OnEnded(Show& show, AdEventType eventType, const std::string& message) {
  // For a fullscreen show this also ends the hold on the game, before subscribers hear that the
  // show is over.
  _core.Reservations.ReleaseShowReservation(show.Type, show.ReservationGeneration);
  if (show.Type == AdType::AppOpen) _core.Loader.ToggleAdLoader(false);
  // The exchange empties the field, so a second end event for the same show does not resume twice.
  if (const auto generation = std::exchange(show.FullscreenPauseGeneration, std::nullopt)) {
    _core.Background.ResumeFullscreenBackgroundAds(*generation);
  }
  show.Raise(eventType, message);
  show.Report(eventType == AdEventType::AdClosed ? Stage::Closed : Stage::Failed, message);
  RequestAgain(show);
}

// Refills the slot that was used: after a secondary interstitial, Type is InterstitialSecondary
// and that slot is requested, 2 seconds later and from the same network. Types that load on show
// need no request ahead of time.
void ShowPipeline::RequestAgain(const Show& show) const {
  if (!ZVSettings::GetAutoRequestAds() || show.LoadsOnShow()) return;
  _core.Requests.Start({.Type = show.Type,
                        .Network = show.Network,
                        .Delay = ReRequestDelaySeconds,
                        .Placement = show.Placement});
}

void ShowPipeline::HideBannerUntilAppOpenCloses() {
  // A banner that was not showing is left alone, so it does not appear uninvited once the App Open
  // ad closes.
  if (_core.Registry.GetAdState(AdType::Banner) != AdState::Showing) return;
  _core.Removal.HideAd(AdType::Banner);
  ZelvoraEvents::OnAppOpenClosed.AddOnce(this, &ShowPipeline::OnAppOpenClosedBannerResume);
}

void ShowPipeline::OnAppOpenClosedBannerResume() {
  ZelvoraEvents::OnAppOpenClosed.Remove(this, &ShowPipeline::OnAppOpenClosedBannerResume);
  _core.Loader.ToggleAdLoader(false);
  // The banner comes back as an ordinary show, so it is refused if policy has come to forbid it in
  // the meantime.
  ShowAd(AdType::Banner, PlacementNames::Banner);
}

}  // namespace Kerbside
