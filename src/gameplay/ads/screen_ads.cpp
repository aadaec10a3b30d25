/*
 * Ties ad calls to components being enabled and disabled. The handlers go through Show and Hide,
 * or straight to WithFacade, which calls the given member function on the ad facade.
 */
#include "gameplay/ads/screen_ads.h"

#include "engine/core/application.h"
#include "mediation/zelvora.h"

namespace Kerbside {
namespace {

// While the application quits there is no facade to ask, and asking would only warn.
void WithFacade(auto operation, auto... arguments) {
  if (Application::IsQuitRequested()) return;
  // With no facade the call is dropped, and nothing tries it again later.
  if (const Ref<Zelvora> facade = Zelvora::Instance())
    std::invoke(operation, *facade, arguments...);
}

void Show(AdType type, PlacementNames placement) { WithFacade(&Zelvora::ShowAd, type, placement); }
void Hide(AdType type) { WithFacade(&Zelvora::HideAd, type); }

}  // namespace

void AdsSetting::OnEnable() {
  Show(AdType::Banner, PlacementNames::Banner);
  Show(AdType::NativeOverlay, PlacementNames::NativeOverlay);
}

// Takes down the native ad only; the banner shown by OnEnable is left up.
void AdsSetting::OnDisable() { Hide(AdType::NativeOverlay); }

void AdsCaller::OnEnable() {
  Show(AdType::Banner, PlacementNames::Banner);
  Show(AdType::Interstitial, PlacementNames::LevelComplete);
  Show(AdType::NativeOverlay, PlacementNames::NativeOverlay);
}

void AdsCaller::OnDisable() { Hide(AdType::NativeOverlay); }

Routine MainMenuAds::waitAd() {
  // Scaled seconds, so a slowed game brings the interstitial later.
  co_await WaitSeconds(4.35);
  Show(AdType::Interstitial, PlacementNames::ModeSelection);
}

void MainMenuAds::OnDisable() { Hide(AdType::Interstitial); }

void DisableSpotLightVideo::OnEnable() { WithFacade(&Zelvora::HideSpotlightAd); }
void DisableSpotLightVideo::OnDisable() { WithFacade(&Zelvora::ShowSpotlightAd); }

}  // namespace Kerbside
