/*
 * Tests one ad network's adapter by itself, above a local service whose starts, loads and opens
 * can be made to stall or fail. A test initializes the adapter, requests an ad and shows it, then
 * raises the service's events by hand where the exact moment matters. The callbacks Answers and
 * Reports add their lines to one list, which TakeHeard empties, so an expected list also proves
 * that nothing was reported twice. Waits are measured against the adapter's own limits: 30 seconds
 * for a start, 45 for a show, and 2 for a late reward.
 */
#include <thread>

#include "integrations/ads/inert_networks.h"
#include "integrations/ads/yodo1/zv_yodo1_mas.h"
#include "services/ads/local_ad_service.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using enum AdType;

// The adapter alone, over a local service that is told to misbehave.
class AdAdapterTest : public LiveKitTest {
 protected:
  AdAdapterTest() {
    // The adapter's messages are filled in only while logs are on; without them a successful
    // answer is just "True ", as the first test shows.
    ZVSettings::SetLogs(true);
    Adapter->SetNetwork(Networks::YODO1MAS);
  }

  void Start() {
    // An empty callback keeps the answer to the start out of the list that the tests compare.
    Adapter->Initialize({});
    RunSeconds(0.2);
  }

  void Load(AdType type) {
    Adapter->RequestAd(type, {});
    RunSeconds(0.3);
  }

  // Leaves it to the test what the service then reports.
  void ShowStalled(AdType type) {
    // Has to be set before the show, as the service reads its conduct when it is asked to open. It
    // stays set, so later shows in the same test stall too.
    Service->Opens = Conduct::Stall;
    Load(type);
    Show(type);
  }

  void Show(AdType type, PlacementNames placement = PlacementNames::LevelComplete) {
    Adapter->ShowAd(type, placement, Reports);
  }

  Lines TakeHeard() { return std::exchange(_heard, {}); }
  static Rect BoundsOf(std::string_view view) {
    return FindObjectByName(view)->FindChild("Face")->Find<UiRect>()->ScreenBounds();
  }

  // Members are initialized in the order of their declaration and before the constructor's body,
  // which already uses Adapter. The callbacks below capture the fixture and write to _heard when
  // they are called.
  const Ref<LocalAdService> Service = Find<LocalAdService>();
  const Ref<ZV_Yodo1Mas> Adapter = Kit().Object().Add<ZV_Yodo1Mas>();
  const AdLoadCallback Answers = [this](bool success, const std::string& message) {
    _heard.push_back(Format("{0} {1}", success, message));
  };
  const AdInteractionCallback Reports = [this](AdEventType event, PlacementNames placement,
                                               const std::string& message) {
    _heard.push_back(Format("{0} {1} {2}", event, placement, message));
  };

 private:
  Lines _heard;
};

TEST_F(AdAdapterTest, EachStartIsAnsweredOnce) {
  Service->Starts = Conduct::Stall;
  Adapter->Initialize(Answers);
  Adapter->Initialize(Answers);
  // The second request is refused at once, and the first is answered when its 30 seconds are over.
  // The success that the service raises after that must add no answer and must not count as a
  // start.
  RunSeconds(30);
  Service->OnStarted.Raise(true, std::nullopt);
  EXPECT_FALSE(Adapter->IsInitialized());

  Adapter->Initialize(Answers);
  // A failure without a text is reported as "unknown error".
  Service->OnStarted.Raise(false, std::nullopt);
  Service->Starts = Conduct::Sound;
  Adapter->Initialize(Answers);
  // Goes past the 30-second limit again. A timer left over from one of the earlier starts would
  // put another answer into the list.
  RunSeconds(40);
  Adapter->Initialize(Answers);
  ZVSettings::SetLogs(false);
  Adapter->Initialize(Answers);
  EXPECT_THAT(TakeHeard(),
              ElementsAre("False [YODO1MAS] initialization is already in progress.",
                          "False [YODO1MAS] initialization timed out after 30 seconds.",
                          "False [YODO1MAS] Initialization failed: unknown error",
                          "True [YODO1MAS] Initialization successful using Yodo1AdSettings",
                          "True YODO1MAS is already initialized.", "True "));
  EXPECT_FALSE(Service->PausesGame);
}

