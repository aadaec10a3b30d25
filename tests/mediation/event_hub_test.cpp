/*
 * Raises ad events and checks which subscribers hear them, in what order, and what happens when
 * subscribers throw, vanish or change the list during a raise. A raise goes to the event of the
 * ad's format, then to the log, then to the general events. The dispatcher tests cover the other
 * way into the kit's callbacks: actions posted early or from other threads wait in a queue until
 * frames run them on the main thread. Several tests let subscribers write to the kit's log, so
 * that its order shows the order of the calls.
 */
#include <atomic>
#include <thread>

#include "mediation/main_thread_dispatcher.h"
#include "support/mediation_fixture.h"
#include "support/probe.h"

namespace Kerbside {
namespace {

using enum AdType;
using enum AdEventType;
using Hub = ZelvoraEvents;

class EventHubTest : public KitTest {};

// Atomic because the thread test raises the same event from several threads at once.
struct Counter : Tracked {
  void Count() { ++Calls; }
  std::atomic<int> Calls = 0;
};

TEST_F(EventHubTest, AnAdEventRaisesItsFormatsEventThenLogsThenRaisesTheGeneralOnes) {
  // Logs its message as an argument. The text `{0}` has to come through unchanged, which it would
  // not if it were used as a format again.
  Hub::OnInterstitialAdShowFailed.Add([](PlacementNames placement, const std::string& message) {
    Log::Info(Format("format {0} {1}", placement, message));
  });
  Hub::OnAdEvent.Add(
      [](AdType type, AdEventType, const std::string&) { Log::Info(EnumName(type)); });
  // A subscriber may leave out the event's arguments altogether.
  Hub::OnAdEventWithPlacement.Add([] { Log::Info("last"); });

  // The secondary interstitial has no events of its own and is heard through those of
  // Interstitial, but the log and the general event keep its real type.
  Hub::RaiseAdEvent(InterstitialSecondary, PlacementNames::LevelComplete, AdFailedToShow, "{0}");
  // The log line leaves out the placement when it is Default.
  Hub::RaiseAdEvent(Spotlight, PlacementNames::Default, AdFailedToShow, "");
  // A type outside the enum has no format event. It is still logged, as the number 42, and still
  // reaches the general events.
  Hub::RaiseAdEvent(AdType(42), PlacementNames::Default, AdFailedToLoad, "m");
  EXPECT_THAT(TakeKitLog(),
              ElementsAre("format LevelComplete {0}",
                          "W: [AdFailedToShow] : [InterstitialSecondary] : [LevelComplete] : {0}",
                          "InterstitialSecondary", "last", "[AdFailedToShow] : [Spotlight] : ",
                          "Spotlight", "last", "[AdFailedToLoad] : [42] : m", "42", "last"));
}

// Each event is listed with what must reach it, and all ninety pairs are then raised.
TEST_F(EventHubTest, EachPairReachesItsOwnEventAndNoOther) {
  using Pair = std::pair<AdType, AdEventType>;
  // Multisets, so that a pair delivered twice makes the comparison fail as surely as one that is
  // missing.
  std::multiset<Pair> expected;
  std::multiset<Pair> heard;
  Pair raised;
  // Subscribes to one event and notes the pairs it should hear. `pairs` is copied into the
  // subscriber because it ends with this call, while `raised` and `heard` are shared by reference.
  const auto expect = [&](auto& event, AdType type, AdEventType kind) {
    std::set<Pair> pairs{{type, kind}};
    if (type == Interstitial) pairs.insert({InterstitialSecondary, kind});
    // A hidden event also hears AdClosed for its type. Spotlight is the exception, as it has
    // separate events for the two.
    if (kind == AdHidden && type != Spotlight) pairs.insert({type, AdClosed});
    expected.insert(pairs.begin(), pairs.end());
    event.Add([&, pairs] {
      EXPECT_THAT(pairs, Contains(raised));
      heard.insert(raised);
    });
  };
  // The comma fold runs from left to right, so the first event gets the first kind and so on.
  // Fewer events than kinds is fine: AppOpen and Interstitial pass six and so leave out
  // AdRewarded. More would make at() throw.
  const auto family = [&](AdType type, std::vector<AdEventType> kinds, auto&... events) {
    size_t next = 0;
    (expect(events, type, kinds.at(next++)), ...);
  };
  // The order of the kinds has to match the order in which the events are passed below.
  const std::vector view{AdLoaded,  AdFailedToLoad, AdShown,    AdFailedToShow,
                         AdClicked, AdHidden,       AdDestroyed};
  const std::vector page{AdLoaded,  AdFailedToLoad, AdShown,   AdFailedToShow,
                         AdClicked, AdClosed,       AdRewarded};

  family(Banner, view, Hub::OnBannerAdLoadSuccess, Hub::OnBannerAdLoadFailed, Hub::OnBannerAdShown,
         Hub::OnBannerAdShowFailed, Hub::OnBannerAdClicked, Hub::OnBannerAdHidden,
         Hub::OnBannerAdDestroyed);
  family(MediumRectangle, view, Hub::OnMrecAdLoadSuccess, Hub::OnMrecAdLoadFailed,
         Hub::OnMrecAdShownEvent, Hub::OnMrecAdShowFailed, Hub::OnMrecAdClicked,
         Hub::OnMrecAdHiddenEvent, Hub::OnMrecAdDestroyedEvent);
  family(NativeOverlay, view, Hub::OnNativeOverlayAdLoadSuccess, Hub::OnNativeOverlayAdLoadFailed,
         Hub::OnNativeOverlayAdShown, Hub::OnNativeOverlayAdShowFailed,
         Hub::OnNativeOverlayAdClicked, Hub::OnNativeOverlayAdHidden,
         Hub::OnNativeOverlayAdDestroyed);
  family(AppOpen, page, Hub::OnAppOpenLoadSuccess, Hub::OnAppOpenLoadFailed, Hub::OnAppOpenShown,
         Hub::OnAppOpenShowFailed, Hub::OnAppOpenAdClicked, Hub::OnAppOpenClosed);
  family(Interstitial, page, Hub::OnInterstitialAdLoadSuccess, Hub::OnInterstitialAdLoadFailed,
         Hub::OnInterstitialAdShownEvent, Hub::OnInterstitialAdShowFailed,
         Hub::OnInterstitialAdClicked, Hub::OnInterstitialAdCloseEvent);
  family(RewardedVideo, page, Hub::OnRewardedVideoAdLoadSuccess, Hub::OnRewardedVideoAdLoadFailed,
         Hub::OnRewardedVideoAdShownEvent, Hub::OnRewardedVideoAdShowFailed,
         Hub::OnRewardedVideoAdClicked, Hub::OnRewardedVideoAdClosed,
         Hub::OnRewardedVideoAdCompleted);
  family(RewardedInterstitial, page, Hub::OnRewardedInterstitialAdLoadSuccess,
         Hub::OnRewardedInterstitialAdLoadFailed, Hub::OnRewardedInterstitialAdShownEvent,
         Hub::OnRewardedInterstitialAdShowFailed, Hub::OnRewardedInterstitialAdClicked,
         Hub::OnRewardedInterstitialAdClosed, Hub::OnRewardedInterstitialAdCompleted);
  family(Spotlight, {AdLoaded, AdFailedToLoad, AdShown, AdClicked, AdClosed, AdHidden},
         Hub::OnSpotlightLoadSuccess, Hub::OnSpotlightLoadFailed, Hub::OnSpotlightShown,
         Hub::OnSpotlightClicked, Hub::OnSpotlightClosed, Hub::OnSpotlightHidden);

  ForEachEnumMember<AdType>([&](AdType type, std::string_view) {
    ForEachEnumMember<AdEventType>([&](AdEventType kind, std::string_view) {
      // Set before the raise, because the subscribers compare it with the pairs they accept.
      raised = {type, kind};
      Hub::RaiseAdEvent(type, PlacementNames::Default, kind, "");
    });
  });
  EXPECT_EQ(heard, expected);
  // The three view formats hear 8 pairs each, AppOpen 6, the interstitials 12 over two types, the
  // two rewarded formats 7 each and Spotlight 6: 24 + 6 + 12 + 14 + 6 = 62. The other 28 pairs
  // reach no format event.
  EXPECT_EQ(heard.size(), 62);
}

// The subscribers run in the order they were added, so the one that changes the list acts before
// those it affects. What it adds or removes only counts from the next raise, but a destroyed owner
// silences its subscriber at once.
TEST_F(EventHubTest, ARaiseCallsTheSubscribersItFoundWhateverTheyDo) {
  Counter twice, removed, added;
  Host& doomed = Host::Create();
  auto& event = Hub::OnAdBreakClosed;
  // A null function is ignored: it causes no call and no error line.
  event.Add(static_cast<void (*)()>(nullptr));
  event.Add([] { throw std::runtime_error("boom"); });
  // Not a std::exception, so there is no message to log, but it must not stop the later
  // subscribers either.
  event.Add([] { throw 1; });
  event.Add([&] {
    event.Remove(removed, &Counter::Count);
    event.AddOnce(added, &Counter::Count);
    DestroyImmediate(doomed);
  });
  event.Add(doomed, [] { ADD_FAILURE(); });
  event.Add(removed, &Counter::Count);
  event.Add(twice, &Counter::Count);
  event.Add(twice, &Counter::Count);

  Hub::RaiseOnAdBreakClosed(PlacementNames::Default, "");
  // `twice` is subscribed two times, `removed` is still called in the raise that removes it, and
  // `added` has to wait for the next.
  EXPECT_THAT((std::vector<int>{twice.Calls, removed.Calls, added.Calls}), ElementsAre(2, 1, 0));
  EXPECT_THAT(TakeKitLog(), ElementsAre("E: Zelvora event subscriber failed: runtime_error: boom",
                                        HasSubstr("subscriber failed")));

  // Takes away one of the two equal subscriptions, so the next raise brings the count from 2 to 3.
  event.Remove(twice, &Counter::Count);
  Hub::RaiseOnAdBreakClosed(PlacementNames::Default, "");
  EXPECT_THAT((std::vector<int>{twice.Calls, removed.Calls, added.Calls}), ElementsAre(3, 1, 1));

  // A restart drops all subscriptions, so the raise after it leaves the count at 3.
  Restart();
  Hub::RaiseOnAdBreakClosed(PlacementNames::Default, "");
  EXPECT_EQ(twice.Calls, 3);
}

TEST_F(EventHubTest, NoSubscriptionIsLostBetweenThreads) {
  constexpr int Threads = 4;
  constexpr int Rounds = 150;
  std::array<Counter, Threads> kept, passing;
  {
    // The inner block makes the threads join at its end. The counts below are reset and read only
    // after all of them have finished.
    std::vector<std::jthread> threads;
    for (int i = 0; i < Threads; ++i) {
      threads.emplace_back([&, i] {
        for (int round = 0; round < Rounds; ++round) {
          Hub::OnAdBreakClosed.Add(passing[i], &Counter::Count);
          Hub::OnAdBreakClosed.Add(kept[i], &Counter::Count);
          Hub::RaiseOnAdBreakClosed(PlacementNames::Default, "");
          Hub::OnAdBreakClosed.Remove(passing[i], &Counter::Count);
        }
      });
    }
  }
  // Forgets the calls made during the race, so that the last raise counts just the subscriptions
  // that are left: 150 for each kept counter and none for the passing ones.
  for (int i = 0; i < Threads; ++i) kept[i].Calls = passing[i].Calls = 0;
  Hub::RaiseOnAdBreakClosed(PlacementNames::Default, "");
  for (int i = 0; i < Threads; ++i) {
    EXPECT_EQ(kept[i].Calls, Rounds);
    EXPECT_EQ(passing[i].Calls, 0);
  }
}

class DispatcherTest : public KitTest {};

TEST_F(DispatcherTest, RunsAtOnceOnTheMainThreadButOnlyWhenItKnowsIt) {
  // Placed in front of the other startup hooks, so that it posts before the dispatcher knows its
  // main thread. Both actions are therefore queued, not run.
  Options.Content.StartupHooks.insert(Options.Content.StartupHooks.begin(), [] {
    ZV_MainThreadDispatcher::Post([] { throw std::runtime_error("boom"); });
    ZV_MainThreadDispatcher::Post([] { Log::Info("early"); });
  });
  Restart();
  Restart();  // drops what the first left queued
  ZV_MainThreadDispatcher::Initialize();
  ZV_MainThreadDispatcher::Post(nullptr);
  // Runs at once and so is logged ahead of the two queued actions, which need a frame. The failure
  // of the first of those does not hold up the second.
  ZV_MainThreadDispatcher::Post([] { Log::Info("now"); });
  RunFrame();
  EXPECT_THAT(
      TakeKitLog(),
      ElementsAre("now", "E: Ad SDK main-thread callback failed: runtime_error: boom", "early"));
  // The extra call of Initialize must not have made a second dispatcher.
  EXPECT_EQ(FindAllInScenes<ZV_MainThreadDispatcher>().size(), 1);
}

TEST_F(DispatcherTest, RunsEachThreadsActionsOnTheMainThreadInOrder) {
  constexpr int Threads = 4;
  constexpr int Posts = 2000;
  const std::thread::id mainThread = std::this_thread::get_id();
  // Plain integers will do, since the actions that change them all run on the main thread.
  std::array<int, Threads> next{};
  std::atomic<int> finished = 0;
  // Declared after the data the threads use, so it is destroyed, and the threads joined, before
  // that data goes.
  std::vector<std::jthread> threads;
  for (int i = 0; i < Threads; ++i) {
    threads.emplace_back([&, i] {
      for (int post = 0; post < Posts; ++post) {
        // `i` and `post` are copied because the action may run long after the loop has moved on.
        ZV_MainThreadDispatcher::Post([&, i, post] {
          ASSERT_EQ(std::this_thread::get_id(), mainThread);
          ASSERT_EQ(next[i]++, post);
        });
      }
      // Counted after a thread's last post, so once all four are counted everything is in the
      // queue.
      ++finished;
    });
  }
  while (finished < Threads) RunFrame();
  // Runs actions that were posted after the last frame of the loop had emptied the queue.
  RunFrame();
  EXPECT_THAT(next, testing::Each(Posts));
}

}  // namespace
}  // namespace Kerbside
