/*
 * Serves a primary and a secondary ad type from one service ad, with a state for each. BeginShow
 * notes which slot is showing; that slot words the messages and decides whether a close starts the
 * primary's cool-down. A failure or close reports first and then forgets the slot and target.
 */
#include "integrations/ads/yodo1/interstitial_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

AdState InterstitialUnit::State(AdType adType) const {
  // Any type other than Interstitial counts as the secondary.
  return adType == AdType::Interstitial ? _state : _secondaryState;
}

void InterstitialUnit::SetState(AdType adType, AdState state) {
  (adType == AdType::Interstitial ? _state : _secondaryState) = state;
}

bool InterstitialUnit::IsAvailable() const {
  // One loaded slot is enough, since both draw on the same service ad.
  return (_state == AdState::Loaded || _secondaryState == AdState::Loaded) &&
         ServiceAd().IsLoaded();
}

std::string InterstitialUnit::Subject() const {
  return _activeInterstitialSlot == InterstitialSlot::Secondary ? "Interstitial (secondary)"
                                                                : "Interstitial (primary)";
}

void InterstitialUnit::BeginShow(AdType adType, const ReportTarget& target) {
  _activeInterstitialSlot =
      adType == AdType::Interstitial ? InterstitialSlot::Primary : InterstitialSlot::Secondary;
  _target = target;
}

void InterstitialUnit::ReportShown(const std::string& message) {
  _target.Report(AdEventType::AdShown, message);
}

void InterstitialUnit::ReportFailure(const std::string& message) {
  _target.Report(AdEventType::AdFailedToShow, message);
  ForgetShows();
}

void InterstitialUnit::ReportClosed(const std::string& message) {
  // Read before the report, whose callback may start or destroy a show and so change the slot.
  const bool wasPrimary = _activeInterstitialSlot == InterstitialSlot::Primary;
  _target.Report(AdEventType::AdClosed, message);
  if (wasPrimary) StartPrimaryCooldown();
  ForgetShows();
}

void InterstitialUnit::ForgetShows() {
  _activeInterstitialSlot = InterstitialSlot::None;
  _target = {};
}

}  // namespace Kerbside::QuorvikGames::Zelvora
