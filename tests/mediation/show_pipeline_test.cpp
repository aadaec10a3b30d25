/*
 * Follows a call to ShowAd through the selection of an ad and a delay of half a second to the
 * network, and on through the reports that come back. Game, Consent and the fake network change
 * the conditions in between. A fullscreen ad holds the game from AdShown to AdClosed, and the
 * tests check that this hold, the loader and the banner are given back even when a report is late
 * or lost. The outcome is read from the Stages, the events and the log.
 */
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using enum AdType;
using enum AdEventType;
constexpr PlacementNames Default = PlacementNames::Default;
constexpr PlacementNames LevelComplete = PlacementNames::LevelComplete;

class ShowPipelineTest : public MediationTest {
 protected:
  ShowPipelineTest() { StartAds(); }

  // The return is what brings up an AppOpen ad or a request for one; the two frames let that call
  // reach the network.
  void LeaveAndReturn() {
    Game->SetInBackground(true);
    Game->SetInBackground(false);
    RunFrames(2);
  }
  static bool IsLoaderUp() { return static_cast<bool>(FindObjectByName("Loader (Landscape)")); }
};

TEST_F(ShowPipelineTest, TheRoadOfOneShow) {
  ZVSettings::Instance()->AutoRequestAds = true;
  Network->States[Interstitial] = AdState::Loaded;
  Kit().ShowAd(Interstitial, LevelComplete);
  // Half a second at 60 frames a second is 30 frames, so the network is called in the 31st and not
  // before.
  RunFrames(30);
  EXPECT_THAT(Network->TakeCalls(), IsEmpty());
  RunFrame();
  EXPECT_THAT(Network->TakeCalls(), ElementsAre("Show Interstitial LevelComplete"));
  EXPECT_TRUE(IsGameRunning());

  Network->Report(Interstitial, AdShown);
  EXPECT_EQ(Clock::Scale(), 0);
  EXPECT_TRUE(TimeScaleArbiter::IsMuted());
  Network->Report(Interstitial, AdPaid);
  Network->Report(Interstitial, AdClicked);
  Network->Report(Interstitial, AdClosed);
  EXPECT_TRUE(IsGameRunning());

  const std::string op = "Ad show op=" + Stages[0].OperationId;
  EXPECT_THAT(TakeKitLog(),
              ElementsAre(op + " none/Interstitial placement=LevelComplete stage=Requested.",
                          "Showing Interstitial using YODO1MAS for placement LevelComplete.",
                          "[AdShown] : [Interstitial] : [LevelComplete] : report",
                          op + " YODO1MAS/Interstitial placement=LevelComplete stage=Shown.",
                          "[AdPaid] : [Interstitial] : [LevelComplete] : report",
                          op + " YODO1MAS/Interstitial placement=LevelComplete stage=Paid.",
                          "[AdClicked] : [Interstitial] : [LevelComplete] : report",
                          "[AdClosed] : [Interstitial] : [LevelComplete] : report",
                          op + " YODO1MAS/Interstitial placement=LevelComplete stage=Closed."));
  // The next ad is requested just over two seconds after the close. Loads makes the network answer
  // at once, so one more frame brings AdLoaded, still under the placement of the last show.
  RunSeconds(2);
  EXPECT_THAT(Network->TakeCalls(), IsEmpty());
  Network->Loads = true;
  RunFrame();
  EXPECT_EQ(TakeBriefEvents().back(), "AdLoaded Interstitial LevelComplete");
}

