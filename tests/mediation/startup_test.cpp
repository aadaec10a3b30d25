/*
 * Checks the start of the kit in order: the consent flow, the plugin, the ad networks, the first
 * requests and the cross-promotion. A start moves on by callbacks, such as Consent->Resolve and
 * Network->OnStarted, or by time-outs, so a test supplies one or lets time pass. Timeline turns
 * the calls a network gets into lines with times, which shows both their order and the waits
 * between them. The last tests cover the life of the facade object, up to its destruction.
 */
#include "mediation/template_paths.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using enum AdType;
using enum AdEventType;

const std::string Deferred =
    "W: Ad SDK initialization deferred until the CMP resolves the current-session privacy "
    "decision.";

class StartupTest : public MediationTest {
 protected:
  // "seconds call" for each call that the network gets in that time.
  Lines Timeline(double seconds, FakeOtherNetwork* other = nullptr) {
    Lines calls;
    // Time counts from this call, not from the start of the kit. A call in the first frame comes
    // at 1/60 second and prints as 0.0, and one in frame 90 as 1.5.
    for (int frame = 1; frame <= seconds * 60; ++frame) {
      RunFrame();
      for (const std::string& call : other ? other->TakeCalls() : Network->TakeCalls()) {
        calls.push_back(Format("{0:0.0} {1}", frame / 60.0, call));
      }
    }
    return calls;
  }
};

TEST_F(StartupTest, GoesFromConsentToTheCrossPromotionInOrderAndOnlyOnce) {
  InitializeKit();
  Kit().Initialize(ProjectConfig(), std::nullopt, std::nullopt);
  RunSeconds(1);
  EXPECT_THAT(TakeKitLog(), ElementsAre("Initializing CMP"));

  Consent->Resolve();
  EXPECT_FALSE(Kit().IsInitialized());
  RunSeconds(20);
  EXPECT_THAT(
      TakeKitLog(),
      ElementsAre("resolved", "Plugin Initialization successful: Privacy flow completed.",
                  "Initializing Plugin",
                  "Overriding project data with: Logs(True) | TestAds(False) | NetworkAds(True) | "
                  "CrossPromo(True)",
                  "No data present on server. Reverting to default settings !",
                  "Initializing AppTracking", "Initializing Analytics",
                  "Initializing YODO1MAS Ad Network with AppOpen-first lifecycle", "started or not",
                  "Automatic requests or AppOpen are disabled; skipping splash AppOpen.",
                  "In-game ads start", "Initializing (0) Ad networks", "Spotlight starts"));
  EXPECT_THAT(Network->TakeCalls(), ElementsAre("Initialize"));
  EXPECT_TRUE(Kit().IsInitialized());
}

TEST_F(StartupTest, AdsWaitForADecisionWhenConsentFailsOrTimesOut) {
  for (const bool timesOut : {false, true}) {
    Afresh();
    InitializeKit();
    // A failed flow lets the plugin finish without waiting for the limit, while a silent one is
    // cut off at 15 seconds: after 899 frames it still waits, and after 901 it is done.
    if (!timesOut) Consent->OnComplete(false, "broken");
    RunFrames(15 * 60 - 1);
    EXPECT_EQ(Kit().IsInitialized(), !timesOut);
    RunFrames(2);
    const Lines log = TakeKitLog();
    EXPECT_THAT(log, Contains(timesOut ? "Plugin Initialization failed: Privacy flow timed out."
                                       : "W: broken"));
    EXPECT_THAT(log, Contains(HasSubstr("Plugin Initialization")).Times(1));
    EXPECT_THAT(log, Contains(Deferred));
    EXPECT_TRUE(Kit().IsInitialized());
    EXPECT_THAT(Network->TakeCalls(), IsEmpty());

    // Both passes have left the ads waiting. The decision starts the network, but the plugin must
    // not report its initialization again.
    Consent->Resolve();
    RunFrame();
    EXPECT_THAT(TakeKitLog(), Not(Contains(HasSubstr("Plugin Initialization"))));
    EXPECT_THAT(Network->TakeCalls(), ElementsAre("Initialize"));
  }
}

