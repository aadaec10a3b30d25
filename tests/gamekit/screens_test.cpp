/*
 * Takes the game through its scenes, from the splash to the moment it quits, and checks the moves
 * between them along with the ads, dialogs, links and events on the way. A test starts in a chosen
 * scene, presses buttons or calls a screen's own methods, and lets the virtual clock run by frames
 * or seconds. It then looks at the active scene, the saved record, or the lists of loads and
 * links. Many checks depend on exact times, so a change to a fade or delay in the game shows up
 * here.
 */
#include "engine/io/files.h"
#include "engine/ui/layout.h"
#include "gamekit/events_manager.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/save/save_system.h"
#include "gamekit/screens/fade_system.h"
#include "gamekit/screens/level_selection.h"
#include "gamekit/screens/loading_screen.h"
#include "gamekit/screens/main_menu.h"
#include "support/game_fixture.h"

namespace Kerbside {
namespace {

class ScreensTest : public GameTest {
 protected:
  ScreensTest() {
    // A hook, so that the listener is added anew at each start and early enough to hear the first
    // scene load.
    Options.Content.StartupHooks.push_back([this] {
      SceneLoader::OnSceneLoaded().Add(
          [this](const std::string& name, LoadMode) { Loads.push_back(name); });
    });
  }

  static FadeSystem& Fader() { return *FadeSystem::Instance; }
  static float Cover() { return Fader().Object().FindInChildren<CanvasGroup>()->Opacity(); }
  // Asks the layout what a tap at one fixed point would hit. The fader's own object and anything
  // beneath it count as blocking.
  static bool IsBlocked() {
    const Ref<SceneObject> hit = Layout::HitTest({640, 360});
    return hit && hit->IsWithin(Fader().Object());
  }

  // With no backend, and so with no ad in the way.
  void StartQuietlyIn(Scenes scene) {
    Options.IsOnline = false;
    StartIn(scene);
    // Long enough to get past the opening fade, which would still catch the taps.
    RunSeconds(0.6);
  }