TEST_F(ShowPipelineTest, EachRefusalIsReportedOnceInItsOwnWords) {
  const auto nothing = [] {};
  const auto in = [this](AdType type, AdState state) {
    return [=, this] { Network->States[type] = state; };
  };
  // BeforeSelection runs between the call and the first frame, in which an ad is picked;
  // DuringDelay runs after that frame, while the half second is still passing. Event is null where
  // the show ends without an event, as when background ads are paused, yet a stage is recorded.
  const struct {
    AdType Type;
    std::function<void()> BeforeSelection;
    std::function<void()> DuringDelay;
    const char* Event;
    const char* Stage;
  } cases[] = {
      {InterstitialSecondary, [] { Kit().HideAd(Interstitial); }, nothing,
       "InterstitialSecondary show cancelled because serving policy or show intent changed.",
       "Cancelled: Show intent was cancelled before selection."},
      {Interstitial, in(InterstitialSecondary, AdState::Showing), nothing,
       "An interstitial is already being displayed.",
       "Failed: An interstitial is already being displayed."},
      {Interstitial, [this] { Network->IsOnCooldown = true; }, nothing,
       "Both primary and secondary interstitials failed to load or are unavailable.",
       "Failed: Both interstitial slots are unavailable."},
      {Banner, [this] { Host->AllowsAds = false; }, nothing,
       "Banner failed to show for placement Banner.",
       "Cancelled: Serving policy blocked the show."},
      {AppOpen, [] { Kit().PauseBackgroundAds(); }, nothing, nullptr,
       "Cancelled: Background ads are paused."},
      {RewardedInterstitial, nothing, nothing,
       "RewardedInterstitial failed to show for placement LevelComplete due to "
       "unavailability/expiry.",
       "Failed: Ad was unavailable or expired."},
      {Interstitial, nothing, [this] { Game->SetInBackground(true); },
       "Interstitial show cancelled because serving policy or show intent changed.",
       "Cancelled: Serving policy or show intent changed during delay."},
      {Interstitial, nothing,
       [this] {
         // The form is gone again when the delay ends, but its appearance alone cancels the show.
         Consent->SetFormUp(true);
         Consent->SetFormUp(false);
       },
       "Interstitial show cancelled because serving policy or show intent changed.",
       "Cancelled: Serving policy or show intent changed during delay."},
      {RewardedVideo, nothing, in(RewardedVideo, AdState::NotLoaded),
       "RewardedVideo became unavailable during delay for placement LevelComplete.",
       "Failed: Ad became unavailable during delay."},
      {RewardedVideo, [this] { Network->SetNetwork(Networks::ADMOB); }, nothing,
       "No available RewardedVideo to show for placement LevelComplete for any network.",
       "Failed: No network is available for this show."},
      {Interstitial, nothing, [this] { Open(RewardedVideo); },
       "Another fullscreen ad show is already in progress.",
       "Failed: Another show is already in progress."},
      {RewardedVideo, [this] { Network->Throws = {"Show RewardedVideo LevelComplete"}; }, nothing,
       "YODO1MAS threw while showing RewardedVideo: boom", "Failed: boom"},
      {RewardedVideo, [this] { Network->ThrowsANumber = {"Show RewardedVideo LevelComplete"}; },
       nothing, "YODO1MAS threw while showing RewardedVideo: something that is no std::exception",
       "Failed: something that is no std::exception"},
  };
  for (const auto& [type, beforeSelection, duringDelay, event, stage] : cases) {
    SCOPED_TRACE(stage);
    Afresh();
    StartAds();
    Network->States[type] = AdState::Loaded;
    Kit().ShowAd(type, LevelComplete);
    beforeSelection();
    RunFrame();
    duringDelay();
    RunSeconds(1);

    Lines failures = TakeEvents();
    std::erase_if(failures,
                  [](const std::string& line) { return !line.starts_with("AdFailedToShow"); });
    ASSERT_EQ(failures.size(), event ? 1 : 0);
    if (event) {
      EXPECT_THAT(failures[0], testing::EndsWith(Format(": {0}", event)));
    }
    // The last stage must belong to the show that was asked for first, also where a second ad was
    // opened in between.
    EXPECT_EQ(Stages.back().OperationId, Stages.front().OperationId);
    EXPECT_EQ(Format("{0}: {1}", Stages.back().Stage, Stages.back().Message), stage);
  }
}