TEST_F(StartupTest, AFormOnScreenHoldsBackTheTimeOutAndTheAds) {
  InitializeKit();
  // Sixty seconds is four times the limit, so only the form on screen can be holding back the
  // time-out.
  Consent->SetFormUp(true);
  RunSeconds(60);
  EXPECT_EQ(TakeKitLog().back(),
            "Privacy/CMP is awaiting a user decision; timeout suppressed while the consent UI is "
            "visible.");
  EXPECT_FALSE(Kit().IsInitialized());

  // A decision alone is not enough: the network starts in the frame after the form has gone.
  Consent->Resolve();
  RunFrames(5);
  EXPECT_THAT(TakeKitLog(),
              Contains("W: Ad SDK initialization deferred while the consent UI is visible."));
  EXPECT_THAT(Network->TakeCalls(), IsEmpty());
  Consent->SetFormUp(false);
  RunFrame();
  EXPECT_THAT(Network->TakeCalls(), ElementsAre("Initialize"));
}

TEST_F(StartupTest, WithAdsOffOnlyTheCrossPromotionStarts) {
  Host->AllowsAds = false;
  InitializeKit(Project());
  Consent->Resolve();
  // With no ads to prepare, the start is complete before Resolve returns, while in the full start
  // above it still has frames to go.
  EXPECT_TRUE(Kit().IsInitialized());
  EXPECT_EQ(TakeKitLog().back(), "Spotlight starts");
  RunSeconds(1);
  EXPECT_THAT(Network->TakeCalls(), IsEmpty());
  TakeLog();

  Kit().ShowSpotlightAd();
  RunSeconds(1);
  // Only the first of three calls shows it: the second adds no line, and the third is refused
  // because of the purchase.
  Kit().ShowSpotlightAd();
  Host->HasBoughtAdsOff = true;
  Kit().ShowSpotlightAd();
  EXPECT_THAT(TakeKitLog(),
              ElementsAre("Spotlight shows",
                          "Spotlight ad not shown. Remove ads in-app has been purchased."));
}

TEST_F(StartupTest, PortsThatNothingIsPluggedIntoAreSkipped) {
  Options.Content.Templates.erase(AdLoaderTemplatePath(Orientation::Landscape));
  Restart();
  // No decision on consent is given here either, and the start must still finish within three
  // frames.
  MediationPorts::Plugged = {};
  InitializeKit();
  RunFrames(3);
  EXPECT_TRUE(Kit().IsInitialized());
  EXPECT_THAT(TakeKitLog(), testing::IsSupersetOf(
                                {"W: Ad loader prefab not found. Skipping loader instantiation.",
                                 "Initializing (0) Ad networks"}));
}

TEST_F(StartupTest, ANetworkThatKeepsFailingIsTriedThreeMoreTimes) {
  Network->Starts = false;
  StartAds();
  // The start that failed is followed by three more, 30 seconds apart; running to 200 shows that
  // no fourth comes.
  EXPECT_THAT(Timeline(200), ElementsAre("30.0 Initialize", "60.0 Initialize", "90.0 Initialize"));
  EXPECT_THAT(TakeKitLog(),
              Contains("Retrying initialization for 1 failed network(s). Attempt 3/3."));
}

