/*
 * Runs the game's screen scripts in a simulated game and checks the interstitial countdown, the
 * ads tied to a screen, the loading indicators and the settings screen. A test starts a scene or
 * adds components to a new object, moves the clock on with RunSeconds or RunFrame, and then
 * compares widget state with what TakeShows, TakeEvents and TakeLog return. A Take call whose
 * result is dropped clears the record, so that the next check sees only later entries. The waits
 * are chosen just before and just after a moment of change, which makes their order and length
 * part of the test.
 */
#include "engine/core/screen.h"
#include "gamekit/screens/game_settings.h"
#include "gameplay/ads/ad_interval_manager.h"
#include "gameplay/ads/screen_ads.h"
#include "gameplay/jobs/job_controller.h"
#include "gameplay/ui/loading_indicators.h"
#include "gameplay/ui/saved_settings.h"
#include "mediation/settings/remote_config.h"
#include "support/game_fixture.h"

namespace Kerbside {
namespace {

class ScreenScriptsTest : public GameTest {
 protected:
  // The shipped one, switched on, with five seconds to go.
  AdIntervalManager& StartCountdown() {
    StartWithAdsIn(Scenes::GamePlay);
    Kit().StopAdBreak();
    AdIntervalManager& countdown = Find<AdIntervalManager>();
    EXPECT_TRUE(countdown.isTesting);
    EXPECT_EQ(countdown.tempTimeInterval, 40);  // it started before there were remote values
    countdown.isTesting = false;
    countdown.tempTimeInterval = 5;
    return countdown;
  }
};

TEST_F(ScreenScriptsTest, TheCountdownWarnsShowsItsAdAndWaitsForItsOfferToBeClosed) {
  AdIntervalManager& countdown = StartCountdown();
  // The warning comes with three seconds left. From 5, a wait of 1.9 leaves 3.1 and no popup; 0.2
  // more leaves 2.9, which the text rounds up to "3". The ad follows at zero, between 4.9 and 5.1
  // seconds.
  RunSeconds(1.9);
  EXPECT_FALSE(countdown.adPopup->IsActive());
  RunSeconds(0.2);
  EXPECT_TRUE(countdown.adPopup->IsActive());
  EXPECT_EQ(countdown.adTimerText->Text(), "3");
  RunSeconds(2.8);
  EXPECT_THAT(TakeShows(), IsEmpty());
  RunSeconds(0.2);
  EXPECT_THAT(TakeShows(), ElementsAre("Interstitial GameplayInterval"));
  EXPECT_EQ(countdown.adTimerText->Text(), "0");
  EXPECT_FALSE(countdown.adPopup->IsActive());

  RunSeconds(4);
  // Set while the ad is still open, since the countdown takes its next interval after the close;
  // the 7 expected further down comes from here.
  ZV_RemoteConfig::Instance()->Data.GameplayAdInterval = 7;
  Tap("CloseAd");
  RunSeconds(0.1);
  // With the game's time at a standstill, the wait for the cross has to be measured here in
  // unscaled seconds. About 1.3 seconds after the tap the cross is still hidden.
  Clock::SetScale(0);
  EXPECT_TRUE(countdown.RemoveAdsPanal->IsActive());
  RunSeconds(1.2);
  EXPECT_FALSE(countdown.CloseRemoveAdsByCross->IsActive());
  RunSeconds(0.3);
  Clock::SetScale(1);
  // Ten seconds is longer than the new interval of 7, so a countdown that ran behind the open
  // offer would show. It moves again after the cross is pressed: one second later it is at 6.
  RunSeconds(10);
  EXPECT_EQ(countdown.tempTimeInterval, 7);
  countdown.CloseRemoveAdsByCross->Find<Button>()->OnClick.Raise();
  RunSeconds(1);
  EXPECT_NEAR(countdown.tempTimeInterval, 6, 0.02);

  // The other subscription is still there, and goes with the component.
  TakeLog();
  // A close reported for LevelComplete must leave no line from the countdown, while a failed load
  // for Default must, which proves that the subscription is alive before the component is
  // destroyed.
  ZelvoraEvents::RaiseAdEvent(AdType::Interstitial, PlacementNames::LevelComplete,
                              AdEventType::AdClosed, "");
  ZelvoraEvents::RaiseAdEvent(AdType::Interstitial, PlacementNames::Default,
                              AdEventType::AdFailedToLoad, "");
  EXPECT_THAT(TakeLog(), testing::AllOf(Contains("? Ad failed. Showing Remove Ads panel..."),
                                        Not(Contains(HasSubstr("? Ad closed")))));
  countdown.ShowAd();
  LM_GameController::Instance->DestroyAdBreak();
  // The frame lets the destruction finish, and the dropped log removes what was written meanwhile.
  // The last check therefore covers just the event raised afterwards.
  RunFrame();
  TakeLog();
  ZelvoraEvents::RaiseAdEvent(AdType::Interstitial, PlacementNames::Default,
                              AdEventType::AdFailedToLoad, "");
  EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr("? Ad failed"))));
}

