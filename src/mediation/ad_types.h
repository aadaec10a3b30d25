#pragma once

#include <cstdint>

#include "engine/core/enum_names.h"
#include "mediation/namespace.h"
#include "shared/enums.h"

namespace Kerbside::QuorvikGames::Zelvora {

// No network serves RewardedInterstitial. Spotlight is the maker's own cross-promotion video, and
// is here only for its events.
BOOST_DEFINE_FIXED_ENUM_CLASS(AdType, int32_t, Banner, Interstitial, InterstitialSecondary,
                              RewardedVideo, AppOpen, MediumRectangle, NativeOverlay,
                              RewardedInterstitial, Spotlight)

// Kept by each adapter for each type, and only read by everyone else.
BOOST_DEFINE_FIXED_ENUM_CLASS(AdState, int32_t, NotLoaded, Loading, Loaded, Failed, Showing, Shown,
                              Hidden, Destroyed, Unsupported)

BOOST_DEFINE_FIXED_ENUM_CLASS(AdEventType, int32_t, AdLoaded, AdFailedToLoad, AdShown,
                              AdFailedToShow, AdClicked, AdClosed, AdRewarded, AdPaid, AdHidden,
                              AdDestroyed)

constexpr bool IsInterstitialAdType(AdType type) {
  return type == AdType::Interstitial || type == AdType::InterstitialSecondary;
}

constexpr bool IsRewardedAdType(AdType type) {
  return type == AdType::RewardedVideo || type == AdType::RewardedInterstitial;
}

constexpr bool IsFullscreenAdType(AdType type) {
  return IsInterstitialAdType(type) || IsRewardedAdType(type) || type == AdType::AppOpen;
}

// The type's own placement where it has one, and otherwise `placement`.
constexpr PlacementNames ResolveShowPlacement(AdType type, PlacementNames placement) {
  switch (type) {
    case AdType::Banner: return PlacementNames::Banner;
    case AdType::AppOpen: return PlacementNames::AppOpen;
    case AdType::MediumRectangle: return PlacementNames::MediumRectangle;
    case AdType::NativeOverlay: return PlacementNames::NativeOverlay;
    default: return placement;
  }
}

// The same, but only in place of Default.
constexpr PlacementNames ResolveRequestPlacement(AdType type, PlacementNames placement) {
  return placement == PlacementNames::Default ? ResolveShowPlacement(type, placement) : placement;
}

}  // namespace Kerbside::QuorvikGames::Zelvora
