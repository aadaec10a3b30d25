/*
 * Runs the whole kit with the local ad service, from launch and consent form through open ads to
 * the analytics files, and checks that the game is never left held without something to close.
 * Tests act as a player would, by tapping named buttons, striking keys and sending the game to the
 * background, then read the events, the log, the privacy flags and the clock's scale. A scale of 0
 * means that an open ad holds the game. Consent answers live in the data folder, so a second
 * Launch() in one test starts from what the first one stored.
 */
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "services/ads/local_ad_service.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using enum AdType;

constexpr const char* Gdpr = R"({"ConsentRegion": "gdpr"})";

class WholeKitTest : public LiveKitTest {
 protected:
  static const AdPrivacy& Flags() { return AdService::Get().Privacy; }

  // Works whether or not an ad is open: it waits, presses the back key once and leaves time for
  // what follows the closing.
  void SitThroughAnyAd() {
    RunSeconds(2);
    Strike(Key::Escape);
    RunSeconds(3);
  }
};

TEST_F(WholeKitTest, AClosedInterstitialEndsInBothAnalyticsFilesAndNoKeyIsWrittenAnywhere) {
  Project project = OpenProject();
  project.AdConfigs = {{"Google", ConfigData{.AdTimer = 60},
                        AdIds{.GAGameKey = "SECRET",
                              .GASecretKey = "SECRET",
                              .GadsmeAPIKey = "SECRET",
                              .Yodo1AppKey = "SECRET"}}};
  Launch(project);
  CloseStartupAd();
  // The same ShowAd call is made twice. The kit serves the first from the main slot and the second
  // from the secondary one, and each closed slot loads again.
  for (const char* slot : {"Interstitial", "InterstitialSecondary"}) {
    TakeEvents();
    Kit().ShowAd(Interstitial, PlacementNames::LevelComplete);
    RunSeconds(2);
    EXPECT_EQ(Clock::Scale(), 0);
    Tap("CloseAd");
    EXPECT_TRUE(IsGameRunning());
    RunSeconds(3);
    EXPECT_THAT(TakeBriefEvents(), ElementsAre(Format("AdShown {0} LevelComplete", slot),
                                               Format("AdClosed {0} LevelComplete", slot),
                                               Format("AdLoaded {0} LevelComplete", slot)));
  }

  for (const char* file : {"app_events.jsonl", "play_events.jsonl"}) {
    // Both slots record their closing under the same name, so two shows give two entries in each
    // file.
    EXPECT_THAT(RecordedNames(file), Contains("interstitial_close_levelcomplete").Times(2));
    EXPECT_THAT(ReadFile(Options.DataFolder / "analytics" / file), Not(HasSubstr("SECRET")));
  }
  EXPECT_THAT(RecordedNames("app_events.jsonl"), Contains("ad_impression"));
  // The pattern below also rejects warnings and errors, so the two that this bare scene is bound
  // to cause are taken out first.
  Lines log = TakeLog();
  // This scene has no camera, so the in-game ads wait for a level's.
  std::erase(log, "W: [ZELVORA] No Camera Found ! Canceling Gadsme initializing");
  // Nor does the project list campaigns for the cross-promotion.
  std::erase(log, "W: [ZELVORA] Campaign data is null. Cannot initialize.");
  EXPECT_THAT(log, Not(Contains(testing::ContainsRegex("SECRET|placeholder|Wk7u|^[EW]: "))));
}

TEST_F(WholeKitTest, UnderGdprNothingComesBeforeTheAnswerWhichIsRememberedAndCanBeChanged) {
  UseConfig(Gdpr);
  Launch();
  RunSeconds(60);
  EXPECT_THAT(TakeEvents(), IsEmpty());
  EXPECT_FALSE(Kit().GetPrimaryMediation());
  Tap("RejectAll");
  CloseStartupAd();
  // A refusal still lets ads run, as the startup ad just closed shows, but without consent and
  // with nothing written to analytics.
  EXPECT_FALSE(Flags().HasGdprConsent);
  EXPECT_THAT(Recorded("app_events.jsonl"), IsEmpty());

  Launch();
  EXPECT_THAT(TakeKitLog(), Contains(HasSubstr("Current saved GDPR payload received")));
  CloseStartupAd();
  TakeEvents();
  Kit().ShowConsentDialogue();
  RunFrame();
  Tap("AcceptAll");
  RunSeconds(1);
  // A changed answer throws away the ads loaded under the old one and loads them afresh: the
  // banner is hidden, destroyed and shown again, the others destroyed and reloaded. The order
  // between types is left open.
  EXPECT_THAT(
      TakeBriefEvents(),
      testing::UnorderedElementsAre(
          "AdHidden Banner Banner", "AdDestroyed Banner Banner", "AdDestroyed Interstitial Default",
          "AdDestroyed RewardedVideo Default", "AdDestroyed AppOpen AppOpen",
          "AdShown Banner Banner", "AdLoaded Interstitial Default",
          "AdLoaded RewardedVideo Default", "AdLoaded AppOpen AppOpen"));
  EXPECT_TRUE(Flags().HasGdprConsent && Kit().GetConsentState());
  EXPECT_THAT(RecordedNames("app_events.jsonl"), Contains("banner_show"));
}

