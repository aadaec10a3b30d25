/*
 * Discards ads obtained under old privacy signals and queues a reload for each.
 * InvalidateCachedAdsForPrivacyChange fills the queue, and TryResumePrivacyReloads works through
 * it while the form is closed and advertising is allowed. Resume starts a request through the
 * pipeline or waits for one already running, and OnReloaded removes the entry and shows the ad if
 * it had been visible. An answer from an older privacy revision leaves its entry queued for
 * another try.
 */
#include "mediation/core/privacy_reloads.h"

#include <algorithm>
#include <ranges>

#include "mediation/core/ad_load.h"
#include "mediation/core/mediation_core.h"

namespace Kerbside {
namespace {

bool HoldsAnAd(AdState state) {
  return state == AdState::Loaded || state == AdState::Showing || state == AdState::Hidden;
}

}  // namespace

void PrivacyReloads::InvalidateCachedAdsForPrivacyChange() {
  for (const Ref<IAdNetwork>& network : _core.Registry.Initialized()) {
    for (const AdType adType : network->SupportedAdTypes()) {
      if (IsFullscreenAdShowing(*network, adType)) continue;
      const AdState state = network->GetAdState(adType);
      // A running request counts even if the adapter does not report Loading, since its ad would
      // also come from the old signals.
      const bool isOnItsWay =
          state == AdState::Loading || _core.Requests.IsRunning(*network, adType);
      if (!isOnItsWay && !HoldsAnAd(state)) continue;
      // Caught for each ad, so that one adapter's failure does not keep the remaining ads from
      // being discarded.
      try {
        Discard(network, adType, state);
      } catch (...) {
        const std::string exception = DescribeException(std::current_exception());
        ZVLog::Error("Failed to discard {0} from {1} after privacy change: {2}", adType,
                     network->Network(), exception);
      }
    }
  }
}

void PrivacyReloads::Discard(const Ref<IAdNetwork>& network, AdType adType, AdState state) {
  _core.Intents.InvalidateShowIntent(adType);
  network->DestroyAd(adType, {});
  if (state == AdState::Loading) AdLoad::TryRecoverTimedOutLoad(*network, adType);

  const PlacementNames placement = ResolveRequestPlacement(adType, PlacementNames::Default);
  // The state was read before DestroyAd, so it still tells whether there was an ad to lose. A load
  // that was only under way raises no AdDestroyed.
  if (HoldsAnAd(state)) {
    ZelvoraEvents::RaiseAdEvent(adType, placement, AdEventType::AdDestroyed,
                                Format("{0} discarded after privacy signals changed.", adType));
  }
  // A banner hidden by the form is no longer Showing, so the record made when the form opened is
  // needed to bring it back.
  QueuePrivacyReload(
      network, adType, placement,
      state == AdState::Showing || _core.HiddenViews.WasVisibleBeforePrivacyUi(adType));
}

void PrivacyReloads::QueuePrivacyReload(const Ref<IAdNetwork>& network, AdType adType,
                                        PlacementNames placement, bool restoreVisible) {
  if (adType == AdType::InterstitialSecondary && IsPrimary(*network)) return;
  for (const Entry& entry : _pendingPrivacyReloads) {
    if (entry->Network != network || entry->AdType != adType) continue;
    // Once true it stays true: a second discard, made while the view is hidden, does not cancel
    // the return owed from the first.
    entry->RestoreVisible |= restoreVisible;
    return;
  }
  _pendingPrivacyReloads.push_back(
      std::make_shared<PrivacyReload>(network, adType, placement, restoreVisible));
}

void PrivacyReloads::TryResumePrivacyReloads() {
  if (_core.Privacy.IsFormVisible() || !_core.Privacy.AllowsAdvertising()) return;
  // Resume may erase entries from the queue, so a copy is walked. Entries A, B, C are resumed as
  // C, B, A.
  const std::vector<Entry> entries = _pendingPrivacyReloads;
  for (const Entry& entry : entries | std::views::reverse) Resume(entry);
}

void PrivacyReloads::Resume(const Entry& entry) {
  const Ref<IAdNetwork> network = entry->Network;
  const AdType adType = entry->AdType;
  const PlacementNames placement = entry->Placement;
  if (!_core.Registry.IsInitialized(network) || !_core.Policy.CanServeAd(adType, placement)) {
    std::erase(_pendingPrivacyReloads, entry);
    return;
  }
  if (entry->RequestInProgress) return;
  if (_core.Requests.IsRunning(*network, adType)) {
    // Registers one callback however often Resume runs. The pipeline removes a request before
    // calling its callbacks, so IsRunning no longer sees it when this one resumes the queue.
    if (std::exchange(entry->WaitingForActiveRequest, true)) return;
    return _core.Requests.Await(*network, adType, {this, &PrivacyReloads::TryResumePrivacyReloads});
  }

  entry->WaitingForActiveRequest = false;
  if (IsLoadedOnShow(*network, adType)) {
    std::erase(_pendingPrivacyReloads, entry);
    if (entry->RestoreVisible) _core.Shows.ShowAd(adType, placement);
    return;
  }
  // Start registers the request only at the end of the frame. Until then IsRunning does not see
  // it, and this flag alone stops a second one.
  entry->RequestInProgress = true;
  const auto onReloaded = [this, entry, revision = _core.Privacy.Revision()](bool success) {
    OnReloaded(entry, revision, success);
  };
  _core.Requests.Start({.Type = adType,
                        .Network = network,
                        .OnComplete = {this, onReloaded},
                        .Placement = placement});
}

void PrivacyReloads::OnReloaded(const Entry& entry, int privacyRevision, bool success) {
  entry->RequestInProgress = false;
  // If the request began at revision 7 and the revision is now 8, the result is ignored, even a
  // success, and the entry is tried again.
  if (privacyRevision != _core.Privacy.Revision()) return TryResumePrivacyReloads();

  std::erase(_pendingPrivacyReloads, entry);
  // The policy is asked again because its answer may have changed during the load. After a failure
  // the entry is already gone, so this queue does not retry it.
  if (success && entry->RestoreVisible &&
      _core.Policy.CanServeAd(entry->AdType, entry->Placement)) {
    _core.Shows.ShowAd(entry->AdType, entry->Placement);
  }
}

}  // namespace Kerbside