  Lines Loads;
};

TEST_F(ScreensTest, TheManagerMakesItsObjectsOnceAndLoadsTheRecordOnce) {
  const Ref<Zelvora> facade = SceneObject::Create("Own").Add<Zelvora>();
  int calls = 0;
  // Adds 1 at the first call and 2 at the second, which makes 3. If the second InitializeGame
  // loaded the record again, the first 1 would be lost and Cash would be 2.
  Manager().OnGameInitialized.Add([&] { SaveData::Instance().Cash += ++calls; });
  Manager().InitializeGame();
  Manager().InitializeGame();
  EXPECT_EQ(SaveData::Instance().Cash, 3);
  EXPECT_THAT(FindAllInScenes<Zelvora>(), ElementsAre(facade));
  EXPECT_EQ(FindAllInScenes<FadeSystem>().size(), 1);

  // The scene has no level, so these calls have nothing to work on. Four calls give three error
  // lines, so one of them passes without a word.
  Manager().InitializeGC();
  Manager().ObjectiveComplete();
  Manager().GameLoose(0);
  Manager().SwitchPlayer(1, true);
  EXPECT_THAT(TakeLog(),
              testing::AllOf(testing::SizeIs(3), testing::Each(HasSubstr("E: No level"))));
}

TEST_F(ScreensTest, TheFaderBlocksFromItsFirstFrameToItsLastAlsoInAPause) {
  Restart();
  Manager();
  EXPECT_EQ(Cover(), 1);
  RunSeconds(0.25);  // the opening fade is still under way
  // Stops the game's time, so the fade can go on only if it runs on real time.
  Clock::SetScale(0);
  Loads.clear();
  Fader().LoadScene("Empty");
  // The cover closes until frame 30, when the scene loads behind it, and then opens until frame
  // 59. The comparison takes the bool as a count: 0 loads before frame 30, 1 from there on.
  for (int frame = 1; frame < 60; ++frame) {
    RunFrame();
    EXPECT_TRUE(IsBlocked()) << frame;
    EXPECT_EQ(Loads.size(), frame >= 30) << frame;
  }
  RunFrames(2);
  EXPECT_FALSE(IsBlocked());
  EXPECT_EQ(Cover(), 0);
}

TEST_F(ScreensTest, TheFaderAddsAndActivatesScenesWithOrWithoutFading) {
  for (const bool fades : {true, false}) {
    Restart();
    TRNSettings::Instance().FadeTransition = fades;
    Manager();
    RunSeconds(1);
    const Ref<SceneObject> old = SceneObject::Create("Old");
    Loads.clear();
    Fader().LoadSceneAdditive("Empty", 2);
    RunFrame();
    // After one frame a fading load is still closing its cover, while one without a fade is
    // already done.
    EXPECT_EQ(Loads.empty(), fades);
    EXPECT_EQ(IsBlocked(), fades);
    RunSeconds(1.1);
    // An additive load leaves the old scene's objects standing.
    EXPECT_TRUE(old);

    Fader().LoadSceneAsync(SceneLoader::LoadInBackground("Empty", Activation::Held));
    RunFrames(2);
    // The load is held, so the fader decides when the scene changes: at once without a fade,
    // otherwise when the cover is closed. Until then the old object lives on.
    EXPECT_EQ(bool(old), fades);
    RunSeconds(1.1);
    EXPECT_FALSE(old || IsBlocked());
    EXPECT_EQ(Loads.size(), 2);
  }
}

TEST_F(ScreensTest, TheSplashFillsUpThePlayerRecords) {
  // Starts anew in the splash and spells out the saved players, "U" for unlocked and "l" for
  // locked.
  const auto unlocked = [this] {
    StartQuietlyIn(Scenes::SplashScreen);
    std::string flags;
    for (const PlayerData& player : SavedRecord().PlayersData)
      flags += player.isUnlocked ? 'U' : 'l';
    return flags;
  };
  const auto store = [](std::vector<PlayerData> records) {
    // Has to reach the disk, because unlocked() begins with a new start and reads what was saved.
    SaveData::Instance().PlayersData = std::move(records);
    TRN_SaveSystem::SaveProgress();
  };
  // A fresh record gets three players with the first unlocked. Two stored ones are filled up with
  // a locked third and the first stays locked; four stay four.
  EXPECT_EQ(unlocked(), "Ull");
  store({{false}, {true}});
  EXPECT_EQ(unlocked(), "lUl");
  store({{}, {}, {}, {true}});
  EXPECT_EQ(unlocked(), "lllU");
}

TEST_F(ScreensTest, TheSplashLeavesOnceWheneverItsAdIsClosed) {
  for (const double closedAt : {2.7, 3.2, 6.0}) {
    Loads.clear();
    StartIn(Scenes::SplashScreen);
    RunSeconds(closedAt);
    Tap("CloseAd");
    RunUntilScene(Scenes::MainMenu, 0.55);
    // Closing at 2.7 allows 3.3 seconds, at 3.2 it allows 3.6, and at 6.0 it allows 6.1. An early
    // close still waits for the splash's own time, a late one leaves almost at once.
    EXPECT_LT(Clock::RealNow(), std::max(std::min(closedAt, 3.0) + 0.6, closedAt + 0.1));
    // Time enough for a second departure to show up in Loads.
    RunSeconds(5);
    EXPECT_THAT(Loads, ElementsAre("SplashScreen", "MainMenu")) << closedAt;
    EXPECT_EQ(Manager().SessionStartScene, Scenes::SplashScreen);
  }
}

TEST_F(ScreensTest, AnySceneCanBeFirstAndNoneDoublesWhatIsKept) {
  ForEachEnumMember<Scenes>([this](Scenes scene, std::string_view name) {
    StartQuietlyIn(scene);
    EXPECT_THAT(TakeLog(), testing::Each(HasSubstr("Internet disconnected"))) << name;
    // Going on to the splash gives any object kept between scenes the chance to meet a second one
    // of its kind.
    Fader().LoadScene("SplashScreen");
    RunSeconds(1);
    EXPECT_EQ(FindAllInScenes<TRN_SFXController>().size(), 1) << name;
  });
}

TEST_F(ScreensTest, TheLoadingScreenWaitsForItsBarAndHidesItsAdASecondBeforeTheLevel) {
  StartWithAdsIn(Scenes::MainMenu);
  Manager().NextSceneToLoad = Scenes::GamePlay;
  SceneLoader::Load("LoadingScreen");
  RunFrame();
  TRN_LoadingScreen& screen = Find<TRN_LoadingScreen>();
  screen.DelayTime = 3;
  screen.LoadingType = TRN_LoadingScreen::LoadingTypes::Text;
  Clock::SetScale(0);

  Lines texts;
  // The text changes every 0.4 seconds and is read in the middle of each step, so a frame more or
  // less does not matter. After five dots it starts again with none.
  for (int step = 0; step < 7; ++step) {
    RunSeconds(0.2);
    texts.push_back(screen.LoadingText->Text().substr(7));
    RunSeconds(0.2);
  }
  EXPECT_THAT(texts, ElementsAre("", ".", "..", "...", "....", ".....", ""));
  EXPECT_FALSE(screen.LoadingBar->IsActive() || screen.LoadingIcon->IsActive());
  EXPECT_EQ(screen.LoadingBarFill->FillAmount, 0);

  RunSeconds(2.7);
  EXPECT_EQ(Kit().GetAdState(AdType::NativeOverlay), AdState::Showing);
  // Bounded, so that a bar that gets stuck fails the next check instead of hanging the test.
  for (int frame = 0; frame < 60 && screen.LoadingBarFill->FillAmount < 0.98f; ++frame) RunFrame();
  EXPECT_EQ(Kit().GetAdState(AdType::NativeOverlay), AdState::Hidden);
  // The level comes with the 60th frame after the ad is hidden: 59 still show the loading screen,
  // and the limit of half a frame leaves room for just one more.
  RunFrames(59);
  EXPECT_EQ(SceneLoader::ActiveSceneName(), "LoadingScreen");
  RunUntilScene(Scenes::GamePlay, FrameSeconds / 2);
}

TEST_F(ScreensTest, TheMenuAsksForItsAdsAndTakesOnlyTheFirstChoiceOfMode) {
  StartQuietlyIn(Scenes::MainMenu);
  EXPECT_THAT(TakeShows(), ElementsAre("Banner Banner", "Interstitial MainMenu"));
  Strike(Key::Enter);
  EXPECT_THAT(TakeShows(), ElementsAre("NativeOverlay NativeOverlay"));
  RunSeconds(3.9);
  // Too early to count as a choice, so no fade begins. A tenth of a second later the menu does
  // take one.
  Tap("Survival");
  EXPECT_FALSE(IsBlocked());
  RunSeconds(0.1);

  Tap("Levels");
  // Called directly, because the fader now covers the buttons. The first choice must stand all the
  // same.
  Find<TRN_MainMenu>().PlaySurvivalMode();
  RunUntilScene(Scenes::LevelSelection, 1);
  EXPECT_EQ(Manager().CurrentGameMode, GameMode::LevelMode);
  EXPECT_EQ(Manager().SessionStartScene, Scenes::MainMenu);
}

TEST_F(ScreensTest, TheMenusLinksFollowThePlatform) {
  const auto pressAll = [this](const char* platform) {
    UseSettings(TRNSettings::ResourcePath, Format(R"({"Platform": "{0}", "RateUs_Amazon": "a:rate",
        "MoreGames_Amazon": "a:more", "Privacy_Amazon": "a:privacy", "MoreGames_Apple": ""})",
                                                  platform));
    StartQuietlyIn(Scenes::MainMenu);
    TRN_MainMenu& menu = Find<TRN_MainMenu>();
    menu.OpenMoreGames();
    menu.PrivacyDialogue();
    menu.RateGame();
    return std::exchange(OpenedLinks, {});
  };
  EXPECT_THAT(pressAll("Amazon"), ElementsAre("a:more", "a:privacy", "a:rate"));
  EXPECT_TRUE(IsOnScreen("Rate"));