TEST_F(WholeKitTest, ADamagedAnswerIsAskedForAgainAndNeverCountsAsGiven) {
  // Text that breaks off, a list one entry short, numbers in place of booleans, a bare null, and
  // choices left null. Each must be treated as no answer, not read in part.
  const std::pair<const char*, const char*> cases[] = {
      {"gdpr", R"({"GdprPurposes":[true,true,true,true,tr)"},
      {"gdpr", R"({"GdprPurposes":[true,true,true,true],"UsOptOuts":null})"},
      {"gdpr", R"({"GdprPurposes":[1,1,1,1,1],"UsOptOuts":null})"},
      {"gdpr", "null"},
      {"us", R"({"GdprPurposes":null,"UsOptOuts":[null,null,null]})"},
  };
  UseConfig(Gdpr);
  Launch();
  // Stores a sound answer first; each case then overwrites that file, so the form can return only
  // because the stored text was refused.
  Tap("AcceptAll");
  for (const auto& [region, stored] : cases) {
    SCOPED_TRACE(stored);
    UseConfig(Format(R"({"ConsentRegion": "{0}"})", region));
    ReplaceFile(Options.DataFolder / "Consent.json", stored);
    Launch();
    RunSeconds(20);
    EXPECT_TRUE(IsOnScreen("ConsentForm"));
    EXPECT_FALSE(Kit().GetConsentState() || Kit().GetPrimaryMediation());
  }
}

TEST_F(WholeKitTest, AWithdrawalThatCannotBeStoredDoesNotLeaveTheConsentStanding) {
  UseConfig(Gdpr);
  Launch();
  Tap("AcceptAll");
  // A directory under the temporary file's name makes the write fail. The earlier acceptance must
  // not survive that, so the next launch has to ask again.
  std::filesystem::create_directory(Options.DataFolder / "Consent.json.tmp");
  Kit().ShowConsentDialogue();
  RunFrame();
  Tap("RejectAll");
  Launch();
  EXPECT_TRUE(IsOnScreen("ConsentForm"));
}

TEST_F(WholeKitTest, AnOptOutWhileTheNetworkIsStartingReachesIt) {
  UseConfig(R"({"ConsentRegion": "us"})");
  Launch();
  // Set before the tap, because answering the form is what starts the network. The opt-out then
  // arrives in the middle of the start, and OnStarted is raised by hand afterwards.
  Find<LocalAdService>().Starts = Conduct::Stall;
  Tap("SaveChoices");
  Kit().ShowConsentDialogue();
  RunFrame();
  Tap("OptOutOfAll");
  AdService::Get().OnStarted.Raise(true, std::nullopt);
  EXPECT_TRUE(Flags().DoNotSell);
}

TEST_F(WholeKitTest, WhicheverEventDestroysTheFacadeTheGameGoesOn) {
  // Each round destroys the facade inside a later event than the round before, so that the
  // destruction lands at sixteen different points of the kit's own work.
  for (int fatal = 1; fatal <= 16; ++fatal) {
    SCOPED_TRACE(fatal);
    Launch();
    const Ref facade = Kit();
    int events = 0;
    const auto count = [&] {
      if (++events == fatal) DestroyImmediate(facade->Object());
    };
    ZelvoraEvents::OnAdEvent.Add(facade, count);
    ZelvoraEvents::OnAdAdapterLoadCall.Add(facade, count);
    SitThroughAnyAd();
    Game->SetInBackground(true);
    Game->SetInBackground(false);
    SitThroughAnyAd();
    // The reference is empty only if the fatal event was reached, which proves that the run
    // produced enough events for this round.
    EXPECT_FALSE(facade);
    EXPECT_TRUE(IsGameRunning());
  }
}

