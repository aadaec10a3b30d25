/*
 * Remembers whether the banner and the medium rectangle were showing when the consent form opened,
 * hides the ads, and later shows those two again. A restore is scheduled after unchanged signals,
 * waits a moment, and goes ahead only if the privacy revision is the same and the form is closed.
 * A view stays owed its return until it is forgotten or an event answers the restore's show
 * request.
 */
#include "mediation/core/privacy_hidden_views.h"

#include <algorithm>

#include "mediation/core/mediation_core.h"

namespace Kerbside {

void PrivacyHiddenViews::HideAdsForPrivacyUi() {
  // Hiding forgets a view, so what is learnt before is stored after.
  auto views = _views;
  for (View& view : views) view = {view.Type, IsShowingAnywhere(view.Type)};
  _core.Removal.HideAd(AdType::Banner);
  _core.Removal.HideAd(AdType::MediumRectangle);
  // The native overlay and the spotlight have no entry in _views, so nothing here brings them
  // back.
  _core.Removal.HideAd(AdType::NativeOverlay);
  _core.Spotlight.HideSpotlightAd();
  _views = views;
}

bool PrivacyHiddenViews::IsShowingAnywhere(AdType adType) const {
  return std::ranges::any_of(_core.Registry.Initialized(), [&](const Ref<IAdNetwork>& network) {
    return network->GetAdState(adType) == AdState::Showing;
  });
}

void PrivacyHiddenViews::SchedulePrivacyUiRestore() {
  // A restore that is already waiting is left to finish, so repeated reports do not prolong the
  // delay.
  if (_restore.IsRunning() || std::ranges::none_of(_views, &View::AwaitsRestore)) return;
  _restore = Run(RestoreSoon(_core.Privacy.Revision()));
}

Routine PrivacyHiddenViews::RestoreSoon(int privacyRevision) {
  co_await WaitRealSeconds(RestoreDelaySeconds);
  if (privacyRevision == _core.Privacy.Revision() && !_core.Privacy.IsFormVisible()) {
    RestoreAdsHiddenForPrivacyUi();
  }
}

void PrivacyHiddenViews::RestoreAdsHiddenForPrivacyUi() {
  for (View& view : _views) {
    const AdState state = _core.Registry.GetAdState(view.Type);
    // A view in another state, such as Loading, is passed over but still owed, so a later restore
    // can try it again.
    if (!view.AwaitsRestore() || (state != AdState::Loaded && state != AdState::Hidden)) continue;
    const PlacementNames placement = ResolveShowPlacement(view.Type, PlacementNames::Default);
    if (!_core.Policy.CanServeAd(view.Type, placement)) continue;
    // Set before ShowAd, because OnAdEvent ignores a view without this flag and an event raised
    // during the call would otherwise be missed.
    view.PrivacyRestoreRequested = true;
    _core.Shows.ShowAd(view.Type, placement);
  }
}

bool PrivacyHiddenViews::WasVisibleBeforePrivacyUi(AdType adType) const {
  const auto view = std::ranges::find(_views, adType, &View::Type);
  return view != _views.end() && view->VisibleBeforePrivacyUi;
}

void PrivacyHiddenViews::Forget(AdType adType) {
  const auto view = std::ranges::find(_views, adType, &View::Type);
  if (view != _views.end()) *view = {adType};
}

void PrivacyHiddenViews::ForgetAll() {
  for (View& view : _views) view = {view.Type};
}

void PrivacyHiddenViews::OnAdEvent(AdType adType, AdEventType eventType) {
  if (eventType != AdEventType::AdShown && eventType != AdEventType::AdFailedToShow) return;
  const auto view = std::ranges::find(_views, adType, &View::Type);
  if (view != _views.end() && view->PrivacyRestoreRequested) *view = {adType};
}

}  // namespace Kerbside
