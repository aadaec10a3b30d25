/*
 * Attaches the cross-promotion component when the settings permit it, and decides on each call
 * whether its ad is shown, requested or skipped. StartCrossPromotion has to find the component
 * first; until then showing only logs and hiding does nothing.
 */
#include "mediation/core/spotlight_control.h"

#include "mediation/core/mediation_core.h"
#include "mediation/ports/mediation_ports.h"

namespace Kerbside {

void SpotlightControl::StartCrossPromotion() {
  if (!ZVSettings::IsCrossPromoEnabled()) {
    return ZVLog::Info("QuorvikAds cross-promotion is disabled by project policy.");
  }
  _quorvikAds = MediationPorts::Plugged.CrossPromotion.FindOrAddTo(_core.Facade.Object());
  if (_quorvikAds) _quorvikAds->Initialize();
}

void SpotlightControl::ShowSpotlightAd() {
  constexpr float RequestDelaySeconds = 1;
  // The setting and the purchase are read on each call, so a purchase made after startup counts
  // from the next show.
  if (!ZVSettings::IsCrossPromoEnabled()) {
    ZVLog::Info("Spotlight ad not shown. Cross-promotion is disabled.");
  } else if (ZVSettings::IsRemoveAdsPurchased()) {
    ZVLog::Info("Spotlight ad not shown. Remove ads in-app has been purchased.");
  } else if (!_quorvikAds) {
    ZVLog::Warning("QuorvikAds manager is not initialized, cannot show spotlight ad.");
  } else if (_quorvikAds->IsSpotlightReady()) {
    _quorvikAds->ShowAd();
  } else {
    Run(_quorvikAds->RequestAd(RequestDelaySeconds));
  }
}

void SpotlightControl::HideSpotlightAd() {
  if (_quorvikAds) _quorvikAds->HideAd();
}

}  // namespace Kerbside
