#pragma once

#include "mediation/core/facade_part.h"
#include "mediation/ports/cross_promotion.h"

namespace Kerbside {

// Starts the cross-promotion, and decides whether its spotlight is shown.
class SpotlightControl : public FacadePart {
 public:
  using FacadePart::FacadePart;

  void StartCrossPromotion();
  // With no video ready it prepares one, for the next call.
  void ShowSpotlightAd();
  void HideSpotlightAd();

 private:
  Ref<ICrossPromotion> _quorvikAds;
};

}  // namespace Kerbside
