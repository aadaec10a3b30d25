/*
 * Drives the in-game ad bridge and its interaction component against a fake service that records
 * calls and stays silent until a test raises its events. The fixture installs the fake, adds a
 * bridge and registers it with the kit, so a test can hold the service anywhere between the start
 * request and OnReady. Timeouts, audio turns and hand-overs are then checked by running simulated
 * seconds and reading what the fake noted. The last test uses the live kit instead and follows one
 * impression from a board in the scene to the analytics file.
 */
#include "engine/scene/scene_loader.h"
#include "engine/ui/ui_builder.h"
#include "integrations/ingame_ads/zv_gadsme.h"
#include "integrations/ingame_ads/zv_gadsme_interaction.h"
#include "services/ingame_ads/in_game_placement.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

using testing::SizeIs;

// Notes what the bridge asks, and answers only when the test raises its events.
class FakeInGameAdService final : public Component, public InGameAdService {
 public:
  void Initialize() override { Calls.push_back("Initialize"); }
  void SetGdprApplies(bool applies) override { Calls.push_back(Format("GDPR {0}", applies)); }
  void PlayAudioAd() override { AudioAds.push_back(Clock::RealNow()); }
  // The match is by object name, so the box called "Placement" in the interaction fixture counts
  // as an ad and its "Button" does not.
  bool IsPlacementHit(const Ref<SceneObject>& hit) const override {
    return hit->Name() == "Placement";
  }
  void HandlePlacementInteractions() override { ++HandOvers; }

  Lines Calls;
  std::vector<double> AudioAds;  // real times
  int HandOvers = 0;
};

class InGameBridgeTest : public MediationTest {
 protected:
  InGameBridgeTest() {
    // The hook has to be in the options before Afresh() runs, because the fake it installs is
    // looked up in the scenes further down.
    Options.Content.StartupHooks.push_back(
        [] { InGameAdService::Install<FakeInGameAdService>("InGameAdService"); });
    Options.Content.Scenes["GamePlay"] = [] {};
    Afresh();
    Bridge = Kit().Object().Add<ZV_Gadsme>();
    Kit().Gadsme = Bridge;
    Service = FindInScenes<FakeInGameAdService>();
    TakeKitLog();
  }

  static Ref<Camera> AddCamera(const std::string& name) {
    return SceneObject::Create(name).Add<Camera>();
  }
  // Brings the bridge to its initialized state and drops the log lines of that start, so a test's
  // first TakeKitLog() holds only what it caused itself.
  void Start() {
    Bridge->Initialize(AddCamera("Eyes"));
    Service->OnReady.Raise({.IsGdprApplicable = true, .Country = "DE"});
    TakeKitLog();
  }

  Ref<ZV_Gadsme> Bridge;
  Ref<FakeInGameAdService> Service;
};

TEST_F(InGameBridgeTest, StartsOnceWithACameraAndALateReadyStillCompletesAStartThatTimedOut) {
  // No camera exists in the scene yet, so the search that a null argument sets off finds nothing
  // and the service is never called.
  Bridge->Initialize(nullptr);
  EXPECT_THAT(TakeKitLog(), ElementsAre("W: No Camera Found ! Canceling Gadsme initializing"));
  EXPECT_THAT(Service->Calls, IsEmpty());

  const Ref<Camera> eyes = AddCamera("Eyes");
  // Now the search finds "Eyes". The start is then under way, so the Initialize with "Other" is
  // ignored, while UpdateCamera still replaces the camera the bridge keeps for later.
  Bridge->Initialize(nullptr);
  Bridge->Initialize(AddCamera("Other"));
  Bridge->UpdateCamera(AddCamera("Another"));
  EXPECT_THAT(Service->Calls, ElementsAre("GDPR False", "Initialize"));
  EXPECT_FALSE(Service->ShowsDebugOverlay);
  EXPECT_EQ(Bridge->gadsmeCamera->Object().Name(), "Another");
  EXPECT_FALSE(Service->ViewCamera);

  // The two runs add up to 30.1 seconds, which puts the timeout between 29.9 and 30.1 seconds
  // after the start.
  RunSeconds(29.9);
  EXPECT_TRUE(Bridge->isInitializing);
  RunSeconds(0.2);
  EXPECT_FALSE(Bridge->isInitializing);
  EXPECT_THAT(TakeKitLog(), ElementsAre("Initializing GadsMe !",
                                        "W: Gadsme initialization timed out. A later Initialize "
                                        "call may retry."));

  Service->OnReady.Raise({.IsGdprApplicable = true, .Country = "DE"});
  EXPECT_TRUE(Bridge->isInitialized);
  EXPECT_THAT(TakeKitLog(), ElementsAre("[GADSME] Initialized. GDPR [True] Country [DE]"));
  EXPECT_EQ(Service->ViewCamera, Bridge->gadsmeCamera);
  Bridge->UpdateCamera(eyes);
  EXPECT_EQ(Service->ViewCamera, eyes);
  // A null camera must not replace the one in use, or the service would lose its view.
  Bridge->UpdateCamera(nullptr);
  EXPECT_EQ(Service->ViewCamera, eyes);
  Bridge->Initialize(AddCamera("Late"));
  EXPECT_THAT(Service->Calls, Contains("Initialize").Times(1));
}