TEST_F(ShowPipelineTest, ThePolicyNamesItsFirstObjection) {
  Project project = OpenProject();
  // Without IsEnabled the placement is off, and its lower-case name still matches LevelComplete.
  project.AdPlacements = {{.PlacementName = "levelcomplete"}};
  // The objections are set up together. Each round of the loop expects the first that is left and
  // then lifts it, so the order of the list is the order in which the policy checks.
  Consent->SetFormUp(true);
  Consent->IsResolved = false;
  Host->AllowsAds = false;
  Host->HasBoughtAdsOff = true;
  ZVSettings::Instance()->Interstitial = false;
  ZVSettings::SetProjectData(Project());
  Network->States[Interstitial] = Network->States[RewardedVideo] = AdState::Loaded;

  const std::pair<const char*, std::function<void()>> objections[] = {
      {"Ad serving is blocked while the consent UI is visible.",
       [this] { Consent->SetFormUp(false); }},
      {"Ad SDK initialization deferred until the CMP resolves the current-session privacy "
       "decision.",
       [this] { Consent->IsResolved = true; }},
      {"Ads are not enabled for this project.", [this] { Host->AllowsAds = true; }},
      {"Interstitial is disabled in Zelvora settings.",
       [] { ZVSettings::Instance()->Interstitial = true; }},
      {"LevelComplete placement has not been added to the project.",
       [&] { ZVSettings::SetProjectData(project); }},
      {"Placement [levelcomplete] is disabled.", [] { ZVSettings::SetProjectData(OpenProject()); }},
      {"Remove-Ads purchase detected; ad serving suppressed.", [] {}},
  };
  for (const auto& [line, lift] : objections) {
    TakeLog();
    EXPECT_FALSE(Kit().IsInterstitialOpportunityAvailable(LevelComplete));
    EXPECT_THAT(TakeKitLog(), ElementsAre(Format("W: {0}", line)));
    lift();
  }
  // The project is empty and ads are bought off, but a rewarded ad for Default is shown: Default
  // needs no entry, and the purchase does not cover rewarded ads.
  ZVSettings::SetProjectData(Project());
  Open(RewardedVideo, Default);
  EXPECT_EQ(TakeBriefEvents().back(), "AdShown RewardedVideo Default");
}

TEST_F(ShowPipelineTest, ARestingPrimaryGivesWayToTheSecondarySlotAndOnlyTheLatestShowGoesOn) {
  Network->IsOnCooldown = true;
  Network->States[Interstitial] = Network->States[InterstitialSecondary] = AdState::Loaded;
  Kit().ShowAd(Interstitial, PlacementNames::MainMenu);
  // A second call before the first has been shown takes over: MainMenu ends as failed and
  // LevelComplete goes on.
  Kit().ShowAd(Interstitial, LevelComplete);
  RunSeconds(1);
  Network->Report(InterstitialSecondary, AdShown);
  EXPECT_THAT(TakeBriefEvents(), ElementsAre("AdFailedToShow Interstitial MainMenu",
                                             "AdShown InterstitialSecondary LevelComplete"));
  EXPECT_THAT(TakeKitLog(), Contains("Primary interstitial is on cooldown for 60 seconds. "
                                     "Switching to secondary interstitial."));
}

TEST_F(ShowPipelineTest, AShowThatIsNeverEndedIsGivenUpAndItsLateReportsHoldNothing) {
  Open(RewardedVideo);
  // The watchdog at 90 seconds writes its warning but does not let the game go; the reservation
  // lapses at 180, between 179.9 and 180.1.
  RunSeconds(179.9);
  EXPECT_FALSE(IsGameRunning());
  EXPECT_THAT(TakeKitLog(), Contains(HasSubstr("W: pauseBackgroundAds watchdog fired after 90s")));
  RunSeconds(0.2);
  EXPECT_TRUE(IsGameRunning());
  EXPECT_THAT(TakeKitLog(),
              ElementsAre("W: Releasing stale RewardedVideo show reservation after 180s."));

  // A show that was given up can no longer hold the game, and its late close must not release the
  // hold of the interstitial opened after it.
  Network->Report(RewardedVideo, AdShown);
  EXPECT_TRUE(IsGameRunning());
  Open(Interstitial);
  Network->Report(RewardedVideo, AdClosed);
  EXPECT_FALSE(IsGameRunning());
  Network->Report(Interstitial, AdClosed);
  EXPECT_TRUE(IsGameRunning());
}

TEST_F(ShowPipelineTest, AnAppOpenAdStandsOnTheLoaderAndTakesTheBannersPlace) {
  Open(Banner);
  Network->States[AppOpen] = AdState::Loaded;
  LeaveAndReturn();
  Network->Report(AppOpen, AdShown);
  ChangeScene();
  // Ten seconds is twice the loader's own time-out in the next test, and a scene change comes too,
  // yet the loader must stay for as long as the ad is open.
  RunSeconds(10);
  EXPECT_TRUE(IsLoaderUp());

  Network->Report(AppOpen, AdClosed);
  EXPECT_FALSE(IsLoaderUp());
  EXPECT_TRUE(IsGameRunning());
  RunFrames(2);
  EXPECT_THAT(Network->TakeCalls(), ElementsAre("Show Banner Banner", "Show AppOpen AppOpen",
                                                "Hide Banner", "Show Banner Banner"));
}

