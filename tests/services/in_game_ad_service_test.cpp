/*
 * Runs the local in-game ad service against a board in front of a camera and records what it
 * reports. Build makes the service, the camera and the board and hooks the listeners up; Start
 * initializes the service and waits until it is ready, which is when views begin to count. Most
 * tests then change one thing, let time pass, and look at Impressions, Clicks or the links opened.
 * Presses reach the service when HandlePlacementInteractions is called and take effect on the next
 * frame. Audio ads have no board: they count through the same impression event, once played to
 * their end.
 */
#include <functional>

#include "engine/audio/listener.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_builder.h"
#include "packages/touch/touchpad.h"
#include "services/ingame_ads/local_in_game_ad_service.h"
#include "support/input_fixture.h"

namespace Kerbside {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// A camera at the origin looking north, and a board 20 m ahead that faces it.
class InGameAdServiceTest : public InputTest {
 protected:
  InGameAdServiceTest() { Build(); }

  // Called again after each Restart, since the objects have to be made anew in the new game. The
  // records are emptied here because they belong to the fixture and would otherwise carry over
  // from the last case.
  void Build() {
    Service = SceneObject::Create("Service").Add<LocalInGameAdService>();
    Eyes = SceneObject::Create("Eyes").Add<Camera>();
    SceneObject& board = SceneObject::Create("Board");
    board.SetPose({0, 0, 20}, Facing(-Axis::Forward));
    Board = board.Add<InGameAdPlacement>("board", Vec2(8, 4));
    Service->ViewCamera = Eyes;
    Impressions.clear();
    Clicks.clear();
    Service->OnImpression.Add([this](const InGameImpression& it) { Impressions.push_back(it); });
    // Both kinds of click go into one list, so their order can be checked too. One click on a
    // board adds two entries.
    Service->OnPlacementClicked.Add(
        [this](const InGamePlacementInfo& it) { Clicks.push_back("placement " + it.Id); });
    Service->OnAdContentClicked.Add([this](const InGameAdContent& it) {
      Clicks.push_back(Format("content {0} {1} {2}", it.AdFormatName, it.Channel, it.LineItemType));
    });
  }

  // Leaves the service ready and its board filled. A test that wants to see it before that calls
  // Initialize itself or not at all.
  void Start() {
    Service->Initialize();
    RunSeconds(0.2);
  }

  // The result is used unchecked, so the point must be one that the camera can place on the
  // screen.
  Vec2 OnScreen(Vec3 point) const { return *Eyes->ScreenPointOf(point); }

