#pragma once

#include <optional>
#include <string>

#include "mediation/ad_types.h"
#include "mediation/core/facade_part.h"

namespace Kerbside {

// Whether an ad may be loaded or shown now, and through which slot an interstitial would go.
class ServingPolicy : public FacadePart {
 public:
  static constexpr const char* UnresolvedPrivacyMessage =
      "Ad SDK initialization deferred until the CMP resolves the current-session privacy decision.";
  static constexpr const char* RemoveAdsMessage =
      "Remove-Ads purchase detected; ad serving suppressed.";

  using FacadePart::FacadePart;

  // The type's switch in the settings.
  static bool IsAdTypeEnabled(AdType adType);

  // A refusal logs its reason.
  bool CanServeAd(AdType adType, PlacementNames placement) const;
  // The same for work that began under `privacyRevision`, which is refused once that has passed.
  bool CanStillServeAd(AdType adType, PlacementNames placement, int privacyRevision) const;

  // The primary slot when it is loaded and rested, else the secondary one when that is loaded.
  std::optional<AdType> TryChooseReadyInterstitial() const;

 private:
  std::optional<std::string> FindObjection(AdType adType, PlacementNames placement) const;
};

}  // namespace Kerbside