  EXPECT_THAT(pressAll("UDP"), IsEmpty());
  EXPECT_THAT(TakeKitLog(),
              ElementsAre("E: Privacy URL is not set in TRNSettings for this platform."));
  EXPECT_FALSE(IsOnScreen("Rate") || IsOnScreen("SystemDialog"));

  EXPECT_THAT(pressAll("Apple"), IsEmpty());
  // No link was opened for Apple; a rating dialog is up instead, and the stars tapped in it are
  // written to a file.
  Tap("4 \ue838");
  EXPECT_EQ(ReadFile(Options.DataFolder / "StoreRating.json"), R"({"Stars":4})");
}

TEST_F(ScreensTest, WhereConsentIsRequiredThePrivacyButtonAsksAgain) {
  UseConfig(R"({"ConsentRegion": "gdpr"})");
  StartIn(Scenes::MainMenu);
  RunSeconds(1);
  Tap("SaveChoices");
  CloseStartupAd();
  Tap("Privacy");
  RunSeconds(0.5);
  EXPECT_TRUE(IsOnScreen("SaveChoices"));
  EXPECT_THAT(OpenedLinks, IsEmpty());
}

TEST_F(ScreensTest, OnlyAShareThatIsCarriedOutIsThankedFor) {
  std::string clipboard;
  Options.CopyText = [&](const std::string& text) { clipboard = text; };
  StartQuietlyIn(Scenes::MainMenu);
  Tap("Share");
  // Must close the share dialog alone, without opening the exit screen behind it as well.
  Strike(Key::Escape);
  EXPECT_FALSE(IsOnScreen("SystemDialog") || IsOnScreen("ExitScreen"));

  for (const char* way : {"Copy", "E-mail"}) {
    Tap("Share");
    Tap(way);
    // There is an "Ok" to tap only if the thanks came up, so each way has to bring them.
    Tap("Ok");
  }
  EXPECT_EQ(clipboard,
            "Kerbside\n Get this game now , It is awesome !\nhttps://example.com/kerbside/rate");
  EXPECT_THAT(OpenedLinks, ElementsAre(testing::StartsWith("mailto:?body=Kerbside%0A%20Get")));
  EXPECT_FALSE(IsOnScreen("SystemDialog"));
}