// The facade refreshes the signals when consent is given, but the service is not ready yet.
TEST_F(InGameBridgeTest, AConsentGivenWhileTheServiceStartsIsSentAgainWhenItIsReady) {
  Bridge->Initialize(AddCamera("Eyes"));
  StartAds();
  // StartAds() gives the consent, yet the list has not grown: nothing may be sent to a service
  // that is still starting.
  EXPECT_THAT(Service->Calls, ElementsAre("GDPR False", "Initialize"));
  EXPECT_EQ(Service->TcfConsentString, "");

  Service->OnReady.Raise({.IsGdprApplicable = true, .Country = "DE"});
  EXPECT_THAT(Service->Calls, ElementsAre("GDPR False", "Initialize", "GDPR True"));
  EXPECT_EQ(Service->TcfConsentString, "tcf");

  Service->TcfConsentString = "stale";
  Bridge->RefreshPrivacy();
  EXPECT_EQ(Service->TcfConsentString, "tcf");
}

TEST_F(InGameBridgeTest, AudioAdsKeepTheirRhythmOutOfFocusAndStopOutsideTheGame) {
  Bridge->Initialize(AddCamera("Eyes"));
  const double start = Clock::RealNow();
  Bridge->ShowAudioContinuous();
  Service->OnReady.Raise({});
  // Turns come 40.5 to 49.5 seconds apart. The first falls in this run, the second (81 to 99)
  // while out of focus, the third and fourth (121.5 to 198) after the return, and a fifth cannot
  // come before 202.5. That makes three ads in 200 seconds.
  RunSeconds(50);
  // A repeated call must not begin a second rhythm beside the first, which would raise the count
  // and break the gaps.
  Bridge->ShowAudioContinuous();
  Game->SetFocus(false);
  RunSeconds(50);
  Game->SetFocus(true);
  RunSeconds(100);
  // Nothing at the start, before the service was ready, nor in the second turn, out of focus.
  ASSERT_THAT(Service->AudioAds, SizeIs(3));
  const std::vector<double>& at = Service->AudioAds;
  EXPECT_THAT(at[0] - start, testing::AllOf(testing::Ge(40.5), testing::Le(49.5)));
  // This gap spans the turn missed out of focus, so it is two intervals long: 2 x 40.5 = 81 to 2 x
  // 49.5 = 99.
  EXPECT_THAT(at[1] - at[0], testing::AllOf(testing::Ge(81), testing::Le(99)));
  EXPECT_THAT(at[2] - at[1], testing::AllOf(testing::Ge(40.5), testing::Le(49.5)));

  SceneLoader::Load("GamePlay");
  RunFrame();
  EXPECT_TRUE(Bridge->continuousAudio);
  ChangeScene();
  // Returning to the game scene does not revive the rhythm. A hundred seconds would hold at least
  // two turns if it were still running.
  SceneLoader::Load("GamePlay");
  RunSeconds(100);
  EXPECT_FALSE(Bridge->continuousAudio);
  EXPECT_THAT(Service->AudioAds, SizeIs(3));
}