TEST_F(ScreenScriptsTest, TheCountdownStandsStillWhilePausedOfflineOrPaidOff) {
  AdIntervalManager& countdown = StartCountdown();
  // Each entry switches one reason for standing still on or off. The third captures the fixture
  // because it needs Game.
  const std::function<void(bool)> holds[] = {
      [](bool isOn) {
        Manager().CurrentGameState = isOn ? GameState::GamePaused : GameState::GameResumed;
      },
      [](bool isOn) { SaveData::Instance().RemoveAds = isOn; },
      [this](bool isOn) { Game->SetOnline(!isOn); }};
  for (const auto& hold : holds) {
    const float before = countdown.tempTimeInterval;
    hold(true);
    // Eight seconds would use up whatever is left, at most 5. After the hold ends, half a second
    // must cost half a second: 5 becomes 4.5, then 4, then 3.5.
    RunSeconds(8);
    hold(false);
    RunSeconds(0.5);
    EXPECT_NEAR(before - countdown.tempTimeInterval, 0.5, 0.02);
  }

  // An offer that is already open goes away when the connection is lost, and a failed ad reported
  // while offline neither brings it back nor leaves the countdown waiting for a close that cannot
  // come.
  countdown.OpenRemoveAdsPanal();
  Game->SetOnline(false);
  RunFrame();
  countdown.OnAdFailed(PlacementNames::GameplayInterval, "");
  EXPECT_FALSE(countdown.RemoveAdsPanal->IsActive() || countdown.isWaitingForPanelClose);
}

TEST_F(ScreenScriptsTest, ScreenAdsComeAndGoWithTheirScreenAndKeepQuietAtTheQuit) {
  StartWithAdsIn(Scenes::LevelSelection);
  SceneObject& screen = SceneObject::Create("screen");
  AdsSetting& setting = screen.Add<AdsSetting>();
  RunSeconds(2);
  EXPECT_THAT(TakeShows(), ElementsAre("Banner Banner", "NativeOverlay NativeOverlay"));
  TakeEvents();
  setting.SetEnabled(false);
  RunFrame();
  // Disabling the setting hides the overlay alone; a hidden banner would add a second event here.
  EXPECT_THAT(TakeEvents(), ElementsAre(HasSubstr("AdHidden NativeOverlay")));

  MainMenuAds& menu = screen.Add<MainMenuAds>();
  // The interstitial is due between 4.3 and 4.4 seconds. Disabling the component just before that
  // must not cancel it.
  RunSeconds(4.3);
  menu.SetEnabled(false);  // its routine goes on
  EXPECT_THAT(TakeShows(), IsEmpty());
  RunSeconds(0.1);
  EXPECT_THAT(TakeShows(), ElementsAre("Interstitial ModeSelection"));

  screen.Add<AdsCaller>();
  RunFrame();
  EXPECT_THAT(TakeShows(), ElementsAre("Banner Banner", "Interstitial LevelComplete",
                                       "NativeOverlay NativeOverlay"));
  screen.Add<DisableSpotLightVideo>();
  // Both components are enabled again so that the teardown finds them active, and the log is
  // cleared so that a complaint can only come from the teardown itself.
  menu.SetEnabled(true);
  setting.SetEnabled(true);
  TakeLog();
  Game.reset();
  EXPECT_THAT(TakeLog(), Not(Contains(HasSubstr("already destroyed"))));
}

TEST_F(ScreenScriptsTest, TheLoadingTextCyclesItsDotsAndTheBarFillsAnewEachTime) {
  SceneObject& object = SceneObject::Create("loading");
  Label& label = object.Add<Label>();
  object.Add<LoadingText>().loadingText = label;
  Clock::SetScale(0);
  // A quarter second of offset puts each sample in the middle of a half-second step, away from the
  // change. Five texts make a cycle, so the sixth sample repeats the first.
  RunSeconds(0.25);
  Lines texts;
  for (int step = 0; step < 6; ++step, RunSeconds(0.5)) texts.push_back(label.Text());
  EXPECT_THAT(texts, ElementsAre("Loading.", "Loading..", "Loading...", "Loading....", "Loading",
                                 "Loading."));

  Image& fill = object.Add<Image>();
  LoadingBarManager& bar = object.Add<LoadingBarManager>();
  bar.loadingBarFill = fill;
  for (int turn = 0; turn < 2; ++turn) {
    // Switching off and on starts the fill from nothing. One second gives 0.5 on both turns; a bar
    // that carried on would be full at the end of the second.
    bar.SetEnabled(false);
    bar.SetEnabled(true);
    RunSeconds(1);
    EXPECT_NEAR(fill.FillAmount, 0.5, 0.02);
  }
  TakeLog();
  RunSeconds(3);
  EXPECT_EQ(fill.FillAmount, 1);
  EXPECT_THAT(TakeLog(), ElementsAre("Loading finished."));
}

TEST_F(ScreenScriptsTest, TheSettingsOpenOnTheSavedValuesWithOneQualityLocked) {
  // A saved 1 opens as quality 1 with Med locked, and a saved 3 opens as quality 0 with low
  // switched on.
  for (const int quality : {1, 3}) {
    StartWithAdsIn(Scenes::MainMenu);
    SaveData::Instance().SFXVolume = 0.25f;
    SaveData::Instance().GraphicsQuality = quality;
    Tap("Settings");
    RunFrame();
    const TRN_GameSettings& settings = *TRN_GameSettings::Instance;
    EXPECT_EQ(settings.SFXSlider->Value(), 0.25f);
    EXPECT_EQ(Screen::Quality(), quality == 1 ? 1 : 0);
    EXPECT_EQ(settings.Med->IsInteractable, quality != 1);
    EXPECT_EQ(settings.low->IsOn(), quality != 1);

    Tap("High");
    // The second tap must leave High on, where a plain toggle would switch off again. Both other
    // choices become available, while Screen::Quality keeps the value it had when the screen
    // opened.
    Tap("High");
    Find<SettingToggleHandler>().Set2();
    EXPECT_TRUE(settings.Hig->IsOn() && settings.low->IsInteractable &&
                settings.Med->IsInteractable);
    EXPECT_FALSE(settings.low->IsOn() || settings.Med->IsOn());
    EXPECT_EQ(Screen::Quality(), quality == 1 ? 1 : 0);
  }
}

}  // namespace
}  // namespace Kerbside