TEST_F(AdAdapterTest, EachRequestIsAnsweredAndOneLoadFillsBothSlots) {
  Start();
  // The two interstitial slots share one ad of the service. The second finds the first one's load
  // under way and is refused, and once that load is done it counts as available without a load of
  // its own.
  for (const AdType type : {Spotlight, Banner, Interstitial, InterstitialSecondary}) {
    Adapter->RequestAd(type, Answers);
  }
  RunSeconds(1);
  Adapter->RequestAd(InterstitialSecondary, Answers);
  // The connection is cut just before the request, so the load fails and the later show is refused
  // because of the state that the failure left.
  Game->SetOnline(false);
  Adapter->RequestAd(AppOpen, Answers);
  RunSeconds(1);
  Show(AppOpen);
  EXPECT_THAT(
      TakeHeard(),
      ElementsAre("False [YODO1MAS] - [Spotlight] is not supported by this network.",
                  "False [YODO1MAS] - [Banner] loads only when shown.",
                  "False [YODO1MAS] - [InterstitialSecondary] load request already in queue.",
                  "True [YODO1MAS] - Interstitial loaded successfully",
                  "True [YODO1MAS] - [InterstitialSecondary] already available",
                  "False [YODO1MAS] - AppOpen failed to load: There is no connection.",
                  "AdFailedToShow LevelComplete [YODO1MAS] AppOpen failed to show because it is in "
                  "Failed state"));

  // Destroying through one slot empties the other as well, because the ad is shared. The event
  // carries MainMenu although no interstitial has been shown.
  Adapter->DestroyAd(InterstitialSecondary, Reports);
  EXPECT_THAT(TakeHeard(), ElementsAre("AdDestroyed MainMenu "));
  EXPECT_FALSE(Adapter->IsAdAvailable(Interstitial));
}

TEST_F(AdAdapterTest, OnlyThePrimarySlotsCloseStartsTheCooldownWhichGoesByTheWallClock) {
  std::chrono::seconds wall{};
  // The clock reads wall through a reference, so the test can move the time later just by
  // assigning to it.
  Options.WallClock = [&] { return WallTime() + std::chrono::hours(9) + wall; };
  // The new game takes up the changed clock. The fixture's Service and Adapter belonged to the
  // previous one, hence the new adapter below, and logs are switched on again.
  Restart();
  ZVSettings::SetLogs(true);
  auto& adapter = Kit().Object().Add<ZV_Yodo1Mas>();
  adapter.Initialize({});
  const auto watch = [&](AdType slot) {
    RunSeconds(0.2);
    adapter.RequestAd(slot, {});
    RunSeconds(0.3);
    adapter.ShowAd(slot, PlacementNames::MainMenu, Reports);
    // Gives the ad time to open and hold the game; closing it has to set the game going again on
    // both slots.
    RunSeconds(1.1);
    EXPECT_EQ(Clock::Scale(), 0);
    Tap("CloseAd");
    EXPECT_TRUE(IsGameRunning());
  };

  watch(InterstitialSecondary);
  EXPECT_FALSE(adapter.IsInterstitialPrimaryOnCooldown());
  TakeLog();
  watch(Interstitial);
  EXPECT_THAT(TakeHeard(), ElementsAre("AdShown MainMenu [ADMOB] Interstitial (secondary) shown",
                                       "AdClosed MainMenu [ADMOB] Interstitial (secondary) closed",
                                       "AdShown MainMenu [ADMOB] Interstitial (primary) shown",
                                       "AdClosed MainMenu [ADMOB] Interstitial (primary) closed"));
  RunSeconds(100);
  // The rest lasts 60 seconds and ends exactly at 60, since 59 still counts as resting. The 100
  // seconds of game time above do not shorten it. A clock set back by 3700 seconds, logged as
  // -01:01:40, does not end it either.
  for (const auto& [seconds, isResting] :
       {std::pair{-3700, true}, {59, true}, {60, false}, {61, false}}) {
    wall = std::chrono::seconds(seconds);
    EXPECT_EQ(adapter.IsInterstitialPrimaryOnCooldown(), isResting);
  }
  EXPECT_THAT(TakeKitLog(), testing::IsSupersetOf(
                                {"ADMOB primary cooldown for Interstitial started for (60) seconds",
                                 "ADMOB primary interstitial cooldown time: -01:01:40.0000000",
                                 "ADMOB primary interstitial cooldown expired. Available again."}));
  // Ends the game while wall still exists; the clock function refers to that local variable and
  // would outlive it otherwise.
  Game.reset();
}