TEST_F(WholeKitTest, AnUnknownRegionServesNoAds) {
  // Region names are case sensitive: "GDPR" is not "gdpr", and an unknown name means no ads at
  // all, not a default region.
  UseConfig(R"({"ConsentRegion": "GDPR"})");
  Launch();
  RunSeconds(20);
  EXPECT_THAT(TakeKitLog(), Contains(HasSubstr("must be none, gdpr or us.")));
  EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(WholeKitTest, AnInterstitialThatIsOpenDuringAChangeOrAPurchaseStillLetsTheGameGo) {
  UseConfig(R"({"ConsentRegion": "us"})");
  Launch();
  Tap("SaveChoices");
  CloseStartupAd();
  Kit().ShowAd(Interstitial, PlacementNames::LevelComplete);
  RunSeconds(2);
  Kit().RequestAd(InterstitialSecondary, PlacementNames::Default);
  Kit().ShowConsentDialogue();
  RunFrame();
  Tap("OptOutOfAll");
  EXPECT_TRUE(Flags().DoNotSell);
  Kit().RemoveAdsPurchased();
  RunFrame();
  // Neither the opt-out nor the purchase may release the game while the interstitial is still on
  // screen; only closing it does.
  EXPECT_EQ(Clock::Scale(), 0);
  Tap("CloseAd");
  EXPECT_TRUE(IsGameRunning());
}

TEST_F(WholeKitTest, AnAdThatIsLeftOpenHoldsTheGameEvenWhenAnotherFailsToOpenOverIt) {
  Launch();
  CloseStartupAd();
  Kit().ShowAd(Interstitial, PlacementNames::LevelComplete);
  RunSeconds(200);
  Game->SetInBackground(true);
  Game->SetInBackground(false);
  RunSeconds(1);
  // Coming back from the background tries an app-open ad over the interstitial. Its failure must
  // not undo the hold that belongs to the ad underneath.
  EXPECT_EQ(TakeBriefEvents().back(), "AdFailedToShow AppOpen AppOpen");
  EXPECT_EQ(Clock::Scale(), 0);
  Tap("CloseAd");
  EXPECT_TRUE(IsGameRunning());
}

TEST_F(WholeKitTest, TheGameHearsNoInputThroughAnAdWhoseRewardWaitsInTheBackground) {
  struct Player : Component {
    void OnFrame() override {
      // Adds up over the frames, so input that slips through in a single frame is still noticed at
      // the end.
      Heard |= Input::WasAnyKeyPressed() || Input::IsHeld(Key::W) || Input::TouchCount() > 0 ||
               Input::WasPressed(MouseButton::Primary) || Input::AxisValue("Vertical") != 0;
    }
    bool Heard = false;
  };
  Launch();
  CloseStartupAd();
  Kit().ShowAd(RewardedVideo, PlacementNames::FreeCoins);
  RunSeconds(0.5);
  const Player& player = SceneObject::Create("Player").Add<Player>();
  Strike(Key::Escape);  // too soon
  Strike(Key::W);
  PutFinger(0, {100, 100});
  LiftFinger(0, {100, 100});
  Game->SetInBackground(true);
  RunSeconds(20);
  Game->SetInBackground(false);
  RunSeconds(1);
  TakeEvents();

  Strike(Key::Escape);
  EXPECT_THAT(TakeBriefEvents(), ElementsAre("AdClosed RewardedVideo FreeCoins"));
  // Covers the key that closed the ad as well: the game must not see that Escape either.
  EXPECT_FALSE(player.Heard);
  // Shows that the probe does hear keys once the ad is gone; without this the check above could
  // pass for the wrong reason.
  Strike(Key::W);
  EXPECT_TRUE(player.Heard);
}

TEST_F(WholeKitTest, NoMisbehaviourOfTheServiceLeavesTheGameHeldWithNothingToClose) {
  // The fixed seed repeats the same sequence in every run, so the step number in a failure message
  // is enough to find it again.
  RandomStream dice(7);
  Launch();
  LocalAdService& service = Find<LocalAdService>();
  for (int step = 0; step < 1500; ++step) {
    const auto type = static_cast<AdType>(dice.Index(7));
    // Lowers the odds of misbehaviour: draws 0 to 4 all become value 0, and 5 to 8 become 1 to 4.
    // A draw of 3 gives max(0, -1) = 0, a draw of 7 gives 3.
    const auto conduct = static_cast<Conduct>(std::max(0, dice.Index(9) - 4));
    // One action is drawn per step. Loads never stall, since a drawn Stall is turned into Sound,
    // while opens take the conduct as drawn. Hiding is three times as likely as destroying, and
    // the game goes to the background in one of four such draws.
    const std::function<void()> actions[] = {
        [&] { Kit().ShowAd(type, PlacementNames::MainMenu); },
        [&] { Kit().ShowAd(type, PlacementNames::GameplayInterval); },
        [&] { Kit().RequestAd(type, PlacementNames::Default); },
        [&] { dice.Index(4) ? Kit().HideAd(type) : Kit().DestroyAd(type); },
        [&] { Kit().StartAdBreak(); },
        [&] { service.Loads = conduct == Conduct::Stall ? Conduct::Sound : conduct; },
        [&] { service.Opens = conduct; },
        [&] { Game->SetInBackground(dice.Index(4) == 0); },
        [&] { Strike(Key::Escape); },
    };
    actions[dice.Index(std::size(actions))]();
    RunFrames(1 + dice.Index(90));
    ASSERT_TRUE(IsOnScreen("FullscreenAd") || IsGameRunning()) << "step " << step;
  }
  // Guards against a run that passes because hardly an ad ever opened.
  EXPECT_THAT(TakeBriefEvents(), Contains(testing::StartsWith("AdClosed")).Times(testing::Gt(20)));
}

}  // namespace
}  // namespace Kerbside
