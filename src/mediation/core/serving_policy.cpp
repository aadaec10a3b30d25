/*
 * Decides whether an ad may be served by running a fixed list of checks and stopping at the first
 * objection, which is a text for the log. CanServeAd turns that text into a yes or no, and
 * CanStillServeAd first compares the privacy revision that its caller saved before waiting. This
 * class caches no answer, so a later call can differ from an earlier one. Choosing an interstitial
 * slot is a separate question that looks at loading and cooldown, not at the objections, so a
 * caller needs both answers.
 */
#include "mediation/core/serving_policy.h"

#include "mediation/core/mediation_core.h"

namespace Kerbside {

bool ServingPolicy::IsAdTypeEnabled(AdType adType) {
  switch (adType) {
    case AdType::Banner: return ZVSettings::GetBanner();
    case AdType::Interstitial:
    case AdType::InterstitialSecondary: return ZVSettings::GetInterstitial();
    case AdType::RewardedVideo: return ZVSettings::GetRewardedVideo();
    case AdType::AppOpen: return ZVSettings::GetAppOpen();
    case AdType::MediumRectangle: return ZVSettings::GetMediumRectangle();
    case AdType::NativeOverlay: return ZVSettings::GetNativeOverlay();
    case AdType::RewardedInterstitial: return ZVSettings::GetRewardedInterstitial();
    case AdType::Spotlight: return ZVSettings::IsCrossPromoEnabled();
  }
  return false;
}

bool ServingPolicy::CanServeAd(AdType adType, PlacementNames placement) const {
  const std::optional<std::string> objection = FindObjection(adType, placement);
  if (objection) ZVLog::Warning(*objection);
  return !objection;
}

// The revision is compared first, so outdated work is refused without a logged reason. Work begun
// at revision 3 is refused at revision 4 even if ads are still permitted.
bool ServingPolicy::CanStillServeAd(AdType adType, PlacementNames placement,
                                    int privacyRevision) const {
  return privacyRevision == _core.Privacy.Revision() && CanServeAd(adType, placement);
}

std::optional<std::string> ServingPolicy::FindObjection(AdType adType,
                                                        PlacementNames placement) const {
  if (_core.Privacy.IsFormVisible())
    return "Ad serving is blocked while the consent UI is visible.";
  if (!_core.Privacy.AllowsAdvertising()) return UnresolvedPrivacyMessage;
  if (!ZVSettings::IsAdvertisementsEnabled()) return "Ads are not enabled for this project.";
  if (!IsAdTypeEnabled(adType)) return Format("{0} is disabled in Zelvora settings.", adType);
  // Default skips the lookup, so a show without a named placement needs no record in the settings.
  if (placement != PlacementNames::Default) {
    const std::optional<AdPlacement> record = ZVSettings::GetPlacementDataByName(placement);
    if (!record) return Format("{0} placement has not been added to the project.", placement);
    if (!record->IsEnabled) return "Placement [" + record->PlacementName + "] is disabled.";
  }
  // Rewarded types stay available after the Remove-Ads purchase.
  if (!IsRewardedAdType(adType) && ZVSettings::IsRemoveAdsPurchased()) return RemoveAdsMessage;
  return std::nullopt;
}

std::optional<AdType> ServingPolicy::TryChooseReadyInterstitial() const {
  const Ref<IPrimaryAdNetwork> network = _core.Registry.Primary();
  if (!network || !network->IsInitialized()) return std::nullopt;
  if (IsFullscreenAdShowing(*network, AdType::Interstitial)) return std::nullopt;

  constexpr AdType Primary = AdType::Interstitial;
  constexpr AdType Secondary = AdType::InterstitialSecondary;
  // The cooldown rules out the primary slot alone: with both slots loaded and the primary cooling
  // down, the secondary is chosen.
  if (!network->IsInterstitialPrimaryOnCooldown() && network->IsAdAvailable(Primary))
    return Primary;
  if (Supports(*network, Secondary) && network->IsAdAvailable(Secondary)) return Secondary;
  return std::nullopt;
}

}  // namespace Kerbside
