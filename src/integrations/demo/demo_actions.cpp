/*
 * Holds the demo's buttons as tables of pointers to members of ZV_Demo, so that one loop there can
 * switch a whole group or give each button its action. The tables know no demo object: ZV_Demo
 * applies each pointer to itself, and hands the kit to the action when the button is pressed. The
 * medium-rectangle actions have a table of their own because ZV_Demo assigns them later than the
 * rest. ForgetConsent stands apart and works on the stored consent.
 */
#include "integrations/demo/demo_actions.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "integrations/demo/zv_demo.h"
#include "integrations/privacy/zv_inmobi_choice.h"
#include "mediation/zelvora.h"
#include "services/consent/consent_store.h"

namespace Kerbside {
namespace {

using enum AdType;

// The lambdas capture nothing, so each converts to a plain function pointer and the table can be
// constexpr. The native overlay's show button is not listed, since ZV_Demo gives it a handler that
// also switches the button off. The two interstitial show buttons differ only in the placement
// they name.
constexpr DemoKitAction Actions[] = {
    {&ZV_Demo::PrivacyButton, [](Zelvora& kit) { kit.ShowConsentDialogue(); }},
    {&ZV_Demo::StartAdBreak, [](Zelvora& kit) { kit.StartAdBreak(); }},
    {&ZV_Demo::PauseAdBreak, [](Zelvora& kit) { kit.PauseAdBreak(); }},
    {&ZV_Demo::ResumeAdBreak, [](Zelvora& kit) { kit.ResumeAdBreak(); }},
    {&ZV_Demo::StopAdBreak, [](Zelvora& kit) { kit.StopAdBreak(); }},
    {&ZV_Demo::ShowBannerLevelPlayButton,
     [](Zelvora& kit) { kit.ShowAd(Banner, PlacementNames::MainMenu); }},
    {&ZV_Demo::HideBannerLevelPlayButton, [](Zelvora& kit) { kit.HideAd(Banner); }},
    {&ZV_Demo::DestroyBannerLevelPlayButton, [](Zelvora& kit) { kit.DestroyAd(Banner); }},
    {&ZV_Demo::RequestInterstitialLevelPlayButton,
     [](Zelvora& kit) { kit.RequestAd(Interstitial, PlacementNames::MainMenu); }},
    {&ZV_Demo::ShowInterstitialLevelPlayButton,
     [](Zelvora& kit) { kit.ShowAd(Interstitial, PlacementNames::MainMenu); }},
    {&ZV_Demo::ShowInterstitialAdMobButton,
     [](Zelvora& kit) { kit.ShowAd(Interstitial, PlacementNames::LevelSelection); }},
    {&ZV_Demo::ShowRewardedLevelPlayButton,
     [](Zelvora& kit) { kit.ShowAd(RewardedVideo, PlacementNames::MainMenu); }},
    {&ZV_Demo::HideNativeAdMobButton, [](Zelvora& kit) { kit.HideAd(NativeOverlay); }},
    {&ZV_Demo::DestroyNativeAdMobButton, [](Zelvora& kit) { kit.DestroyAd(NativeOverlay); }},
    {&ZV_Demo::ShowSpotlightButton, [](Zelvora& kit) { kit.ShowSpotlightAd(); }},
    {&ZV_Demo::HideSpotlightButton, [](Zelvora& kit) { kit.HideSpotlightAd(); }},
};

// Both sets of medium-rectangle buttons do the same.
constexpr void (*ShowMediumRectangle)(Zelvora&) = [](Zelvora& kit) {
  kit.ShowAd(MediumRectangle, PlacementNames::MediumRectangle);
};
constexpr void (*HideMediumRectangle)(Zelvora&) = [](Zelvora& kit) { kit.HideAd(MediumRectangle); };
constexpr void (*DestroyMediumRectangle)(Zelvora&) = [](Zelvora& kit) {
  kit.DestroyAd(MediumRectangle);
};
// A target here must not stand in Actions as well: assigning an action drops the button's earlier
// handlers, so the table assigned later would win.
constexpr DemoKitAction RectangleActions[] = {
    {&ZV_Demo::ShowMrecLevelPlayButton, ShowMediumRectangle},
    {&ZV_Demo::HideMrecLevelPlayButton, HideMediumRectangle},
    {&ZV_Demo::DestroyMrecLevelPlayButton, DestroyMediumRectangle},
    {&ZV_Demo::ShowMrecAdMobButton, ShowMediumRectangle},
    {&ZV_Demo::HideMrecAdMobButton, HideMediumRectangle},
    {&ZV_Demo::DestroyMrecAdMobButton, DestroyMediumRectangle},
};

// ZV_Demo switches off each button listed here when it is created, except InitializeButton. One
// left out would keep the state the scene gave it.
constexpr DemoButtonField Buttons[] = {
    &ZV_Demo::InitializeButton,
    &ZV_Demo::PrivacyButton,
    &ZV_Demo::ResetConsent,
    &ZV_Demo::StartAdBreak,
    &ZV_Demo::PauseAdBreak,
    &ZV_Demo::ResumeAdBreak,
    &ZV_Demo::StopAdBreak,
    &ZV_Demo::ShowBannerLevelPlayButton,
    &ZV_Demo::HideBannerLevelPlayButton,
    &ZV_Demo::DestroyBannerLevelPlayButton,
    &ZV_Demo::ShowMrecLevelPlayButton,
    &ZV_Demo::HideMrecLevelPlayButton,
    &ZV_Demo::DestroyMrecLevelPlayButton,
    &ZV_Demo::ShowMrecAdMobButton,
    &ZV_Demo::HideMrecAdMobButton,
    &ZV_Demo::DestroyMrecAdMobButton,
    &ZV_Demo::RequestInterstitialLevelPlayButton,
    &ZV_Demo::ShowInterstitialLevelPlayButton,
    &ZV_Demo::ShowInterstitialAdMobButton,
    &ZV_Demo::ShowRewardedLevelPlayButton,
    &ZV_Demo::ShowRewardedAdMobButton,
    &ZV_Demo::ShowRewardedInterstitialAdMobButton,
    &ZV_Demo::ShowNativeAdMobButton,
    &ZV_Demo::HideNativeAdMobButton,
    &ZV_Demo::DestroyNativeAdMobButton,
    &ZV_Demo::ShowSpotlightButton,
    &ZV_Demo::HideSpotlightButton,
};

// These depend on no loaded ad; the ads' own buttons follow the load and show events instead.
constexpr DemoButtonField Started[] = {
    &ZV_Demo::PrivacyButton, &ZV_Demo::ResetConsent,  &ZV_Demo::StartAdBreak,
    &ZV_Demo::PauseAdBreak,  &ZV_Demo::ResumeAdBreak, &ZV_Demo::StopAdBreak,
};

}  // namespace

namespace DemoActions {

// The spans view constants with static storage, so a caller may keep them.
std::span<const DemoButtonField> AllButtons() { return Buttons; }
std::span<const DemoButtonField> StartedButtons() { return Started; }
std::span<const DemoKitAction> KitActions() { return Actions; }
std::span<const DemoKitAction> MediumRectangleActions() { return RectangleActions; }

void ForgetConsent() {
  ConsentStore().Save();
  // Removed after the save above, so that nothing which that save wrote under this key remains.
  Preferences::Remove(ConsentState::Key);
  Preferences::Save();
  Log::Info("The consent answers are forgotten, and asked for again at the next start.");
}

}  // namespace DemoActions
}  // namespace Kerbside