TEST_F(ShowPipelineTest, TheLoaderGoesByItselfWhenTheCloseIsLost) {
  Open(AppOpen);
  // The network no longer knows of the ad but has not reported a close, so only the loader's limit
  // of five seconds can remove it.
  Network->States[AppOpen] = AdState::NotLoaded;
  RunSeconds(4.9);
  EXPECT_TRUE(IsLoaderUp());
  RunSeconds(0.2);
  EXPECT_FALSE(IsLoaderUp());
  EXPECT_THAT(TakeKitLog(), Contains("W: Ad loader safety timeout reached. Disabling ad loader."));
}

TEST_F(ShowPipelineTest, AReturnMeetsNoAppOpenAdUntilTwoSecondsAfterAnotherAd) {
  // Answers whether leaving and returning after the wait brings a call to the network. Earlier
  // calls are dropped first so that they do not count, and an ad that was met is reported as
  // failed so that it does not block the next try.
  const auto meetsAnAdAfter = [this](double seconds) {
    Network->States[AppOpen] = AdState::Loaded;
    RunSeconds(seconds);
    Network->TakeCalls();
    LeaveAndReturn();
    if (Network->TakeCalls().empty()) return false;
    Network->Report(AppOpen, AdFailedToShow);
    return true;
  };
  Open(RewardedVideo);
  Network->Report(RewardedVideo, AdClosed);
  RunSeconds(1);
  Open(RewardedVideo);
  // More than two seconds have passed since the first close, but the second ad is still open, and
  // that alone keeps the AppOpen ad away.
  EXPECT_FALSE(meetsAnAdAfter(5));
  Network->Report(RewardedVideo, AdClosed);
  // The two seconds count from the latest close: 1.9 is too soon, and 0.1 more is enough.
  EXPECT_FALSE(meetsAnAdAfter(1.9));
  EXPECT_TRUE(meetsAnAdAfter(0.1));

  Kit().PauseBackgroundAds();
  EXPECT_FALSE(meetsAnAdAfter(100));
  // Resuming starts the two seconds anew, although 100 have passed since the last ad.
  Kit().ResumeBackgroundAds();
  EXPECT_FALSE(meetsAnAdAfter(1.9));
  EXPECT_TRUE(meetsAnAdAfter(0.1));
}

TEST_F(ShowPipelineTest, AReturnWithNoAdRequestsOneButNeverTwo) {
  LeaveAndReturn();
  EXPECT_THAT(Network->TakeCalls(), IsEmpty());
  ZVSettings::Instance()->AutoRequestAds = true;
  LeaveAndReturn();
  LeaveAndReturn();
  Network->FinishLoad(AppOpen, true);
  RunSeconds(1);
  EXPECT_THAT(Network->TakeCalls(), ElementsAre("Request AppOpen"));
  // A count of one shows that the second return did not even join the running request.
  EXPECT_EQ(EndedRequests.at(0).LogicalCallCount, 1);
}

TEST_F(ShowPipelineTest, BuyingAdsOffSparesRewardedAdsAndBothSlotsOfAnOpenInterstitial) {
  Open(Interstitial);
  // The secondary slot is only loaded, yet it is left alone with the primary because an
  // interstitial is on screen. Rewarded ads are missing from the list of destroyed ones too, as
  // the purchase does not cover them.
  Network->States[InterstitialSecondary] = AdState::Loaded;
  ForgetAll();
  Kit().RemoveAdsPurchased();
  EXPECT_TRUE(Host->HasBoughtAdsOff);
  EXPECT_THAT(TakeKitLog(), Contains("Spotlight hides"));
  EXPECT_THAT(TakeBriefEvents(),
              ElementsAre("AdDestroyed Banner MainMenu", "AdDestroyed MediumRectangle MainMenu",
                          "AdDestroyed AppOpen MainMenu", "AdDestroyed NativeOverlay MainMenu"));
}

}  // namespace
}  // namespace Kerbside