TEST_F(StartupTest, ASilentNetworkTimesOutAndALateSuccessGetsItsFirstRequestsButNoAppOpenAd) {
  Afresh(Automatic);
  Network->Starts.reset();
  StartAds();
  RunSeconds(15);
  EXPECT_THAT(TakeKitLog(), Contains("W: Yodo1 initialization timed out."));
  // This success comes after the time-out and is not taken, so the retry still follows.
  Network->OnStarted(true, "too late");
  // Thirty seconds to the first retry, 35 until that times out and 30 more to the next: 30 + 35 +
  // 30 = 95. The run ends at 96, while the second retry is still waiting for its answer.
  EXPECT_THAT(Timeline(96), ElementsAre("30.0 Initialize", "95.0 Initialize"));
  EXPECT_THAT(TakeKitLog(),
              Contains("W: [YODO1MAS] retry initialization timed out after 35 seconds."));

  // The retry is still open, so this success counts and the failure after it does not. The banner
  // and the first requests follow, but the moment for a startup AppOpen ad has passed.
  Network->OnStarted(true, "at last");
  Network->OnStarted(false, "twice");
  Network->Loads = true;
  EXPECT_THAT(Timeline(200), ElementsAre("0.0 Show Banner Banner", "1.5 Request Interstitial",
                                         "2.0 Request RewardedVideo"));
}

TEST_F(StartupTest, OtherNetworksStartInTurnAndPreloadEverything) {
  Afresh(R"({"AppOpen": false, "NativeOverlay": true, "RewardedInterstitial": true})");
  Network->Types = {};
  InitializeKit();
  Consent->Resolve();
  auto& silent = Kit().Object().Add<FakeOtherNetwork>();
  auto& other = Kit().Object().Add<FakeOtherNetwork>();
  // This one never answers. It does not hold up the network after it, but the cross-promotion
  // waits for its time-out: the 29 seconds after the first 6 are quiet, and just past 35 the
  // warning comes.
  silent.Starts.reset();
  other.SetNetwork(Networks::LEVELPLAY);
  other.Loads = true;
  other.LoadedOnShow = {};
  other.Types.push_back(RewardedInterstitial);
  Kit().RegisterNetwork(silent);
  Kit().RegisterNetwork(other);

  EXPECT_THAT(Timeline(6, &other),
              ElementsAre("0.1 Initialize", "0.1 Request Banner", "0.8 Request MediumRectangle",
                          "1.6 Request Interstitial", "2.1 Request RewardedVideo",
                          "3.1 Request InterstitialSecondary", "4.1 Request RewardedInterstitial",
                          "5.1 Request NativeOverlay"));
  EXPECT_THAT(TakeKitLog(), Contains("Initializing LEVELPLAY [2 out of 2 Ad Networks]"));
  RunSeconds(29);
  EXPECT_THAT(TakeKitLog(), IsEmpty());
  RunSeconds(0.1);
  EXPECT_THAT(TakeKitLog(), ElementsAre("W: [ADMOB] initialization timed out after 35 seconds.",
                                        "[ADMOB] initialization timed out after 35 seconds.",
                                        "Spotlight starts"));
}

TEST_F(StartupTest, TheFirstRequestsWaitForTheStartupAdToClose) {
  Afresh(Automatic);
  StartAds();
  EXPECT_THAT(Timeline(4), ElementsAre("0.0 Request AppOpen"));
  Network->FinishLoad(AppOpen, true);
  EXPECT_THAT(Timeline(1), ElementsAre("0.0 Show AppOpen AppOpen"));
  Network->Report(AppOpen, AdShown);
  // While the startup ad is open nothing else is asked for, even past the 15 seconds allowed for
  // its loading.
  EXPECT_THAT(Timeline(20), IsEmpty());

  Network->Report(AppOpen, AdClosed);
  EXPECT_THAT(Timeline(10), ElementsAre("0.0 Show Banner Banner", "1.5 Request Interstitial",
                                        "2.0 Request RewardedVideo", "2.0 Request AppOpen"));
}