TEST_F(AdAdapterTest, AShowThatFailsInsideTheCallIsNotLeftShowing) {
  Start();
  // The failure arrives before ShowAd has returned. An adapter that noted the ad as showing only
  // after its call to the service would overwrite the failure and stay in that state.
  Service->Opens = Conduct::FailInsideTheCall;
  for (const AdType type : {Interstitial, InterstitialSecondary, RewardedVideo, AppOpen}) {
    Load(type);
    Show(type);
    EXPECT_EQ(Adapter->GetAdState(type), AdState::NotLoaded);
    // Longer than the 45-second watchdog, which would add a second failure if it were still
    // running.
    RunSeconds(50);
    EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("failed to show: The ad could not be drawn.")));
  }
}

TEST_F(AdAdapterTest, TheWatchdogFailsASilentShowAndALateOpenOnlyHoldsTheGame) {
  Start();
  ShowStalled(InterstitialSecondary);
  RunSeconds(44.9);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(TakeHeard(),
              ElementsAre("AdFailedToShow LevelComplete [YODO1MAS] InterstitialSecondary did not "
                          "receive an opened or failed-to-open callback within 45 seconds."));
  // The show went through the secondary slot, but the primary one loses the ad too.
  EXPECT_EQ(Adapter->GetAdState(Interstitial), AdState::NotLoaded);

  // The open comes after the failure was already reported. It still has to mute and hold the game,
  // because an ad now covers it, and the close has to let go, but neither may be reported again.
  Service->Interstitial().OnOpened.Raise();
  EXPECT_TRUE(TimeScaleArbiter::IsMuted());
  Service->Interstitial().OnClosed.Raise();
  EXPECT_TRUE(IsGameRunning());
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(AdAdapterTest, ARewardCountsOnceAndUpToTwoSecondsAfterTheClose) {
  Start();
  const std::string closed = "AdClosed LevelComplete [YODO1MAS] RewardedVideo closed";
  const std::string rewarded = "AdRewarded LevelComplete [YODO1MAS] RewardedVideo reward earned";
  const std::tuple<bool, double, Lines> cases[] = {
      {true, 1, {rewarded, closed}}, {false, 1.9, {closed, rewarded}}, {false, 2.1, {closed}}};
  FullscreenAd& ad = Service->Rewarded();
  for (const auto& [isEarnedBeforeTheClose, delay, heard] : cases) {
    // Each case begins with a new show, so a reward or a close remembered from the previous one
    // would appear as a missing line here.
    ShowStalled(RewardedVideo);
    if (isEarnedBeforeTheClose) ad.OnRewardEarned.Raise();
    // Raised twice, as are the rewards, to show that repeated events from the service are reported
    // once.
    ad.OnClosed.Raise();
    ad.OnClosed.Raise();
    RunSeconds(delay);
    ad.OnRewardEarned.Raise();
    ad.OnRewardEarned.Raise();
    EXPECT_EQ(TakeHeard(), heard);
  }
}

TEST_F(AdAdapterTest, AnOpenAdThatIsDestroyedOrLosesItsAdapterLetsTheGameGo) {
  Start();
  // The case that destroys the adapter comes last, since no show can follow it.
  for (const bool isAdapterDestroyed : {false, true}) {
    ShowStalled(AppOpen);
    // Opening holds the game, and the close that would normally release it never comes. Destroying
    // the ad, or the adapter itself, must release the hold instead.
    Service->AppOpen().OnOpened.Raise();
    isAdapterDestroyed ? DestroyImmediate(Adapter) : Adapter->DestroyAd(AppOpen, {});
    EXPECT_TRUE(IsGameRunning());
  }
}

TEST_F(AdAdapterTest, ABannerLoadsWhenShownAndStaysHiddenWhenHiddenMeanwhile) {
  Start();
  // No banner exists yet, so this adds nothing to the list; the first line expected below belongs
  // to the hiding.
  Adapter->DestroyAd(Banner, Reports);
  Show(Banner);
  // Hidden while the load is still running. When the load finishes it must respect that and not
  // bring the banner up.
  Adapter->HideAd(Banner, Reports);
  RunSeconds(1);
  EXPECT_FALSE(IsOnScreen("Face"));
  // The loaded banner comes back at once as "re-shown", and the call after it is refused because
  // the banner is already visible.
  Show(Banner);
  Show(Banner);
  EXPECT_EQ(BoundsOf("BannerAd").Min, Vec2(480, 670));
  Adapter->DestroyAd(Banner, Reports);
  EXPECT_FALSE(IsOnScreen("BannerAd"));
  EXPECT_THAT(TakeHeard(),
              ElementsAre("AdHidden Banner [YODO1MAS] Banner hidden successfully",
                          "AdShown LevelComplete [YODO1MAS] - [Banner] re-shown",
                          "AdFailedToShow LevelComplete [YODO1MAS] Banner is already showing. No "
                          "need to show again.",
                          "AdDestroyed Banner [YODO1MAS] Banner destroyed successfully"));
}

TEST_F(AdAdapterTest, AFailedLoadCostsTheBannerItsViewButNotTheRectangle) {
  Start();
  // Comes before the first show, as the rectangle's view takes its place from this setting.
  ZVSettings::SetMRECPosition(MRECPositions::TOPRIGHT);
  Service->Loads = Conduct::Fail;
  Show(Banner);
  Show(MediumRectangle);
  RunSeconds(1);
  EXPECT_THAT(TakeHeard(), ElementsAre(HasSubstr("[Banner] failed to load: "),
                                       HasSubstr("[MediumRectangle] failed to load: ")));
  // The failed banner's view is removed, while the rectangle's stays and is used again by the next
  // show.
  EXPECT_FALSE(IsOnScreen("BannerAd"));
  EXPECT_TRUE(IsOnScreen("RectangleAd"));

  Service->Loads = Conduct::Sound;
  Show(MediumRectangle);
  RunSeconds(1);
  EXPECT_EQ(BoundsOf("RectangleAd").Min, Vec2(980, 470));
  AdView& view = *FindObjectByName("RectangleAd")->Find<AdView>();
  // Raises the view's events by hand to see how each is reported. After the close the state is
  // Hidden, not NotLoaded, so the rectangle still counts as loaded.
  view.OnOpenFailed.Raise("no");
  view.OnOpened.Raise();
  view.OnClosed.Raise();
  EXPECT_THAT(
      TakeHeard(),
      ElementsAre("AdShown LevelComplete [YODO1MAS] - [MediumRectangle] shown after load",
                  "AdFailedToShow LevelComplete [YODO1MAS] - [MediumRectangle] failed to show: no",
                  "AdShown LevelComplete [YODO1MAS] - [MediumRectangle] shown",
                  "AdClosed LevelComplete [YODO1MAS] - [MediumRectangle] closed"));
  EXPECT_EQ(Adapter->GetAdState(MediumRectangle), AdState::Hidden);
}

TEST_F(AdAdapterTest, TheNativeOverlayTellsAWaitingShowAndRestsAfterAFailedLoad) {
  Start();
  // Starts the load and leaves this show waiting. The second show is refused under its own
  // placement, and hiding then tells the waiting one that it failed before reporting the hiding
  // itself.
  Show(NativeOverlay);
  Show(NativeOverlay, PlacementNames::MainMenu);
  Adapter->HideAd(NativeOverlay, Reports);
  Service->Loads = Conduct::Fail;
  Show(NativeOverlay);
  // The first 0.2 seconds are for the load to fail. The rest after a failure lasts ten seconds, so
  // 7.5 seconds into it 2.5 remain, which is the number in the message.
  RunSeconds(0.2 + 7.5);
  Show(NativeOverlay);
  EXPECT_THAT(
      TakeHeard(),
      ElementsAre(
          "AdFailedToShow MainMenu [YODO1MAS] NativeOverlay is already loading.",
          "AdFailedToShow LevelComplete [YODO1MAS] NativeOverlay hidden before load completed.",
          "AdHidden LevelComplete [YODO1MAS] NativeOverlay hidden before load completed.",
          HasSubstr("native ad failed to load: "),
          "AdFailedToShow LevelComplete [YODO1MAS] NativeOverlay retry is available in 2.5 "
          "seconds."));

  RunSeconds(2.5);
  Service->Loads = Conduct::Sound;
  Game->Resize({1920, 1080});
  Show(NativeOverlay);
  RunSeconds(1);
  EXPECT_EQ(glm::round(BoundsOf("NativeAd").Min), Vec2(16, 0));
  // Both sizes keep a ratio of 6 to 5: 756 by 630 is 1.2, and so is 907 by 755 after rounding. The
  // 756 is 0.7 of 1080.
  EXPECT_EQ(glm::round(BoundsOf("NativeAd").Size()), Vec2(907, 755));
  EXPECT_EQ(NativeUnit::GetNativeOverlaySize(1080, 1920), PixelSize(756, 630));
  EXPECT_THAT(TakeBriefEvents(), ElementsAre("AdFailedToLoad NativeOverlay LevelComplete",
                                             "AdLoaded NativeOverlay LevelComplete"));

  Adapter->HideAd(NativeOverlay, {});
  // The overlay was hidden but is still loaded, so this show is reported immediately, with its new
  // placement, and the destruction carries that placement on.
  Show(NativeOverlay, PlacementNames::PauseScreen);
  Adapter->DestroyAd(NativeOverlay, Reports);
  EXPECT_THAT(
      TakeHeard(),
      ElementsAre(HasSubstr("native ad loaded and shown"),
                  "AdShown PauseScreen [YODO1MAS] - [NativeOverlay] shown",
                  "AdDestroyed PauseScreen [YODO1MAS] NativeOverlay destroyed successfully"));
}

TEST_F(AdAdapterTest, RevenueFromAnotherThreadIsReportedOnTheMainOne) {
  Start();
  Load(RewardedVideo);
  TakeLog();
  // The join waits until the event has been raised, so the empty log that follows means that the
  // report was put off and not merely late. The next frame writes it on the main thread.
  std::jthread([this] { Service->Rewarded().OnPaid.Raise({0.25, "EUR", "estimated"}); }).join();
  EXPECT_THAT(TakeLog(), IsEmpty());
  RunFrame();
  // With test mode on, a further payment adds no line to the log.
  ZVSettings::SetTestMode(true);
  Service->Rewarded().OnPaid.Raise({});
  EXPECT_THAT(TakeKitLog(),
              ElementsAre("[Yodo1] Impression revenue: 0.25 EUR (estimated) for RewardedVideo"));
}

TEST_F(AdAdapterTest, TheInertAdaptersKeepAtMostAState) {
  auto& levelPlay = Kit().Object().Add<ZV_LevelPlay>();
  // One adapter keeps the state it is given for an interstitial, but answers Unsupported for an
  // app-open ad whatever was set. Even a state of Loaded does not make an ad available, and the
  // start is never answered.
  levelPlay.SetAdState(Interstitial, AdState::Loaded);
  levelPlay.SetAdState(AppOpen, AdState::Loaded);
  levelPlay.Initialize(Answers);
  RunSeconds(1);
  EXPECT_EQ(levelPlay.GetAdState(Interstitial), AdState::Loaded);
  EXPECT_EQ(levelPlay.GetAdState(AppOpen), AdState::Unsupported);
  EXPECT_FALSE(levelPlay.IsAdAvailable(Interstitial));
  EXPECT_EQ(Kit().Object().Add<ZV_AdMob>().GetAdState(AppOpen), AdState::Unsupported);
  EXPECT_THAT(TakeHeard(), IsEmpty());
}

}  // namespace
}  // namespace Kerbside
