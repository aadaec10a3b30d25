/*
 * Offers hiding and destroying as one shared operation that differs only in the network method
 * passed to it.
 */
#pragma once

#include "mediation/core/facade_part.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside {

// Takes ads away, on every initialised network.
class AdRemoval : public FacadePart {
 public:
  using FacadePart::FacadePart;

  void HideAd(AdType adType) { Remove(adType, &IAdNetwork::HideAd); }
  void DestroyAd(AdType adType) { Remove(adType, &IAdNetwork::DestroyAd); }
  void RemoveAdsPurchased();

 private:
  // The operation is also compared with DestroyAd, which alone spares an open fullscreen ad.
  void Remove(AdType adType, void (IAdNetwork::*operation)(AdType, AdInteractionCallback));
  void DestroyNonRewardedAdIfNotShowing(AdType adType);
};

}  // namespace Kerbside
