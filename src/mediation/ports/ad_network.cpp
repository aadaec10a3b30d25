/*
 * Answers the core's questions about an adapter from its supported types, its ad states and the
 * optional interfaces it implements.
 */
#include "mediation/ports/ad_network.h"

#include <algorithm>

namespace Kerbside::QuorvikGames::Zelvora {

bool Supports(const IAdNetwork& network, AdType adType) {
  return std::ranges::count(network.SupportedAdTypes(), adType) > 0;
}

bool IsLoadedOnShow(const IAdNetwork& network, AdType adType) {
  // A cast across to a separate interface: an adapter that lacks it gives null, and so false for
  // every type.
  const auto* capability = dynamic_cast<const ILoadsOnShowAdNetwork*>(&network);
  return capability && capability->LoadsOnShow(adType);
}

bool IsPrimary(const IAdNetwork& network) {
  return dynamic_cast<const IPrimaryAdNetwork*>(&network) != nullptr;
}

bool IsFullscreenAdShowing(const IAdNetwork& network, AdType adType) {
  const auto isShowing = [&](AdType type) { return network.GetAdState(type) == AdState::Showing; };
  if (IsInterstitialAdType(adType)) {
    return isShowing(AdType::Interstitial) || isShowing(AdType::InterstitialSecondary);
  }
  // A type that is not fullscreen gives false even while it is showing.
  return IsFullscreenAdType(adType) && isShowing(adType);
}

}  // namespace Kerbside::QuorvikGames::Zelvora
