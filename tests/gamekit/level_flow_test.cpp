/*
 * Plays levels to their end and checks, at chosen frames, which panels, ads, sounds, clock speeds
 * and saved amounts follow. The first tests run on the level fixture: Begin takes a function that
 * changes the game controller before the level starts, and the test then drives the manager or the
 * flow and lets time pass. The later ones tap the buttons of the shipped scene, where an open ad
 * holds the clock. Time moves just when a test runs frames or seconds, so the order of calls and
 * waits is part of what is checked.
 */
#include "engine/audio/listener.h"
#include "engine/ui/control.h"
#include "gamekit/level/job_controller.h"
#include "gameplay/jobs/job_controller.h"
#include "support/level_fixture.h"

namespace Kerbside {
namespace {

using LevelFlowTest = LevelTest;
using enum CurrencyTypes;

// Stands in for the jobs of a level once it is added to the flow's object. An empty Reward means
// that no job has been completed, and the counter shows how often the flow asked for the ad break
// to go.
class FakeJobs final : public Component, public IJobController {
 public:
  std::optional<int> CompletedJobReward() const override { return Reward; }
  void DestroyAdBreak() override { ++DestroyedAdBreaks; }

  std::optional<int> Reward;
  int DestroyedAdBreaks = 0;
};

void SetTimer(LevelData& level, int minutes, int seconds) {
  level.EnableTimer = true;
  level.Minutes = minutes;
  level.Seconds = seconds;
}

// The one band runs from 0 to 100 percent of the time left, so a win pays 10 whatever the timer
// says.
void PayTenCash(TRN_GameController& flow) {
  flow.Levels[0].EnableRewards = true;
  flow.Levels[0].LevelRewards = {{Cash, {{{0, 100}, 10}}}};
}

TEST_F(LevelFlowTest, AWinShowsItsPanelThenItsAdAndThenStopsTheGame) {
  Begin(&PayTenCash);
  RunFrame();
  Win();
  EXPECT_TRUE(HasPlayed(Audio().LevelComplete) && !Audio().IsMusicPlaying());
  // Counted from the win, there is no panel at frame 119, the level's panel without its ad at 179,
  // and the ad with the rewards at 209. The clock slows one frame later still, so the waits before
  // it run at full speed.
  RunFrames(119);
  EXPECT_THAT(Panels(), IsEmpty());
  RunFrames(60);
  EXPECT_THAT(Panels(), ElementsAre("LevelComplete"));
  EXPECT_THAT(TakeShows(), IsEmpty());
  RunFrames(30);
  EXPECT_THAT(TakeShows(), ElementsAre("Interstitial LevelComplete"));
  EXPECT_THAT(Panels(), ElementsAre("LevelComplete", "RewardsPanel"));
  EXPECT_EQ(Clock::Scale(), 1);
  RunFrame();
  EXPECT_EQ(Clock::Scale(), 0.01f);
}

TEST_F(LevelFlowTest, AScreenClosedAfterTheLevelEndedBringsNoPlayBack) {
  Begin(&PayTenCash);
  RunFrame();
  Win();
  Flow().PauseGame();
  Flow().ResumeGame();  // before the panels, the end goes on at full speed
  EXPECT_EQ(Clock::Scale(), 1);
  RunSeconds(4);
  // By now the panels are up and the game is stopped. Closing a screen would normally set the
  // clock and the music going again, which must not happen behind the end panels.
  Flow().OpenSettings();
  Flow().CloseSettings();
  RunFrame();
  EXPECT_EQ(Clock::Scale(), 0.01f);
  EXPECT_FALSE(Audio().IsMusicPlaying());
}

TEST_F(LevelFlowTest, ALossCompletesNothingAndNothingAfterItCounts) {
  Begin([](TRN_GameController& flow) {
    PayTenCash(flow);
    flow.EnableReason = true;
    flow.Reasons = {{{}, "Late"}, {{}, "Caught"}};
  });
  // The argument picks the reason, counted from 0, so 1 is "Caught". The second loss, the win and
  // the two indices outside 0 to 1 must all leave that choice as it is.
  Manager().GameLoose(1);
  EXPECT_TRUE(HasPlayed(Audio().LevelFailed));
  Flow().PauseGame();
  Flow().ResumeGame();
  Manager().GameLoose(0);
  Win();
  Flow().SetGameOverReason(2);
  Flow().SetGameOverReason(-1);
  EXPECT_THAT(TakeLog(), ElementsAre("W: Game loose is being called multiple times !",
                                     "E: Game over reason for index 2 does not exist !",
                                     "E: Game over reason for index -1 does not exist !"));
  RunSeconds(2.9);
  EXPECT_THAT(Panels(), ElementsAre("ReasonPanel"));
  RunSeconds(5);
  EXPECT_THAT(Panels(), ElementsAre("LevelFailed", "ReasonPanel"));
  EXPECT_THAT(TakeShows(), ElementsAre("Interstitial PauseScreen", "Interstitial LevelFailed"));
  EXPECT_EQ(Flow().Interface.ReasonText->Text(), "Caught");
  EXPECT_THAT(Completed, IsEmpty());
  // Neither amount goes below zero here, so a sum of 0 means that both are 0.
  EXPECT_EQ(Flow().CompletedObjectives + SaveData::Instance().Cash, 0);
  EXPECT_EQ(Manager().Objectives, 2);

  // Leaving also closes the level: a win that arrives between the call and the change of scene
  // pays nothing.
  Begin(&PayTenCash);
  Flow().LoadPreviousLevel();
  Win();
  EXPECT_EQ(SaveData::Instance().Cash, 0);
}

TEST_F(LevelFlowTest, AWinIsPaidOnceAlsoWhenAnObjectivesListenerBringsItAbout) {
  Begin([](TRN_GameController& flow) {
    PayTenCash(flow);
    // This listener completes the second objective while the first is still being completed, so
    // the win happens inside the outer call. That call must not win again when it goes on.
    flow.Levels[0].Objectives[0].OnObjectiveComplete.Wire([] { Manager().ObjectiveComplete(); });
  });
  Manager().ObjectiveComplete();
  EXPECT_FALSE(IsOnScreen("One.a") || IsOnScreen("One.b"));
  // The level is already won, so this extra objective and the loss after it change nothing: two
  // objectives are reported, one ad is shown, and the cash is 10, not 20.
  Manager().ObjectiveComplete();
  Manager().GameLoose(0);
  RunSeconds(5);
  EXPECT_THAT(Completed, ElementsAre("One.a", "One.b"));
  EXPECT_THAT(Panels(), ElementsAre("LevelComplete", "RewardsPanel"));
  EXPECT_THAT(TakeShows(), ElementsAre("Interstitial LevelComplete"));
  EXPECT_EQ(SavedRecord().Cash, 10);
  EXPECT_NE(Manager().CurrentGameState, GameState::GameLoose);
}

TEST_F(LevelFlowTest, TheTimerTicksAtOnceWarnsForFifteenSecondsAndLosesTheLevel) {
  Begin([](TRN_GameController& flow) { SetTimer(flow.Levels[0], 1, 1); });
  const Label& text = *Flow().Interface.TimerText;
  EXPECT_EQ(text.Text(), "01:01");
  // The first second goes with the first frame, not after a full second of play.
  RunFrame();
  EXPECT_EQ(text.Text(), "01:00");

  Flow().PauseGame();
  RunSeconds(250);
  Flow().ResumeGame();
  EXPECT_EQ(text.Text(), "01:00");
  // One tick a second takes 60 down to 16, the last value without a warning. The next tick, to 15,
  // turns the text red and starts the countdown sound.
  RunSeconds(44);
  EXPECT_EQ(text.Text(), "00:16");
  EXPECT_FALSE(text.Ink == Color(1, 0, 0, 1) || HasPlayed(Audio().CountDown));
  RunSeconds(1);
  EXPECT_TRUE(text.Ink == Color(1, 0, 0, 1) && HasPlayed(Audio().CountDown));

  // With 15 seconds left the level would end within the next 44, so it is the added time that
  // keeps it going.
  Flow().IncreaseTime();
  RunSeconds(44);
  EXPECT_FALSE(Flow().HasEnded());
  RunSeconds(6);
  EXPECT_EQ(text.Text(), "00:00");
  EXPECT_THAT(Panels(), ElementsAre("LevelFailed"));
}

TEST_F(LevelFlowTest, OutlastingTheTimerWinsSurvivalWhichEndsAsAGame) {
  Begin([](TRN_GameController& flow) {
    flow.ModeType = GameMode::SurvivalMode;
    flow.SurvivalLevel.Objectives.pop_back();
    flow.SurvivalLevel.EnableRewards = true;
    SetTimer(flow.SurvivalLevel, 0, 3);
  });
  // Running out of time completes the one objective left instead of losing the level. The level's
  // panel then gives way to the game's panel, and the rewards come last.
  RunSeconds(4.5);
  EXPECT_THAT(Completed, ElementsAre("Survival.a"));
  EXPECT_THAT(Panels(), ElementsAre("LevelComplete"));
  RunSeconds(1);
  EXPECT_THAT(Panels(), ElementsAre("GameComplete"));
  RunSeconds(1.1);
  EXPECT_THAT(Panels(), ElementsAre("GameComplete", "RewardsPanel"));
  EXPECT_EQ(Clock::Scale(), 0.01f);
  Flow().LoadNextLevel();
  RunUntilScene(Scenes::MainMenu, 1);
}

TEST_F(LevelFlowTest, RewardsFollowTheShareOfTimeLeftAndAreAllBooked) {
  Begin([](TRN_GameController& flow) {
    SetTimer(flow.Levels[0], 3, 20);
    flow.Levels[0].EnableRewards = true;
    flow.Levels[0].LevelRewards = {{Coins, {{{0, 100}, 1}, {{50, 75}, 20}}},
                                   {Cash, {{{0, 49}, 300}}},
                                   {Gems, {{{75, 100}, 4}}}};
  });
  // The full time is 200 seconds. 99 left is 49.5 percent and misses the band from 50; 100 is
  // exactly 50 and gets 20. 151 is 75.5 percent, cut to 75, which still belongs to the band, while
  // 152 is 76 and falls back to 1. Where two bands match, the later one counts. 230 is more than
  // the full time and still pays 1.
  for (const auto& [left, amount] :
       {std::pair{0, 1}, {99, 1}, {100, 20}, {151, 20}, {152, 1}, {230, 1}}) {
    Flow().LevelTime = left;
    EXPECT_EQ(Flow().CalculateRewardAmount(0), amount) << left;
  }

  // 150 of 200 is 75 percent, and both ends of a band belong to it: 20 coins from 50 to 75, 4 gems
  // from 75 to 100. No cash band reaches 75, so that reward is booked as 0.
  Flow().LevelTime = 150;
  Win();
  EXPECT_THAT(TakeLog(),
              ElementsAre("Reward # 0-> 20 Coins", "Reward # 1-> 0 Cash", "Reward # 2-> 4 Gems"));
  EXPECT_EQ(Flow().Interface.RewardsText[0]->Text(), "20");
  const SaveData saved = SavedRecord();
  EXPECT_EQ(std::tuple(saved.Coins, saved.Cash, saved.Gems), std::tuple(20, 0, 4));
}

TEST_F(LevelFlowTest, OneVideoDoublesTheLastJobOnceHoweverOftenItWasAskedFor) {
  const auto report = [](AdEventType event) {
    ZelvoraEvents::RaiseAdEvent(AdType::RewardedVideo, PlacementNames::RevivePlayer, event, "");
  };
  Begin();
  // There is no job yet, so the video is shown and logged as watched but pays nothing.
  Flow().UpdateCurrencyReward();
  report(AdEventType::AdShown);
  EXPECT_THAT(TakeLog(), ElementsAre("Double reward video watched."));
  EXPECT_THAT(TakeShows(), ElementsAre("RewardedVideo FreeCoins"));

  Flow().Object().Add<FakeJobs>().Reward = 70;
  // Three presses leave one payment open. The failed ad neither pays nor uses it up, the next ad
  // shown pays 2 * 70 = 140, and the one after that finds nothing to pay.
  for (int press = 0; press < 3; ++press) Flow().UpdateCurrencyReward();
  report(AdEventType::AdFailedToShow);
  EXPECT_EQ(SaveData::Instance().Cash, 0);
  report(AdEventType::AdShown);
  report(AdEventType::AdShown);
  EXPECT_THAT(TakeLog(),
              ElementsAre("Yes I get Double Reward = 140", "Double reward video watched."));
  EXPECT_EQ(SavedRecord().Cash, 140);
  EXPECT_EQ(Flow().ToatalCoinstText->Text() + Flow().Interface.CashText->Text(), "140140");
}

TEST_F(LevelFlowTest, EachWayOutLeadsWhereItShouldAndOnlyTheFirstCounts) {
  using Flow = TRN_GameController;
  // The way out, the level it starts from, the scene it leads to and the current level afterwards.
  // Level 2 is the last, so going on from it leads to the menu and the number stays at 2.
  const std::tuple<void (Flow::*)(), int, Scenes, int> cases[] = {
      {&Flow::LoadCurrentLevel, 1, Scenes::GamePlay, 1},
      {&Flow::LoadNextLevel, 1, Scenes::GamePlay, 2},
      {&Flow::LoadNextLevel, 2, Scenes::MainMenu, 2},
      {&Flow::LoadPreviousLevel, 1, Scenes::MainMenu, 1},
  };
  for (const auto& [leave, level, target, levelAfter] : cases) {
    for (const bool isThroughLoading : {false, true}) {
      Begin([&, level = level](Flow& flow) {
        flow.StartLevel = level;
        flow.EnableLoadingScreen = isThroughLoading;
      });
      const Ref<Flow> flow = Manager().GC;
      const FakeJobs& jobs = flow->Object().Add<FakeJobs>();
      Win();
      RunSeconds(2.9);
      EXPECT_THAT(Panels(), ElementsAre(level == 2 ? "GameComplete" : "LevelComplete"));
      // A pause just before leaving makes sure that the next scene does not inherit a stopped
      // clock.
      flow->PauseGame();
      TakeShows();

      ((*flow).*leave)();
      flow->LoadNextLevel();
      flow->LoadPreviousLevel();
      // LoadPreviousLevel asks for this even when its way out no longer counts: once for the call
      // just above, and once more when it was also the first way out. The count is read before
      // time runs, as the component goes with its scene.
      EXPECT_EQ(jobs.DestroyedAdBreaks, leave == &Flow::LoadPreviousLevel ? 2 : 1);
      RunSeconds(0.6);
      // The reference turns empty when the old scene is gone, which shows that the level was
      // really left.
      EXPECT_FALSE(flow);
      EXPECT_EQ(SceneLoader::ActiveSceneName(),
                isThroughLoading ? "LoadingScreen" : EnumName(target));
      EXPECT_EQ(Manager().NextSceneToLoad, isThroughLoading ? target : Scenes::SplashScreen);
      EXPECT_EQ(Manager().CurrentLevel, levelAfter);
      EXPECT_EQ(Clock::Scale(), 1);
      EXPECT_THAT(TakeShows(), IsEmpty());
    }
  }
}

// The rest is played in the game's own scene, with real ads.
class ShippedLevelTest : public GameTest {
 protected:
  static void DoAJob(bool isWon = true) {
    LM_GameController& jobs = *LM_GameController::Instance;
    jobs.AcceptJob();
    isWon ? jobs.JobComplete() : jobs.JobFail();
  }
};

TEST_F(ShippedLevelTest, NoFrameIsPlayedBehindAScreenWhenItsAdHasClosed) {
  const std::pair<const char*, const char*> screens[] = {
      {"Pause", "Resume"}, {"Settings", "DiscardSettings"}, {"", "Next"}};
  StartWithAdsIn(Scenes::GamePlay);
  // An empty opener stands for the end of the level, brought about here by a failed job.
  for (const auto& [opener, closer] : screens) {
    *opener ? Tap(opener) : DoAJob(/*isWon=*/false);
    RunSeconds(4);
    EXPECT_EQ(Clock::Scale(), 0) << opener;
    const double before = Clock::Now();
    Tap("CloseAd");
    RunSeconds(1);
    // Once the ad is closed the screen behind it still holds the game at a scale of 0.01, so one
    // real second moves the clock by 0.01. A single frame at full speed would exceed the
    // tolerance.
    EXPECT_NEAR(Clock::Now() - before, 0.01, 0.001) << opener;
    RunSeconds(3);
    Tap(closer);
    RunFrame();
    EXPECT_TRUE(IsGameRunning()) << opener;
  }
}

TEST_F(ShippedLevelTest, AnAdThatOpensAsTheLevelIsLeftHoldsTheNextSceneToo) {
  for (const bool isThroughLoading : {true, false}) {
    StartWithAdsIn(Scenes::GamePlay);
    Manager().GC->EnableLoadingScreen = isThroughLoading;
    Tap("Pause");
    // Short enough that the level is left before the pause screen's ad has opened. The ad then
    // opens during the change of scene and must hold clock and sound until it is closed.
    RunSeconds(0.2);
    Tap("Restart");
    RunSeconds(10);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_TRUE(Listener::IsPaused());
    Tap("CloseAd");
    RunUntilScene(Scenes::GamePlay);
    EXPECT_TRUE(IsGameRunning());
  }
}

TEST_F(ShippedLevelTest, TheDoublingButtonNeedsAJobAndWorksOnce) {
  StartWithAdsIn(Scenes::GamePlay);
  Manager().ObjectiveComplete();
  RunFrame();
  Tap("Pause");
  RunSeconds(1.5);
  EXPECT_FALSE(FindObjectByName("Double")->Find<Button>()->IsInteractable);

  StartWithAdsIn(Scenes::GamePlay);
  DoAJob();
  RunSeconds(4);
  Tap("CloseAd");
  Tap("Double");
  RunSeconds(6);
  Tap("CloseAd");
  RunSeconds(4);
  // Another video is ready, so it is the spent reward that keeps the button off, not the lack of
  // an ad.
  EXPECT_TRUE(Kit().IsAdAvailable(AdType::RewardedVideo));
  EXPECT_FALSE(FindObjectByName("Double")->Find<Button>()->IsInteractable);
  EXPECT_EQ(SavedRecord().Cash, 600);
}

}  // namespace
}  // namespace Kerbside
