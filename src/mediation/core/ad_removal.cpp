/*
 * Applies one operation, hide or destroy, to an ad type across the initialised networks and
 * reports the outcome as ad events. Remove does the work for all callers. The purchase path
 * records the purchase first, then destroys the unrewarded types and ends the ad break.
 */
#include "mediation/core/ad_removal.h"

#include "mediation/core/mediation_core.h"
#include "mediation/ports/mediation_ports.h"

namespace Kerbside {

void AdRemoval::Remove(AdType adType,
                       void (IAdNetwork::*operation)(AdType, AdInteractionCallback)) {
  // Both records are dropped before any network is touched, so neither still refers to the ad
  // while its callbacks run.
  _core.HiddenViews.Forget(adType);
  _core.Intents.InvalidateShowIntent(adType);
  // Captures the type by value and no part, so it stays valid however late a network calls it.
  const AdInteractionCallback raise = [adType](AdEventType eventType, PlacementNames placement,
                                               const std::string& message) {
    ZelvoraEvents::RaiseAdEvent(adType, placement, eventType, message);
  };
  for (const Ref<IAdNetwork>& network : _core.Registry.Initialized()) {
    if (!network) continue;
    // An open ad cannot be taken off the screen, and only its close lets the game go on.
    if (operation == &IAdNetwork::DestroyAd && IsFullscreenAdShowing(*network, adType)) continue;
    ((*network).*operation)(adType, raise);
  }
}

void AdRemoval::RemoveAdsPurchased() {
  ZVLog::Warning(ServingPolicy::RemoveAdsMessage);
  if (const auto& host = MediationPorts::Plugged.Host) host->RecordRemoveAdsPurchase();
  _core.Spotlight.HideSpotlightAd();
  DestroyAd(AdType::Banner);
  DestroyAd(AdType::MediumRectangle);
  for (const AdType adType : {AdType::AppOpen, AdType::Interstitial, AdType::InterstitialSecondary,
                              AdType::NativeOverlay}) {
    DestroyNonRewardedAdIfNotShowing(adType);
  }
  _core.Facade.StopAdBreak();
}

// Asks only the primary network. If that one is showing the type, the ad is left alone on every
// network, whereas Remove skips just the network whose ad is open.
void AdRemoval::DestroyNonRewardedAdIfNotShowing(AdType adType) {
  const Ref<IPrimaryAdNetwork> primary = _core.Registry.Primary();
  const bool isShowing = primary && (primary->GetAdState(adType) == AdState::Showing ||
                                     IsFullscreenAdShowing(*primary, adType));
  if (!isShowing) DestroyAd(adType);
}

}  // namespace Kerbside