TEST_F(InGameBridgeTest, ClicksPauseBackgroundAdsUntilTwoSecondsAfterTheGameIsBackOnce) {
  Start();
  Service->OnPlacementClicked.Raise({"park-south"});
  Service->OnAdContentClicked.Raise(
      {.AdFormatName = "display", .Channel = 0, .LineItemType = "test"});
  Game->SetFocus(false);
  Game->SetFocus(true);
  RunSeconds(1.9);
  EXPECT_THAT(TakeKitLog(),
              ElementsAre("Pause background ads routine", "[GADSME] Placement Clicked (park-south)",
                          "Pause background ads routine",
                          "[GADSME] Ad Content Clicked (display, 0, test)"));
  // This passes the two-second mark, at 2.1 seconds after the focus came back. Two clicks asked
  // for a pause, but one resume answers both, and the next loss and return of focus finds nothing
  // left to resume.
  RunSeconds(0.2);
  Game->SetFocus(false);
  Game->SetFocus(true);
  RunSeconds(3);
  EXPECT_THAT(TakeKitLog(), ElementsAre("Resume background ads routine"));
}

class InGameInteractionTest : public InGameBridgeTest {
 protected:
  InGameInteractionTest() {
    const Built<Canvas> screen = UiBuilder::NewScreen("Hud");
    // The button fills the bottom left corner and the placement the top left one, which leaves the
    // middle of the screen free for a press that hits neither.
    screen.AddBox("Button", Theme::Raised).At(Anchor::BottomLeft, {0, 0}, {100, 100});
    screen.AddBox("Placement", Colors::Clear).At(Anchor::TopLeft, {0, 0}, {100, 100});
    Interaction = SceneObject::Create("Interaction").Add<ZV_GadsmeInteraction>();
    Interaction->raycaster = {screen.Object().Find<Raycaster>()};
    RunFrame();
  }

  // Counts by difference, so hand-overs made before the call do not matter.
  int HandOversIn(double seconds) {
    const int before = Service->HandOvers;
    RunSeconds(seconds);
    return Service->HandOvers - before;
  }

  Ref<ZV_GadsmeInteraction> Interaction;
};

TEST_F(InGameInteractionTest, HandsOverTenTimesASecondOfGameTime) {
  EXPECT_FALSE(Service->LogsInteractions);
  EXPECT_EQ(HandOversIn(1), 10);
  Clock::SetScale(0);
  // One hand-over is tolerated because it may already be due when the clock stops.
  EXPECT_LE(HandOversIn(3), 1);
  Clock::SetScale(0.5f);
  // Two seconds at half speed are one second of game time, hence ten again.
  EXPECT_EQ(HandOversIn(2), 10);
}

TEST_F(InGameInteractionTest, APressOnOrdinaryUiStopsTheHandOverUntilTheNextPress) {
  const Vec2 button{50, 50};
  const Vec2 placement{50, Screen::Size().y - 50.0f};
  const Vec2 nothing = Vec2(Screen::Size()) / 2.0f;
  Click(button);
  EXPECT_EQ(HandOversIn(1), 0);
  Click(nothing);
  // Nine are enough, since the tenth may fall just outside the measured second.
  EXPECT_GE(HandOversIn(1), 9);
  Click(placement);
  EXPECT_GE(HandOversIn(1), 9);

  // Without layers, a press is not looked at.
  Click(button);
  Interaction->raycaster.clear();
  Click(button);
  EXPECT_GE(HandOversIn(1), 9);
}

using InGameAdsLiveTest = LiveKitTest;

TEST_F(InGameAdsLiveTest, ABoardInViewOfTheLevelsCameraEarnsAnImpressionThatReachesAnalytics) {
  Launch();
  CloseStartupAd();
  SceneObject& board = SceneObject::Create("Board");
  // The board stands 20 units ahead of the camera's default pose and is turned back towards it.
  board.SetPose({0, 0, 20}, Facing(-Axis::Forward));
  board.Add<InGameAdPlacement>("board", Vec2(8, 4));
  Kit().Gadsme->Initialize(SceneObject::Create("Eyes").Add<Camera>());
  RunSeconds(2);

  Lines impressions;  // of in-game ads
  for (const Json& record : Recorded("app_events.jsonl")) {
    // The startup ad may leave impressions too, so records are picked by the platform named in
    // their parameters.
    const std::string parameters = record.Find("parameters")->ToText();
    const bool isInGame = parameters.find(R"("ad_platform":"gadsme")") != std::string::npos;
    if (record.Find("event")->AsText() == "ad_impression" && isInGame)
      impressions.push_back(parameters);
  }
  EXPECT_THAT(impressions, ElementsAre(R"({"ad_platform":"gadsme","ad_source":"test",)"
                                       R"("ad_unit_name":"board","ad_format":"display",)"
                                       R"("currency":"USD","value":0.0001})"));
}

}  // namespace
}  // namespace Kerbside
