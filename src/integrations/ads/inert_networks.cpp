/*
 * Lists the ad types that two idle adapters claim, and keeps a state per type for the second of
 * them.
 */
#include "integrations/ads/inert_networks.h"

namespace Kerbside::QuorvikGames::Zelvora {

std::span<const AdType> ZV_AdMob::SupportedAdTypes() const {
  static constexpr AdType Types[] = {AdType::AppOpen, AdType::NativeOverlay,
                                     AdType::RewardedInterstitial};
  return Types;
}

std::span<const AdType> ZV_LevelPlay::SupportedAdTypes() const {
  static constexpr AdType Types[] = {AdType::Banner, AdType::MediumRectangle, AdType::Interstitial,
                                     AdType::InterstitialSecondary, AdType::RewardedVideo};
  return Types;
}

AdState ZV_LevelPlay::GetAdState(AdType adType) const {
  if (!Supports(*this, adType)) return AdState::Unsupported;
  // A type that was never set reads as NotLoaded. Looking it up with operator[] would insert an
  // entry, which a const method cannot do.
  return _states.contains(adType) ? _states.at(adType) : AdState::NotLoaded;
}

void ZV_LevelPlay::SetAdState(AdType adType, AdState state) {
  // States for other types are dropped, so the map holds only types from the list above.
  if (Supports(*this, adType)) _states[adType] = state;
}

void ZV_LevelPlay::ApplyBannerLoadedRefreshPolicy(AdType adType,
                                                  const std::function<void()>& pauseAutoRefresh) {
  // Read before the state is overwritten: a supported type in any state but Showing becomes
  // Loaded.
  if (GetAdState(adType) == AdState::Showing) return;
  SetAdState(adType, AdState::Loaded);
  pauseAutoRefresh();
}

}  // namespace Kerbside::QuorvikGames::Zelvora
