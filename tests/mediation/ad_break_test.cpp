/*
 * Takes an ad break through its rounds: an initial timer, a wait for the player, a countdown of
 * three steps and an interstitial, whose closing starts the next and longer timer. The tests move
 * time by running frames and play the ad network by hand, setting its ad state and reporting
 * shown, closed or failed. They read the progress from the countdown panel, the kit's log and the
 * calls the network received. Unless remote intervals apply, a round has 5 seconds of timer and up
 * to 30 of waiting for input.
 */
#include "mediation/ad_break.h"
#include "mediation/settings/remote_config.h"
#include "mediation/template_paths.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using enum AdType;
using enum AdEventType;

class AdBreakTest : public MediationTest {
 protected:
  AdBreakTest() { Prepare(); }

  // Kept apart from the constructor because a test that calls Afresh has to set up the ads again.
  void Prepare() {
    StartAds();
    Network->States[Interstitial] = AdState::Loaded;
  }

  // An empty text stands both for a missing ad break and for a hidden panel, so callers can ask at
  // any time.
  static std::string Countdown() {
    const Ref<ZV_AdBreak> adBreak = FindInScenes<ZV_AdBreak>();
    return adBreak && adBreak->adBreakPanel->IsActive() ? adBreak->adBreakText->Text() : "";
  }

  // Rounded.
  int SecondsUntilCountdown() {
    // Gives up after 1000 seconds, so a result of 1000 means that no countdown came. A countdown
    // already on screen gives 0.
    const double start = Clock::RealNow();
    while (Countdown().empty() && Clock::RealNow() < start + 1000) RunFrame();
    return static_cast<int>(std::lround(Clock::RealNow() - start));
  }

  // 3.6 seconds cover the three steps of one second and the start of the show. The ad is then
  // marked as loaded again so that the next round finds one.
  void SitThroughTheAd() {
    RunSeconds(3.6);
    Network->Report(Interstitial, AdShown);
    Network->Report(Interstitial, AdClosed);
    Network->States[Interstitial] = AdState::Loaded;
  }
};

TEST_F(AdBreakTest, WaitsForThePlayerAndCountsDownToItsAd) {
  ZelvoraEvents::OnAdBreakClosed.Add([] { Log::Info("break closed"); });
  Kit().StartAdBreak();
  // Struck while the initial timer still runs, so it must not count as the awaited input. Ten
  // seconds later there is still no countdown, and only the click brings it.
  Strike(Key::W);
  RunSeconds(10);
  // This second start comes during the wait for input. It must leave the running round alone and
  // only log that it is already running.
  Kit().StartAdBreak();
  EXPECT_EQ(Countdown(), "");
  Click({10, 10});
  for (const char* seconds : {"3", "2", "1"}) {
    EXPECT_EQ(Countdown(), Format("Ad break coming in {0}s", seconds));
    RunSeconds(1);
  }
  EXPECT_EQ(Countdown(), "");
  // The ad break's later lines, such as the one on the closed ad, are still expected in the log
  // below.
  ZVSettings::SetLogs(false);
  RunSeconds(0.5);
  Network->Report(Interstitial, AdShown);
  Network->Report(Interstitial, AdClosed);
  EXPECT_TRUE(IsGameRunning());

  Lines log = TakeKitLog();
  // Keeps only the lines that mention a break, in upper or lower case, since the kit logs other
  // things as well.
  std::erase_if(
      log, [](const std::string& line) { return !Kerbside::Contains(ToLower(line), "break"); });
  EXPECT_THAT(
      log,
      ElementsAre("ZV_AdBreak: 5 seconds initial timer started.",
                  "ZV_AdBreak: Initial timer complete. Now waiting for user input for 30 seconds.",
                  "ZV_AdBreak: 5 seconds initial timer is already running.",
                  "ZV_AdBreak: User input detected, proceeding to show countdown.",
                  "ZV_AdBreak: Ad is available to show.",
                  "ZV_AdBreak: Starting countdown of 3 steps before showing the ad.",
                  "ZV_AdBreak: Countdown complete. Invoking countdown complete event.",
                  "ZV_AdBreak: Countdown complete, Now showing ad.",
                  "ZV_AdBreak: Ad closed - Incrementing interval by 5 seconds, new total interval "
                  "is now 10 seconds.",
                  "break closed", "ZV_AdBreak: 10 seconds initial timer started."));
  EXPECT_THAT(Network->TakeCalls(), ElementsAre("Show Interstitial GameplayInterval"));
}

TEST_F(AdBreakTest, RemoteIntervalsGrowToTheirCeilingAndStartOverInANewScene) {
  Afresh(R"({"AutoRequestAds": false, "remoteConfig": true})");
  Prepare();
  // With no idle time the wait for input takes nothing, so the measured seconds are the interval
  // alone.
  ZV_RemoteConfig::Instance()->Data.idleThreshold = 0;
  Kit().StartAdBreak();
  // Each closed ad adds 30 seconds up to a ceiling of 150: after 130 the sum would be 160, so 150
  // is used, and it stays there.
  for (const int interval : {40, 70, 100, 130, 150, 150}) {
    EXPECT_EQ(SecondsUntilCountdown(), interval);
    SitThroughTheAd();
  }
  ChangeScene();
  Kit().StartAdBreak();
  EXPECT_EQ(SecondsUntilCountdown(), 40);
}

