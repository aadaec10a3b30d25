/*
 * Opens consent forms and changes the privacy signals while ads are shown, loaded or loading, and
 * checks the calls the ad network gets. A form hides the open views. A changed signal makes the
 * kit refresh the network's privacy settings, destroy the ads it holds and load them again, but
 * not before the form is gone. Most tests bring their ads into place first and call ForgetAll, so
 * that only what follows is compared.
 */
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using enum AdType;

class PrivacyChangeTest : public MediationTest {
 protected:
  PrivacyChangeTest() { StartAds(); }
};

TEST_F(PrivacyChangeTest, AFormThatChangesNothingHidesTheViewsAndBringsThemBack) {
  Open(Banner);
  Open(MediumRectangle);
  Open(NativeOverlay);
  // A loaded ad that must survive: consent is confirmed but not changed, so no Destroy is
  // expected.
  Network->States[RewardedVideo] = AdState::Loaded;
  ForgetAll();

  Kit().ShowConsentDialogue();
  Consent->SetFormUp(true);
  EXPECT_THAT(TakeKitLog(), Contains("Consent UI visibility changed: True.").Times(1));
  EXPECT_THAT(Network->TakeCalls(),
              ElementsAre("Hide Banner", "Hide MediumRectangle", "Hide NativeOverlay"));

  Kit().HideAd(MediumRectangle);  // the game no longer wants it
  Consent->SetFormUp(false);
  RunSeconds(1);
  Consent->ConsentChanged.Raise();
  // Six frames after the first notice nothing has been shown yet. The second notice follows, and
  // the two together bring the banner back just once.
  RunFrames(6);
  EXPECT_THAT(Network->TakeCalls(), IsEmpty());
  Consent->ConsentChanged.Raise();
  RunSeconds(1);
  EXPECT_THAT(Network->TakeCalls(), ElementsAre("Show Banner Banner"));
}

TEST_F(PrivacyChangeTest, AChangeDiscardsEveryAdAndReloadsOnceTheFormIsGone) {
  Open(Banner);
  for (const AdType type : {Interstitial, InterstitialSecondary, AppOpen}) {
    Network->States[type] = AdState::Loaded;
  }
  // Raised before ForgetAll, so the Hide call for the banner is not among those compared below.
  Consent->SetFormUp(true);
  ForgetAll();

  Consent->ChangeSignal();
  RunSeconds(1);
  // The old ads go at once, even under the form, but a second later there is still no request.
  EXPECT_THAT(Network->TakeCalls(),
              ElementsAre("RefreshPrivacy", "Destroy Banner", "Destroy Interstitial",
                          "Destroy InterstitialSecondary", "Destroy AppOpen"));
  EXPECT_THAT(
      TakeEvents(),
      Contains("AdDestroyed AppOpen AppOpen: AppOpen discarded after privacy signals changed."));
  EXPECT_THAT(TakeKitLog(), Contains("In-game ads refresh"));

  Network->Loads = true;
  Consent->SetFormUp(false);
  RunSeconds(60);
  EXPECT_THAT(Network->TakeCalls(),
              ElementsAre("Request AppOpen", "Request Interstitial", "Show Banner Banner"));
}

// A load that ends after a change is reported as failed, although the network delivered it. The
// two changes during the first load cost one reload, the change during that reload costs another,
// and only the third request gives a usable ad.
TEST_F(PrivacyChangeTest, ALoadUnderTheOldSignalsIsThrownAwayAndMadeAgain) {
  Kit().RequestAd(RewardedVideo, PlacementNames::FreeCoins);
  RunFrame();
  Consent->ChangeSignal();
  Consent->ChangeSignal();
  Network->FinishLoad(RewardedVideo, true);
  RunFrames(2);
  // And once more, while the reload itself is on its way.
  Consent->ChangeSignal();
  Network->FinishLoad(RewardedVideo, true);
  // From here on the network completes requests by itself, so the last reload needs no FinishLoad.
  Network->Loads = true;
  RunSeconds(60);

  EXPECT_THAT(TakeBriefEvents(), ElementsAre("AdFailedToLoad RewardedVideo FreeCoins",
                                             "AdFailedToLoad RewardedVideo Default",
                                             "AdLoaded RewardedVideo Default"));
  EXPECT_THAT(Network->TakeCalls(), Contains("Request RewardedVideo").Times(3));
}

TEST_F(PrivacyChangeTest, APreloadedBannerIsShownAgainAfterItsReload) {
  // With this empty the banner needs a request of its own before it can be shown again, unlike in
  // the tests above, where Show is enough.
  Network->LoadedOnShow = {};
  Open(Banner);
  ForgetAll();
  Network->Loads = true;
  Consent->ChangeSignal();
  RunSeconds(1);
  EXPECT_THAT(Network->TakeCalls(), ElementsAre("RefreshPrivacy", "Destroy Banner",
                                                "Request Banner", "Show Banner Banner"));
}

// While the interstitial is open, neither it nor the loaded secondary one may be destroyed, so
// both are absent from the expected calls.
TEST_F(PrivacyChangeTest, AnOpenInterstitialKeepsBothSlotsAndOneFailedDiscardSparesTheRest) {
  Open(Interstitial);
  for (const AdType type : {InterstitialSecondary, RewardedVideo, AppOpen}) {
    Network->States[type] = AdState::Loaded;
  }
  // Makes one discard throw. The failure is logged, and AppOpen, which comes after it, is still
  // destroyed.
  Network->Throws = {"Destroy RewardedVideo"};
  ForgetAll();
  Consent->ChangeSignal();
  EXPECT_THAT(Network->TakeCalls(),
              ElementsAre("RefreshPrivacy", "Destroy RewardedVideo", "Destroy AppOpen"));
  EXPECT_THAT(TakeKitLog(),
              Contains("E: Failed to discard RewardedVideo from YODO1MAS after privacy change: "
                       "runtime_error: boom"));
}

TEST_F(PrivacyChangeTest, PersonalisedAdsNeedEveryRuleToAgree) {
  EXPECT_TRUE(Kit().CanUsePersonalizedAds());
  Consent->HasOptedOut = true;
  EXPECT_FALSE(Kit().CanUsePersonalizedAds());
  // The opt-out blocks the overall answer but does not change the GDPR rule taken alone.
  EXPECT_TRUE(Kit().CanUsePersonalizedAdsUnderGDPR());

  // Either setting is enough by itself to rule out personalised ads.
  for (const char* settings : {R"({"childDirected": true})", R"({"underAgeOfConsent": true})"}) {
    Afresh(settings);
    EXPECT_FALSE(Kit().CanUsePersonalizedAds());
  }
  Afresh();
  EXPECT_TRUE(Kit().CanUsePersonalizedAds());  // nobody has been asked yet
  EXPECT_FALSE(Kit().IsConsentRequired());
  // Initialising alone turns the answer to no, without any reply from the player.
  InitializeKit();
  EXPECT_FALSE(Kit().CanUsePersonalizedAds());
}

}  // namespace
}  // namespace Kerbside