TEST_F(ScreensTest, AResetIsAskedAboutAndThenWritesAFreshRecord) {
  StartQuietlyIn(Scenes::MainMenu);
  SaveData::Instance().GraphicsQuality = 2;
  SaveData::AddCoins(5);
  // AddCoins saved the whole record, the quality included, and this new start applies it to the
  // screen.
  StartQuietlyIn(Scenes::MainMenu);
  // The checks come before the taps, so the second round proves that cancelling changed nothing.
  // What confirming did is checked after the loop.
  for (const char* answer : {"CancelReset", "ConfirmReset"}) {
    EXPECT_EQ(SavedRecord().Coins, 5);
    EXPECT_EQ(Screen::Quality(), 2);
    Tap("Reset");
    Tap(answer);
  }
  EXPECT_EQ(SavedRecord().Coins + SaveData::Instance().Coins, 0);
  EXPECT_EQ(Screen::Quality(), 0);
}

TEST_F(ScreensTest, TheLevelSelectionOpensOnTheLastChoiceAndLeadsToThatLevel) {
  StartQuietlyIn(Scenes::LevelSelection);
  Tap("7");
  Strike(Key::Escape);
  // Escape has already begun the way back to the menu, so this later request must not lead on to
  // the level.
  Find<TRN_LevelSelection>().NextButton();
  RunUntilScene(Scenes::MainMenu, 1);

  SceneLoader::Load("LevelSelection");
  RunSeconds(1);
  TRN_LevelSelection& selection = Find<TRN_LevelSelection>();
  // The highlight hangs under the chosen level's button, so its parent's name is the level's
  // number.
  EXPECT_EQ(selection.HighlightState->Parent()->Name(), "7");
  EXPECT_THAT(selection.InfoText->Text(), HasSubstr("Level 7"));

  SharedUtils::EnableLogs = true;
  // Leaves the last level without a text. Choosing it must give a warning, yet still select it and
  // lead on to it.
  selection.LevelInfo.pop_back();
  TakeLog();
  Tap("10");
  EXPECT_THAT(
      TakeLog(),
      ElementsAre(
          "W: Tarnwick: LevelInfo text string must be equal to the number of levels defined."));
  EXPECT_EQ(selection.HighlightState->Parent()->Name(), "10");
  Tap("Next");
  RunUntilScene(Scenes::GamePlay);
  EXPECT_EQ(Manager().GC->currentLevel, 10);
}

TEST_F(ScreensTest, EventsReachTheAnalyticsUntilTheGameQuits) {
  StartWithAdsIn(Scenes::MainMenu);
  EventsManager::ShopOpenEvent();
  EventsManager::GenericDesignEvent("own");
  EXPECT_THAT(RecordedNames("app_events.jsonl"), testing::IsSupersetOf({"shop_open", "own"}));

  // Sends an event while the game is being torn down. By then there is no instance left to take
  // it, so it must end as a log line and not among the recorded events.
  class LastWord final : public Component {
    void OnDestroy() override { EventsManager::PlayButtonEvent(); }
  };
  SceneObject::Create("LastWord").Add<LastWord>();
  SharedUtils::EnableLogs = true;
  Game.reset();
  EXPECT_THAT(TakeLog(), Contains("[ZELVORA] Instance Not Available !"));
  EXPECT_THAT(RecordedNames("app_events.jsonl"), Not(Contains("play_btn")));
}

}  // namespace
}  // namespace Kerbside