TEST_F(StartupTest, TheFirstRequestsFollowEveryOtherEndOfTheStartupAd) {
  const auto load = [this] { Network->FinishLoad(AppOpen, true); };
  const struct {
    std::function<void()> Before;
    std::function<void()> While;
    const char* Line;
  } cases[] = {
      {[] {}, [this] { RunSeconds(15); },
       "W: Yodo1 startup App Open did not load within 15s. Skipping the cold-start show and "
       "initializing remaining ad types."},
      {[] {}, [this] { ChangeScene(); }, "First App Open ad disabled due to scene change event."},
      {[this] { ChangeScene(); }, load, "Unable to show App Open ad because splash scene passed."},
      {[] { Kit().PauseBackgroundAds(); }, load,
       "Startup App Open was loaded but cannot be shown. Initializing remaining networks."},
      {[] {},
       [&, this] {
         load();
         // One frame takes the show into its delay, so leaving the game then cancels a show that
         // has begun.
         RunFrame();
         Game->SetInBackground(true);
       },
       "W: Yodo1 first App Open ad failed to load/show. Proceeding with remaining ad requests | "
       "AppOpen show cancelled because serving policy or show intent changed."},
  };
  for (const auto& [before, during, line] : cases) {
    SCOPED_TRACE(line);
    Afresh(Automatic);
    before();
    StartAds();
    RunFrame();
    during();
    RunFrames(5);
    // A further answer, late or repeated, must neither show the ad nor send the first requests a
    // second time.
    load();
    RunFrames(5);
    const Lines log = TakeKitLog();
    EXPECT_THAT(log, Contains(line));
    EXPECT_THAT(log, Contains("Requesting ads of YODO1MAS upon initialization.").Times(1));
    EXPECT_THAT(log, Contains("Spotlight starts"));
    EXPECT_THAT(Network->TakeCalls(), Not(Contains("Show AppOpen AppOpen")));
  }
}

TEST_F(StartupTest, ThereIsOneFacadeAndNoneAfterQuitting) {
  const Ref first = Kit();
  // A second facade gives way to the first and is gone after the scene change, which the first one
  // survives.
  const Ref second = SceneObject::Create("Second").Add<Zelvora>();
  ChangeScene();
  EXPECT_FALSE(second);
  EXPECT_EQ(Zelvora::Instance(), first);

  struct Latecomer : Component {
    // Restart quits the game, and this component is destroyed after the facade; asking for the
    // instance then must give null and a warning, not create a new one.
    void OnDestroy() override { EXPECT_FALSE(Zelvora::Instance()); }
  };
  SceneObject::Create("Latecomer").Add<Latecomer>();
  TakeLog();
  Restart();
  EXPECT_THAT(TakeLog(),
              ElementsAre("W: [Zelvora] Instance already destroyed on application quit."));
  EXPECT_TRUE(Zelvora::Instance());
}

TEST_F(StartupTest, ADestroyedFacadeCancelsItsRequestsAndLetsTheGameGo) {
  StartAds();
  Kit().RequestAd(Interstitial, PlacementNames::Default);
  Kit().RequestAd(Interstitial, PlacementNames::MainMenu);
  Open(AppOpen);
  // Kept as a copy, so that a report can still arrive after the facade is gone.
  const AdInteractionCallback show = Network->OnShowEvent[AppOpen];
  ForgetAll();

  // The two requests had joined, so one ending with two calls is reported; the hold of the open ad
  // is given back too.
  DestroyImmediate(Kit().Object());
  EXPECT_TRUE(IsGameRunning());
  ASSERT_EQ(EndedRequests.size(), 1);
  EXPECT_EQ(EndedRequests[0].LogicalCallCount, 2);
  EXPECT_EQ(EndedRequests[0].Reason, AdRequestTerminalReason::Cancelled);
  EXPECT_EQ(EndedRequests[0].Message, "Zelvora manager was destroyed.");

  show(AdShown, PlacementNames::AppOpen, "");
  // Longer than the 180 seconds of a show reservation and the 30 of a load, so a timer left
  // running would write to the log.
  RunSeconds(200);
  EXPECT_THAT(TakeKitLog(), ElementsAre("Consent disposed"));
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

}  // namespace
}  // namespace Kerbside
