/*
 * Checks how a request for an ad runs from the call to its single ending: refused at once, served
 * from what is loaded, joined to a running load, retried, timed out or cancelled. Tests call
 * RequestAd, move time with RunFrame or RunSeconds, and play the network by setting States or
 * calling the stored OnLoaded callbacks. The results are read from EndedRequests, the events and
 * the log.
 */
#include <thread>

#include "support/allocation_count.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using enum AdType;
constexpr PlacementNames Default = PlacementNames::Default;

class RequestPipelineTest : public MediationTest {
 protected:
  RequestPipelineTest() { StartAds(); }

  // The real seconds between the adapter's loads, until the request has ended.
  std::vector<double> GapsBetweenLoads() {
    std::vector<double> gaps;
    std::optional<double> last;
    // The limit of 600 seconds keeps a request that never ends from hanging the test.
    for (int frame = 0; EndedRequests.empty() && frame < 600 * 60; ++frame) {
      RunFrame();
      if (std::ranges::count(Network->TakeCalls(), "Request Interstitial") == 0) continue;
      if (last) gaps.push_back(Clock::RealNow() - *last);
      last = Clock::RealNow();
    }
    return gaps;
  }
};

TEST_F(RequestPipelineTest, EachEndingIsReportedOnceWithItsReasonAndEvent) {
  const auto in = [this](AdType type, AdState state) {
    return [=, this] { Network->States[type] = state; };
  };
  const auto nothing = [] {};
  // Before shapes what the request finds; AfterAFrame runs one frame later, when a load may be
  // under way, and plays the answer or a change of policy. A null Event means that the request
  // ends without telling the game, as with a cache hit.
  const struct {
    AdType Type;
    std::function<void()> Before;
    std::function<void()> AfterAFrame;
    const char* Ending;  // reason, success, loads
    const char* Event;
  } cases[] = {
      {Interstitial, [this] { Host->HasBoughtAdsOff = true; }, nothing, "Cancelled False 0",
       "AdFailedToLoad Interstitial Default: Interstitial cannot be requested for placement "
       "Default."},
      {RewardedInterstitial, nothing, nothing, "NoNetwork False 0",
       "AdFailedToLoad RewardedInterstitial Default: No network available for placement Default "
       "and ad type RewardedInterstitial."},
      {AppOpen, [this] { Network->Types = {}; }, nothing, "Unsupported False 0",
       "AdFailedToLoad AppOpen AppOpen: AdType AppOpen is not supported by YODO1MAS."},
      {Banner, in(Banner, AdState::Hidden), nothing, "CacheHit True 0", nullptr},
      {NativeOverlay, nothing, nothing, "NoPreload False 0",
       "AdFailedToLoad NativeOverlay NativeOverlay: [YODO1MAS] [NativeOverlay] cannot be preloaded "
       "without displaying; call ShowAd instead."},
      {Interstitial, in(Interstitial, AdState::Loaded), nothing, "CacheHit True 0", nullptr},
      {RewardedVideo, in(RewardedVideo, AdState::Showing), nothing, "AlreadyShowing True 0",
       nullptr},
      // A load through the other slot would take the open ad's close event with it.
      {Interstitial, in(InterstitialSecondary, AdState::Showing), nothing, "AlreadyShowing True 0",
       nullptr},
      {Interstitial, [this] { Game->SetOnline(false); }, nothing, "Deferred False 0",
       "AdFailedToLoad Interstitial Default: [YODO1MAS] [Interstitial] load deferred while the app "
       "is backgrounded or offline."},
      {Interstitial, [this] { Game->SetInBackground(true); }, nothing, "Deferred False 0",
       "AdFailedToLoad Interstitial Default: [YODO1MAS] [Interstitial] load deferred while the app "
       "is backgrounded or offline."},
      {Interstitial, nothing, [this] { Network->FinishLoad(Interstitial, true); }, "Loaded True 1",
       "AdLoaded Interstitial Default: answer"},
      {Interstitial, nothing,
       [this] {
         // The state of the network outweighs its answer: an ad that is there counts as Loaded
         // although the callback says it failed.
         Network->States[Interstitial] = AdState::Loaded;
         Network->OnLoaded[Interstitial](false, "but it is there");
       },
       "Loaded True 1", "AdLoaded Interstitial Default: but it is there"},
      {Interstitial, in(Interstitial, AdState::Loading), in(Interstitial, AdState::Loaded),
       "CacheHit True 0", nullptr},
      {Interstitial, in(Interstitial, AdState::Loading), nothing, "TimedOut False 0",
       "AdFailedToLoad Interstitial Default: [YODO1MAS] [Interstitial] existing load did not "
       "complete within 30 seconds."},
      {Interstitial, nothing, nothing, "TimedOut False 1",
       "AdFailedToLoad Interstitial Default: [YODO1MAS] [Interstitial] load timed out after 30 "
       "seconds."},
      {Interstitial, [this] { Network->Throws = {"Request Interstitial"}; }, nothing,
       "Failed False 6",
       "AdFailedToLoad Interstitial Default: [YODO1MAS] [Interstitial] threw while loading: boom"},
      {Interstitial, [this] { Network->ThrowsANumber = {"Request Interstitial"}; }, nothing,
       "Failed False 6",
       "AdFailedToLoad Interstitial Default: [YODO1MAS] [Interstitial] threw while loading: "
       "something that is no std::exception"},
      {Interstitial, [this] { Network->Loads = false; }, [this] { Host->AllowsAds = false; },
       "Cancelled False 1",
       "AdFailedToLoad Interstitial Default: Interstitial request cancelled because serving policy "
       "changed."},
      {Interstitial, nothing,
       [this] {
         // Ads go off before the answer arrives, so a good load is thrown away and the request
         // ends as Cancelled.
         Host->AllowsAds = false;
         Network->FinishLoad(Interstitial, true);
       },
       "Cancelled False 1",
       "AdFailedToLoad Interstitial Default: Interstitial loaded but was discarded because serving "
       "policy changed."},
  };
  for (const auto& [type, before, afterAFrame, ending, event] : cases) {
    SCOPED_TRACE(Format("{0}: {1}", ending, event));
    Afresh();
    StartAds();
    before();
    Kit().RequestAd(type, Default);
    RunFrame();
    afterAFrame();
    // The longest case loads six times, with waits of 5 + 10 + 20 + 40 + 60 = 135 seconds, or
    // about 155 when each is 15 percent longer.
    RunSeconds(160);

    ASSERT_EQ(EndedRequests.size(), 1);
    const AdRequestDiagnostic& request = EndedRequests[0];
    EXPECT_EQ(Format("{0} {1} {2}", request.Reason, request.Success, request.AdapterLoadCalls),
              ending);
    EXPECT_EQ(TakeEvents(), event ? Lines{event} : Lines());
    // A success must leave an ad to show or one on screen, and a failure neither, which also
    // proves that a discarded load is not offered.
    EXPECT_EQ(Network->IsAdAvailable(type) || IsFullscreenAdShowing(*Network, type),
              request.Success);
  }
}

