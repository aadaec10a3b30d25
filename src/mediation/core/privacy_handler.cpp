/*
 * Turns the consent object's two events into work on the main thread. The event handlers only
 * post; the Handle methods do the rest there, and they alone change the revision and the
 * visibility flag. A change of signals is found by comparing a key built from all of them, and
 * leads to refreshed networks, discarded ads and resumed reloads. The form's opening hides the
 * views, and its closing retries the ad start and the reloads.
 */
#include "mediation/core/privacy_handler.h"

#include "mediation/core/mediation_core.h"
#include "mediation/main_thread_dispatcher.h"
#include "mediation/ports/mediation_ports.h"

namespace Kerbside {

IPrivacyConsent* PrivacyHandler::CreateConsent() {
  const auto& make = MediationPorts::Plugged.MakePrivacyConsent;
  if (!make) return nullptr;
  _privacyConsent = make();
  _privacyConsent->ConsentChanged.Add(this, &PrivacyHandler::OnPrivacyChanged);
  _privacyConsent->ConsentUIVisibilityChanged.Add(this,
                                                  &PrivacyHandler::OnConsentUIVisibilityChanged);
  return Consent();
}

void PrivacyHandler::DisposeConsent() {
  if (_privacyConsent) _privacyConsent->Dispose();
  _disposedConsent = std::move(_privacyConsent);
}

bool PrivacyHandler::AllowsAdvertising() const {
  return !_privacyConsent || _privacyConsent->CanInitializeAdvertising();
}

bool PrivacyHandler::IsFormVisible() const {
  // The flag changes only when a posted report runs, so the consent object is asked too in case it
  // is ahead of the flag.
  return _privacyUiVisible || (_privacyConsent && _privacyConsent->IsConsentUIVisible());
}

void PrivacyHandler::OnPrivacyChanged() {
  ZV_MainThreadDispatcher::Post(Handler<>(this, &PrivacyHandler::HandlePrivacyChange));
}

void PrivacyHandler::OnConsentUIVisibilityChanged(bool visible) {
  ZV_MainThreadDispatcher::Post(
      Handler<>(this, [this, visible] { HandleVisibilityChange(visible); }));
}

void PrivacyHandler::HandlePrivacyChange() {
  // Must be read before RecordPrivacySignalKey, which fills the key.
  const bool isFirst = !_lastPrivacySignalKey;
  const bool hasChanged = RecordPrivacySignalKey(CapturePrivacySignalKey());
  if (hasChanged) {
    ++_privacyRevision;
    _core.HiddenViews.CancelPrivacyUiRestore();
  }
  if (hasChanged || isFirst) {
    RefreshNetworks();
    if (hasChanged) {
      _core.Reloads.InvalidateCachedAdsForPrivacyChange();
      // Must follow the invalidation, which asks WasVisibleBeforePrivacyUi whether a discarded
      // view should be shown again after its reload.
      _core.HiddenViews.ForgetAll();
    }
    RefreshBridges();
  }

  // Runs whether or not the key changed. The key leaves out CanInitializeAdvertising, so equal
  // keys do not prove that its answer is the same.
  _core.Startup.RetryAdStart();
  if (hasChanged) {
    _core.Reloads.TryResumePrivacyReloads();
  } else if (!IsFormVisible()) {
    // With the signals unchanged the hidden ads are still valid, so the views can return without a
    // reload.
    _core.HiddenViews.SchedulePrivacyUiRestore();
  }
}

// The views that the form hid come back with the next word about the signals, and not here: they
// may be about to change.
void PrivacyHandler::HandleVisibilityChange(bool visible) {
  // A repeated report stops here. Otherwise the revision would rise again and work begun since the
  // first report would be dropped.
  if (std::exchange(_privacyUiVisible, visible) == visible) return;
  ++_privacyRevision;
  ZVLog::Info("Consent UI visibility changed: {0}.", visible);
  if (visible) {
    _core.HiddenViews.CancelPrivacyUiRestore();
    _core.HiddenViews.HideAdsForPrivacyUi();
  } else {
    _core.Startup.RetryAdStart();
    _core.Reloads.TryResumePrivacyReloads();
  }
}

std::string PrivacyHandler::CapturePrivacySignalKey() const {
  if (!_privacyConsent) return {};
  const IPrivacyConsent& consent = *_privacyConsent;
  // The separator keeps neighbouring values apart: without it the strings "1" and "23" would give
  // the same key as "12" and "3".
  return Format("{0}\x1F{1}\x1F{2}\x1F{3}\x1F{4}\x1F{5}\x1F{6}\x1F{7}\x1F{8}\x1F{9}",
                consent.IsDecisionResolved(), consent.IsConsentRequired(),
                consent.CanUsePersonalizedAds(), consent.GetTCFString(),
                consent.GetAdditionalConsentString(), consent.GetGPPString(),
                consent.GetLegacyCCPAString(), consent.GetCCPASaleOptOut(),
                consent.GetUSPrivacyOptOut(), consent.GetUSSaleOrSharingOptOut());
}

bool PrivacyHandler::RecordPrivacySignalKey(std::string currentKey) {
  const std::optional<std::string> last =
      std::exchange(_lastPrivacySignalKey, std::move(currentKey));
  // The first key is no change, as there is nothing to compare it with: keys A, A, B return false,
  // false, true.
  return last && last != _lastPrivacySignalKey;
}

void PrivacyHandler::RefreshNetworks() const {
  for (const Ref<IAdNetwork>& network : _core.Registry.Initialized()) {
    if (auto* aware = dynamic_cast<IPrivacyAwareAdNetwork*>(network.Get())) aware->RefreshPrivacy();
  }
}

void PrivacyHandler::RefreshBridges() const {
  if (const Ref<IFirebaseBridge> firebase = _core.Analytics.Firebase()) {
    firebase->RefreshPrivacyConsent();
  }
  if (_core.Facade.Gadsme) _core.Facade.Gadsme->RefreshPrivacy();
}

}  // namespace Kerbside
