/*
 * Walks a fixed schedule once a network is ready and queues a delayed request for each type that
 * is enabled and supported. The banner takes a further step: it is shown when its request
 * completes, or at once if the network loads it on show.
 */
#include "mediation/core/first_requests.h"

#include "mediation/core/mediation_core.h"

namespace Kerbside {
namespace {

struct FirstRequest {
  AdType Type;
  float Delay;  // real seconds
};

// Delays count from the same moment, not from the entry before, so rewarded video at 2 seconds
// goes ahead of the secondary interstitial at 3.
constexpr FirstRequest Schedule[] = {
    {AdType::Banner, 0},          {AdType::MediumRectangle, 0.75f},
    {AdType::Interstitial, 1.5f}, {AdType::InterstitialSecondary, 3},
    {AdType::RewardedVideo, 2},   {AdType::RewardedInterstitial, 4},
    {AdType::NativeOverlay, 5},
};

}  // namespace

void FirstRequests::RequestAdsOnInitialize(const Ref<IAdNetwork>& network) {
  if (!network) return ZVLog::Warning("Trying Requesting NULL network.");
  if (!ZVSettings::GetAutoRequestAds()) return;
  ZVLog::Info("Requesting ads of {0} upon initialization.", network->Network());

  for (const auto& [type, delay] : Schedule) {
    if (!network || !ServingPolicy::IsAdTypeEnabled(type) || !Supports(*network, type)) continue;
    // The secondary interstitial is requested only from networks other than the primary.
    if (type == AdType::InterstitialSecondary && IsPrimary(*network)) continue;

    // Such a type has nothing to load in advance, so no request is made for it.
    if (!IsFullscreenAdType(type) && IsLoadedOnShow(*network, type)) {
      if (type == AdType::Banner) ShowBanner(true);
      continue;
    }
    AdRequest request{.Type = type, .Network = network, .Delay = delay};
    if (type == AdType::Banner) request.OnComplete = {this, &FirstRequests::ShowBanner};
    _core.Requests.Start(std::move(request));
  }
}

void FirstRequests::ShowBanner(bool isReady) {
  // Policy is asked at the moment of showing, since it may have changed while the banner loaded.
  if (isReady && _core.Policy.CanServeAd(AdType::Banner, PlacementNames::Banner)) {
    _core.Shows.ShowAd(AdType::Banner, PlacementNames::Banner);
  }
}

}  // namespace Kerbside