TEST_F(RequestPipelineTest, BeforeANetworkHasStartedARequestIsRejectedAtOnce) {
  Afresh();
  Network->Starts.reset();
  StartAds();
  Kit().RequestAd(AppOpen, Default);
  EXPECT_THAT(
      TakeKitLog(),
      ElementsAre(testing::MatchesRegex("Ad request op=[0-9a-f]{32} none/AppOpen calls=1 "
                                        "adapterLoads=0 outcome=NoNetwork success=false."),
                  "W: [AdFailedToLoad] : [AppOpen] : AppOpen cannot be requested because no ad "
                  "networks are initialized."));
}

TEST_F(RequestPipelineTest, RequestsThatMeetShareOneLoadAndEachPlacementHearsOfIt) {
  Kit().RequestAd(Interstitial, PlacementNames::MainMenu);
  Kit().RequestAd(Interstitial, Default);
  RunSeconds(1);
  // The third request repeats MainMenu, so the one ending counts three calls but raises two
  // events, one for each placement.
  Kit().RequestAd(Interstitial, PlacementNames::MainMenu);
  RunFrame();
  // The answers come from other threads, but each is joined before the next line, so their order
  // is fixed. The first must win over the contrary second, though both arrive before a frame has
  // run.
  std::jthread([this] { Network->OnLoaded[Interstitial](true, "from afar"); }).join();
  std::jthread([this] { Network->OnLoaded[Interstitial](false, "twice"); }).join();
  RunFrame();

  const std::string id = EndedRequests.at(0).OperationId;
  const std::string merged = "Coalesced duplicate Interstitial request for YODO1MAS.";
  EXPECT_THAT(
      TakeKitLog(),
      ElementsAre(
          "Requesting Interstitial from YODO1MAS (attempt 1/6, op=" + id + ", adapterCall=1).",
          merged, merged,
          "Ad request op=" + id +
              " YODO1MAS/Interstitial calls=3 adapterLoads=1 outcome=Loaded success=True.",
          "[AdLoaded] : [Interstitial] : [MainMenu] : from afar",
          "[AdLoaded] : [Interstitial] : from afar"));
}