  Ref<LocalInGameAdService> Service;
  Ref<Camera> Eyes;
  Ref<InGameAdPlacement> Board;
  std::vector<InGameImpression> Impressions;
  Lines Clicks;
};

TEST_F(InGameAdServiceTest, IsReadyOnALaterFrameUnlessItFailsStallsOrIsOffline) {
  struct Case {
    const char* Name;
    Conduct Starts;
    bool IsOnline;
    bool IsReady;
  };
  for (const auto& [name, starts, isOnline, isReady] :
       {Case{"sound", Conduct::Sound, true, true}, Case{"failing", Conduct::Fail, true, false},
        Case{"stalling", Conduct::Stall, true, false},
        Case{"offline", Conduct::Sound, false, false}}) {
    Restart();
    Build();
    int readies = 0;
    // Counted instead of just noted, so a service that told it twice would fail as well.
    Service->OnReady.Add([&](const InGameReady& it) {
      ++readies;
      EXPECT_EQ(it.Country, "unknown");
    });
    Service->Starts = starts;
    // The network state is set before Initialize, so the service starts out with it.
    Game->SetOnline(isOnline);
    Service->Initialize();
    // Even a start that will succeed must not be ready within the call, so callers can add their
    // listeners after it.
    EXPECT_FALSE(Service->IsReady()) << name;
    RunSeconds(5);
    EXPECT_EQ(readies, isReady ? 1 : 0) << name;
  }
}

TEST_F(InGameAdServiceTest, APlacementCountsOnceItHasBeenSeenWellForASecondOfRealTime) {
  using Change = std::function<void(SceneObject & board, LocalInGameAdService & service)>;
  struct Case {
    const char* Name;
    Change Apply;
    size_t Impressions;
  };
  const Case cases[] = {
      {"in view", [](SceneObject&, LocalInGameAdService&) {}, 1},
      // Something covers the world, or the player is away.
      {"at time scale 0", [](SceneObject&, LocalInGameAdService&) { Clock::SetScale(0); }, 0},
      {"in the background",
       [this](SceneObject&, LocalInGameAdService&) { Game->SetInBackground(true); }, 0},
      {"behind the camera",
       [](SceneObject& board, LocalInGameAdService&) {
         board.SetPosition({0, 0, -20});
       },
       0},
      {"seen from behind",
       [](SceneObject& board, LocalInGameAdService&) { board.SetRotation(Quat()); }, 0},
      {"too far off",
       [](SceneObject& board, LocalInGameAdService&) {
         board.SetPosition({0, 0, 300});
       },
       0},
      {"out to the side",
       [](SceneObject& board, LocalInGameAdService&) {
         board.SetPosition({40, 0, 20});
       },
       0},
      {"behind a wall",
       [](SceneObject&, LocalInGameAdService&) {
         // Stands at z = 10, halfway between the camera and the board.
         SceneObject::Create("Wall").Add<Collider>(BoxShape{{0, 0, 10}, {20, 20, 1}},
                                                   ColliderKind::Static);
       },
       0},
      {"switched off", [](SceneObject& board, LocalInGameAdService&) { board.SetActive(false); },
       0},
      {"without a camera",
       [](SceneObject&, LocalInGameAdService& service) { service.ViewCamera = nullptr; }, 0},
      {"through the player's camera while its own is out of play",
       [](SceneObject&, LocalInGameAdService& service) {
         // The camera it was given is switched off, so another one in play at the same place takes
         // over and the board counts. In the case above ViewCamera is null, and then nothing
         // counts, although a camera is there.
         service.ViewCamera->Object().SetActive(false);
         SceneObject::Create("Driver").Add<Camera>();
       },
       1},
  };
  for (const auto& [name, change, impressions] : cases) {
    Restart();
    Build();
    Start();
    change(Board->Object(), *Service);
    RunSeconds(0.9);
    // Too early for any case. The second look is 2 s after the change, long enough for one view
    // but not to be counted twice.
    EXPECT_THAT(Impressions, IsEmpty()) << name;
    RunSeconds(1.1);
    EXPECT_EQ(Impressions.size(), impressions) << name;
  }

  // Never initialized: a board in full view for 2 s must not count.
  Restart();
  Build();
  RunSeconds(2);
  EXPECT_THAT(Impressions, IsEmpty()) << "before it is ready";
}

TEST_F(InGameAdServiceTest, EachViewCountsOnceWithATinyTestRevenue) {
  Start();
  // Three seconds without a break make one view, not three. Looking away for a second ends it, and
  // the next three seconds make the second.
  RunSeconds(3);
  Eyes->Object().SetRotation(FromEuler({0, 180, 0}));
  RunSeconds(1);
  Eyes->Object().SetRotation(Quat());
  RunSeconds(3);
  // Stops the test here if there are none, since front() of an empty vector is undefined.
  ASSERT_EQ(Impressions.size(), 2);
  const InGameImpression& first = Impressions.front();
  EXPECT_GT(first.NetRevenue, 0);
  EXPECT_LT(first.NetRevenue, 0.01);
  EXPECT_EQ(first.Currency, "USD");
  EXPECT_EQ(first.LineItemType, "test");
  EXPECT_EQ(first.PlacementId, "board");
  EXPECT_EQ(first.AdFormat, "display");

  // Going to the background breaks a view as turning away does.
  for (int i = 0; i < 2; ++i) {
    Game->SetInBackground(true);
    RunSeconds(0.1);
    Game->SetInBackground(false);
    RunSeconds(0.6);
  }
  // Twice 0.6 s in view is 1.2 s in all, but neither stretch lasts a second, so they must not be
  // added up. The 0.5 s that follow bring the last stretch to 1.1 s, and it counts.
  EXPECT_EQ(Impressions.size(), 2);
  RunSeconds(0.5);
  EXPECT_EQ(Impressions.size(), 3);
}

// The creative's "Test ad" badge is the only thing in the accent colour in its top right quarter.
TEST_F(InGameAdServiceTest, APlacementIsVacantUntilTheServiceIsReadyAndThenShowsATestAd) {
  const auto accentIn = [](const Texture& face) {
    int count = 0;
    // Rows count upwards from the bottom, so the upper half starts at half the height. Each
    // comparison adds 1 or 0, and the small tolerance lets through colours that differ slightly
    // from the accent.
    for (int y = face.Size().y / 2; y < face.Size().y; ++y) {
      for (int x = face.Size().x / 2; x < face.Size().x; ++x)
        count += glm::distance(face.At(x, y), Theme::Accent) < 0.05f;
    }
    return count;
  };
  RunFrame();
  // Kept to compare with later: the board must show another texture once it is filled, not the
  // same one again.
  const SharedTexture vacant = Board->Shows();
  ASSERT_TRUE(vacant);
  EXPECT_EQ(accentIn(*vacant), 0);
  Start();
  const SharedTexture creative = Board->Shows();
  ASSERT_TRUE(creative && creative != vacant);
  EXPECT_GT(accentIn(*creative), 1500);
}

TEST_F(InGameAdServiceTest, APressHandedOverClicksTheBoardUnderItAndOpensTheAdvertisersLink) {
  Start();
  const Vec2 board = OnScreen(Board->PointAt({0.5f, 0.5f}));
  // Shares run from 0 at the centre to 1 at the edge. The board is 8 m wide, so 1.2 lies 4.8 m
  // out, 0.8 m past its side.
  const Vec2 beside = OnScreen(Board->PointAt({1.2f, 0}));
  const auto press = [&](Vec2 point) {
    PressMouse(point);
    ReleaseMouse();
    Service->HandlePlacementInteractions();
  };
  press(beside);
  // A press that missed must not be kept and tried again when the presses are next handed over.
  Service->HandlePlacementInteractions();
  EXPECT_THAT(Clicks, IsEmpty());
  EXPECT_THAT(OpenedLinks, IsEmpty());

  // The click is told, and the link opened, on the next frame.
  press(board);
  EXPECT_THAT(Clicks, IsEmpty());
  EXPECT_THAT(OpenedLinks, IsEmpty());
  RunFrame();
  EXPECT_THAT(Clicks, ElementsAre("placement board", "content display 0 test"));
  EXPECT_THAT(OpenedLinks, ElementsAre(InGameAdvertiserAt(0).Link));
  EXPECT_THAT(TakeLog(), Contains(HasSubstr("reached board")));

  // One press, however often the presses are handed over.
  Service->HandlePlacementInteractions();
  RunFrame();
  Service->HandlePlacementInteractions();
  RunFrame();
  EXPECT_EQ(Clicks.size(), 2);

  // The scrim covers the screen, so the same press that hit the board before must now stop at the
  // dialog.
  UiBuilder::NewScreen("Dialog").AddBox("Scrim", Theme::Scrim);
  press(board);
  RunFrame();
  EXPECT_EQ(Clicks.size(), 2);
}

TEST_F(InGameAdServiceTest, AScaledBoardIsPressedWhereItIsSeen) {
  Board->Object().SetLocalScale(Vec3(2));
  Start();
  // At twice the size the half width is 8 m. 0.8 of it is 6.4 m out, past the 4 m of the unscaled
  // board, so it would miss if the scale were left out; 1.2 must miss either way.
  for (const Vec2& share : {Vec2(1.2f, 0), Vec2(0.8f, 0.8f)}) {
    PressMouse(OnScreen(Board->PointAt(share)));
    ReleaseMouse();
    Service->HandlePlacementInteractions();
    RunFrame();
  }
  // The two entries of a single click: one press hit, the other did not.
  EXPECT_THAT(Clicks, SizeIs(2));
}

// The walking controls lay a look pad over the whole screen; a button is a button.
TEST_F(InGameAdServiceTest, APressReachesABoardThroughALookPadButNotThroughAButton) {
  Start();
  const Vec2 board = OnScreen(Board->PointAt({0, 0}));
  const Vec2 beside = OnScreen(Board->PointAt({1.5f, 0}));
  const Built<Canvas> controls = UiBuilder::NewScreen("Controls");
  controls.Add<Touchpad>("Look");
  const auto pressed = [&](Vec2 point) {
    PressMouse(point);
    // Asked while the mouse is down, with whatever the layout finds under the point. That is the
    // look pad at first, which lets the press through to a board but is no board itself.
    const bool isPlacementHit = Service->IsPlacementHit(Layout::HitTest(point));
    ReleaseMouse();
    Service->HandlePlacementInteractions();
    RunFrame();
    return isPlacementHit;
  };
  EXPECT_FALSE(pressed(beside));
  EXPECT_THAT(Clicks, IsEmpty());
  EXPECT_TRUE(pressed(board));
  EXPECT_THAT(Clicks, SizeIs(2));

  // Covers the whole 1280 by 720 screen and lies over the pad, so the layout finds it first.
  controls.AddBox("Button", Theme::Raised).At(Anchor::Centre, {0, 0}, {1280, 720});
  EXPECT_FALSE(pressed(board));
  EXPECT_THAT(Clicks, SizeIs(2));
}

TEST_F(InGameAdServiceTest, AnAudioAdIsAQuietJingleOfSomeSixSecondsWithABadgeWhileItPlays) {
  // With the board switched off, any impression comes from the audio ad.
  Board->Object().SetActive(false);
  Start();
  Service->PlayAudioAd();
  // Asking again while one plays must not start or queue another, or there would be a second
  // impression below.
  Service->PlayAudioAd();
  RunFrame();
  const Ref<SceneObject> badge = FindObjectByName("AudioAdBadge");
  ASSERT_TRUE(badge);
  const Ref<SoundSource> sound = Service->Object().Find<SoundSource>();
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_LE(sound->Volume, 0.3f);
  const double seconds = sound->Clip->Seconds();
  EXPECT_THAT(seconds, testing::AllOf(testing::Ge(5), testing::Le(7)));
  EXPECT_EQ(badge->FindInChildren<Label>()->Text(), "Test ad");

  // It counts once it has been heard to its end, which waits while sound is paused.
  RunSeconds(2);
  Game->SetInBackground(true);
  RunSeconds(10);
  Game->SetInBackground(false);
  Listener::SetPaused(true);
  RunSeconds(10);
  Listener::SetPaused(false);
  // With the 2 s from before, this stops 0.2 s short of the end: for a jingle of 6 s, 2 + 3.8 =
  // 5.8. The 20 s in the background and on pause must not count. Another 0.3 s takes it just past
  // the end.
  RunSeconds(seconds - 2.2);
  EXPECT_THAT(Impressions, IsEmpty());
  RunSeconds(0.3);
  EXPECT_FALSE(FindObjectByName("AudioAdBadge"));
  ASSERT_EQ(Impressions.size(), 1);
  EXPECT_EQ(Impressions.front().AdFormat, "audio");

  // Each advertiser's jingle is made once.
  const SharedClip first = sound->Clip;
  // The advertisers take turns, so after as many plays as there are advertisers it is the first
  // one's turn again, and it must bring back the very same clip. The wait goes by the first
  // jingle's length, so no other may be more than 0.1 s longer.
  for (size_t i = 0; i < InGameAdvertisers().size(); ++i) {
    Service->PlayAudioAd();
    RunSeconds(seconds + 0.1);
  }
  EXPECT_EQ(sound->Clip, first);
  EXPECT_EQ(Impressions.size(), 1 + InGameAdvertisers().size());
}

// Its badge lies under the banner at the top, clear of the hints and panels at the bottom, and it
// goes with the scene that the jingle began in, which also ends the jingle uncounted.
TEST_F(InGameAdServiceTest, AnAudioAdIsBadgedUnderTheBannerAndEndsWithItsScene) {
  // Otherwise the service would go with its scene, and there would be nothing left to show that it
  // ended the jingle itself.
  Service->Object().KeepAcrossScenes();
  Board->Object().SetActive(false);
  Start();
  Service->PlayAudioAd();
  RunFrame();
  const Ref<SceneObject> badge = FindObjectByName("AudioAdBadge");
  ASSERT_TRUE(badge);
  const Rect bounds = badge->FindChild("Panel")->Find<UiRect>()->ScreenBounds();
  // The screen is 720 high with y upwards, so the badge has to fit between 600 and 670.
  EXPECT_LE(bounds.Max.y, 720 - 50);
  EXPECT_GE(bounds.Min.y, 720 - 120);

  RunSeconds(2);
  SceneLoader::Load("Empty");
  RunFrame();
  EXPECT_FALSE(FindObjectByName("AudioAdBadge"));
  EXPECT_FALSE(Service->Object().Find<SoundSource>()->IsPlaying());
  // Longer than any jingle lasts, so one that went on unheard would have counted by now.
  RunSeconds(10);
  EXPECT_THAT(Impressions, IsEmpty());

  // The next one plays and counts as before.
  Service->PlayAudioAd();
  // A jingle lasts 7 s at most, so this hears it to the end.
  RunSeconds(8);
  EXPECT_THAT(Impressions, SizeIs(1));
}

TEST_F(InGameAdServiceTest, ItsDebugOverlayTellsWhatEachPlacementIsDoing) {
  Start();
  RunSeconds(0.5);
  const Ref<SceneObject> overlay = FindObjectByName("InGameAdOverlay");
  ASSERT_TRUE(overlay);
  EXPECT_THAT(overlay->FindInChildren<Label>()->Text(), HasSubstr("board: in view for"));
  // The overlay is there without being asked for. Switching it off must remove its object, not
  // just empty the text.
  Service->ShowsDebugOverlay = false;
  RunFrame();
  EXPECT_FALSE(FindObjectByName("InGameAdOverlay"));
}

}  // namespace
}  // namespace Kerbside