TEST_F(AdBreakTest, ItsTimeStandsStillInAPauseAndAStopEndsIt) {
  Kit().StartAdBreak();
  RunSeconds(2);
  Clock::SetScale(0);
  RunSeconds(50);
  Clock::SetScale(1);
  RunSeconds(8);
  Kit().PauseAdBreak();
  Strike(Key::W);
  RunSeconds(50);
  Kit().ResumeAdBreak();
  // Of the 35 seconds of timer and input wait, 2 + 8 have been used. The 50 seconds at scale 0,
  // the 50 seconds of pause and the key struck during the pause do not count, which leaves 25.
  EXPECT_EQ(SecondsUntilCountdown(), 25);

  Kit().StopAdBreak();
  Kit().StopAdBreak();
  EXPECT_EQ(TakeKitLog().back(),
            "ZV_AdBreak: Ad break stop routine called but no routine was running..");
  // 1000 is the helper's limit: the stopped break never reached a countdown.
  EXPECT_EQ(SecondsUntilCountdown(), 1000);
}

TEST_F(AdBreakTest, SkipsItsTurnWhenNoAdComesAndStartsOverWhenItsShowFails) {
  Network->States[Interstitial] = AdState::NotLoaded;
  Kit().StartAdBreak();
  // The timer, the whole wait for input and then 15 seconds of waiting for an ad, with a little
  // over so that the last wait has expired.
  RunSeconds(5 + 30 + 15.2);
  EXPECT_THAT(TakeKitLog().back(), HasSubstr("W: ZV_AdBreak: Ad availability wait expired."));
  // Takes the next round into its own wait for an ad, where a loaded one brings the countdown at
  // once.
  RunSeconds(5 + 30 + 4);
  Network->States[Interstitial] = AdState::Loaded;
  EXPECT_EQ(SecondsUntilCountdown(), 0);

  RunSeconds(3.6);
  Network->Report(Interstitial, AdFailedToShow);
  EXPECT_THAT(TakeKitLog(), Contains("W: ZV_AdBreak: Ad failed to show: report"));
  Network->States[Interstitial] = AdState::Loaded;
  // 5 + 30 seconds: a failed show starts a full new round but does not lengthen the interval as a
  // closed ad would.
  EXPECT_EQ(SecondsUntilCountdown(), 35);
}

TEST_F(AdBreakTest, DestroyedUnderItsOwnAdItLetsTheGameGo) {
  Kit().StartAdBreak();
  SecondsUntilCountdown();
  RunSeconds(3.6);
  Network->Report(Interstitial, AdShown);
  // The ad break holds the game's time scale while its ad is up. The scene change then destroys
  // the holder, and the game must still run once the ad has closed.
  EXPECT_TRUE(TimeScaleArbiter::IsHeld(ZV_AdBreak::AdShowTimeScaleKey));
  ChangeScene();
  Network->Report(Interstitial, AdClosed);
  EXPECT_TRUE(IsGameRunning());
}

TEST_F(AdBreakTest, ComesBackFromADeactivation) {
  Kit().StartAdBreak();
  FindInScenes<ZV_AdBreak>()->Object().SetActive(false);
  Kit().StartAdBreak();
  EXPECT_THAT(TakeKitLog(), Contains(HasSubstr("killed by a deactivation")));
  // A full round of 5 + 30 seconds, so the second start begins again instead of taking the dead
  // routine for a running one.
  EXPECT_EQ(SecondsUntilCountdown(), 35);
}

TEST_F(AdBreakTest, DoesNotStartWithoutItsPlacementOrTemplateOrWithAdsBoughtOff) {
  ZVSettings::SetProjectData(Project());
  Kit().StartAdBreak();
  // A placement with nothing but its name counts as disabled, which gives a different warning from
  // a missing one.
  ZVSettings::SetProjectData(Project{.AdPlacements = {{{.PlacementName = "GameplayInterval"}}}});
  Kit().StartAdBreak();
  // Restores a usable project, so that only the purchase can prevent the third start. That refusal
  // logs nothing: three starts give two warnings.
  ZVSettings::SetProjectData(OpenProject());
  Host->HasBoughtAdsOff = true;
  Kit().StartAdBreak();
  EXPECT_THAT(
      TakeKitLog(),
      ElementsAre(
          "W: ZV_AdBreak: Required placement [GameplayInterval] is missing. Ad break will not "
          "start.",
          "W: ZV_AdBreak: Placement [GameplayInterval] is disabled. Ad break will not start."));

  Options.Content.Templates.erase(AdBreakTemplatePath);
  Afresh();
  Kit().StartAdBreak();
  // Pausing a break that could not be created must be harmless and add no line to the log.
  Kit().PauseAdBreak();
  EXPECT_THAT(TakeKitLog(), ElementsAre(HasSubstr("E: ZV_AdBreak: There is no ad break template")));
}

}  // namespace
}  // namespace Kerbside