TEST_F(RequestPipelineTest, FailedLoadsBackOffInRealTime) {
  // Game time stands still, as it does under a fullscreen ad, so a wait counted in it would never
  // end and no second load would come.
  Clock::SetScale(0);
  Network->Loads = false;
  Kit().RequestAd(Interstitial, Default);
  const std::vector<double> gaps = GapsBetweenLoads();
  const double nominal[] = {5, 10, 20, 40, 60};
  ASSERT_EQ(gaps.size(), std::size(nominal));
  // Each wait may vary by 15 percent, and 0.02 covers the rounding to a frame of 1/60 second: the
  // first must lie between 4.23 and 5.77 seconds.
  for (size_t i = 0; i < gaps.size(); ++i)
    EXPECT_NEAR(gaps[i], nominal[i], nominal[i] * 0.15 + 0.02);
  EXPECT_THAT(TakeKitLog(),
              Contains(testing::MatchesRegex(
                           "W: Interstitial load failed on YODO1MAS; retrying in [0-9]+.[0-9]s."))
                  .Times(5));
}

TEST_F(RequestPipelineTest, AStuckLoadIsReplacedOnceAndItsLateAnswerIgnored) {
  Network->Recovers = true;
  Kit().RequestAd(Interstitial, Default);
  RunFrame();
  // Copied, because the replacement load puts its own callback under the same type.
  const AdLoadCallback first = Network->OnLoaded[Interstitial];
  RunSeconds(36);
  // By now the stuck load has been recovered and a new one asked for, so this success belongs to a
  // load given up and must not end the request.
  first(true, "late");
  RunSeconds(28);
  EXPECT_THAT(EndedRequests, IsEmpty());
  // The replacement gets its own time to answer: at 36 + 28 = 64 seconds the request is still
  // open, and by 66 it has timed out for good, with no third load.
  RunSeconds(2);
  EXPECT_EQ(EndedRequests.at(0).Reason, AdRequestTerminalReason::TimedOut);
  EXPECT_THAT(Network->TakeCalls(), ElementsAre("Request Interstitial", "Recover Interstitial",
                                                "Request Interstitial", "Recover Interstitial"));

  // When the clean-up itself throws, no replacement is tried: the request ends at its first
  // time-out, within 31 seconds.
  Network->Throws = {"Recover AppOpen"};
  Kit().RequestAd(AppOpen, Default);
  RunSeconds(31);
  EXPECT_THAT(
      TakeKitLog(),
      Contains("E: [YODO1MAS] [AppOpen] timed-out load cleanup failed: runtime_error: boom"));
  EXPECT_EQ(EndedRequests.size(), 2);
}

TEST_F(RequestPipelineTest, AReplacementThatFailsIsNotTriedAgain) {
  Network->Recovers = true;
  Kit().RequestAd(Interstitial, Default);
  RunSeconds(37);
  // An ordinary failed load would be tried again after about five seconds, but a failed
  // replacement ends the request within one.
  Network->OnLoaded[Interstitial](false, "no fill");
  RunSeconds(1);
  EXPECT_EQ(EndedRequests.at(0).Reason, AdRequestTerminalReason::Failed);
}

TEST_F(RequestPipelineTest, WaitingForAnAnswerAllocatesNothing) {
  RunSeconds(16);  // past the time-outs of the start-up
  // One request waits on a load it found running and the other on its own, so both ways of waiting
  // are measured.
  Network->States[AppOpen] = AdState::Loading;
  Kit().RequestAd(AppOpen, Default);
  Kit().RequestAd(Interstitial, Default);
  RunFrames(5);
  const uint64_t before = AllocationCount();
  // Twenty seconds stay under the 30-second time-outs; a request that ended would no longer be
  // waiting, which the last check rules out.
  RunSeconds(20);
  EXPECT_EQ(AllocationCount(), before);
  EXPECT_THAT(EndedRequests, IsEmpty());
}

}  // namespace
}  // namespace Kerbside
