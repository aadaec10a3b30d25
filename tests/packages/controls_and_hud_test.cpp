/*
 * Feeds fingers, keys and mouse moves to the touch controls, and lays out small scenes for the
 * walker, the HUD map and the rope. Control results are read back by axis name through
 * TouchControl::AxesOf or from the control itself, while the map and the rope are compared with
 * places worked out from the layout. The input, the screen and the scene belong to one running
 * game, so the order of feeding, running frames and reading is part of what each test checks.
 */
#include "engine/physics/character.h"
#include "engine/ui/icons.h"
#include "packages/hud/hud_navigation.h"
#include "packages/rope/rope.h"
#include "packages/touch/first_person_walker.h"
#include "packages/touch/hold_button.h"
#include "packages/touch/joystick.h"
#include "packages/touch/touchpad.h"
#include "support/physics_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;

class PackagesTest : public PhysicsTest {
 protected:
  UiBuilder Ui = UiBuilder::NewScreen("screen");
};

TEST_F(PackagesTest, EachFingerWorksItsOwnControl) {
  Touchpad& pad = *Ui.Add<Touchpad>("Look");
  // The stick's centre lies at (100, 100), so a finger at (125, 100) is 25 of the 50 pixels of
  // reach to the right: 0.5.
  Ui.Add<Joystick>("Walk").At(Anchor::BottomLeft, {}, {200, 200})->Reach = 50;
  PutFinger(1, {125, 100});
  PutFinger(2, {600, 300});
  PutFinger(3, {900, 300});
  // Finger 3 leaps across the screen in the same frame, yet the pad answers to finger 2, which
  // came first and moves by (12, -6).
  Feed({InputEvents::Touch{2, {612, 294}, true}, InputEvents::Touch{3, {0, 0}, true}});
  EXPECT_THAT(TouchControl::AxesOf("Walk"), IsNear(Vec2(0.5f, 0)));
  EXPECT_THAT(TouchControl::AxesOf("Look"), IsNear(Vec2(1, -0.5f)));  // 720 pixels a second is 1

  // 600 pixels above the centre is twelve times the reach, and the axis stops at 1. Finger 2 is
  // still down but did not move in this frame, so the look is zero.
  PutFinger(1, {100, 700});
  EXPECT_THAT(TouchControl::AxesOf("Walk"), IsNear(Vec2(0, 1)));
  EXPECT_EQ(TouchControl::AxesOf("Look"), Vec2(0));
  LiftFinger(1, {100, 700});
  EXPECT_EQ(TouchControl::AxesOf("Walk"), Vec2(0));

  pad.SetEnabled(false);
  PutFinger(2, {700, 300});
  EXPECT_EQ(TouchControl::AxesOf("Look"), Vec2(0));
}

TEST_F(PackagesTest, KeysWorkAControlOnlyWhileAFingerCould) {
  const Built<CanvasGroup> group = Ui.Add<CanvasGroup>("group");
  group.Add<Joystick>("Walk");
  HoldButton& pedal =
      *group.Add<HoldButton>("pedal", std::vector{Key::W, Key::Up}).Sized({100, 100});
  PutFinger(1, {640, 360});
  EXPECT_TRUE(pedal.IsHeld());
  // Lifted far from the pedal, which must let go all the same.
  LiftFinger(1, {0, 0});
  EXPECT_FALSE(pedal.IsHeld());

  Feed({InputEvents::KeyChange{Key::Up, true}});
  RunSeconds(0.5);
  EXPECT_TRUE(pedal.IsHeld());
  EXPECT_EQ(TouchControl::AxesOf("Walk"), Vec2(0, 1));
  // The key stays down and no frame runs before the reads, so both controls have to heed the group
  // at once.
  group->IsInteractable = false;
  EXPECT_FALSE(pedal.IsHeld());
  EXPECT_EQ(TouchControl::AxesOf("Walk"), Vec2(0));
}

// However the frames fall and however many moves the mouse reports, a drag as long as the screen
// is high turns the walker by its look rate.
TEST_F(PackagesTest, ALookTurnsByTheDistanceDraggedAlone) {
  Ui.Add<Touchpad>("Look");
  SceneObject& walker = SceneObject::Create("walker");
  walker.SetActive(false);
  walker.Add<Character>();
  walker.Add<FirstPersonWalker>().Head = walker.AddChild("head");
  walker.SetActive(true);
  struct Drag {
    int Frames;
    double FrameSeconds;
    int MovesInAFrame;
  };
  for (const Drag& drag : {Drag{1, 1.0 / 60, 1}, Drag{30, 1.0 / 60, 1}, Drag{30, 1.0 / 60, 6},
                           Drag{6, 1.0 / 12, 1}, Drag{6, 1.0 / 12, 20}, Drag{90, 1.0 / 144, 1}}) {
    SCOPED_TRACE(Format("{0} frames of {1:0.000} s", drag.Frames, drag.FrameSeconds));
    const float before = ToEuler(walker.Rotation()).y;
    Vec2 pointer{300, 300};
    // The pointer returns to its start before the button goes down, so the way back from the last
    // drag turns nothing.
    Feed({InputEvents::MouseMove{pointer},
          InputEvents::MouseButtonChange{MouseButton::Primary, true}});
    // Each drag covers 360 pixels in all: 30 frames of 6 moves take 2 pixels a move, the single
    // frame takes 360 at once.
    const float step = 360.0f / static_cast<float>(drag.Frames * drag.MovesInAFrame);
    for (int frame = 0; frame < drag.Frames; ++frame) {
      for (int move = 0; move < drag.MovesInAFrame; ++move) {
        pointer.x += step;
        Game->Feed(InputEvents::MouseMove{pointer});
      }
      Game->RunFrame(drag.FrameSeconds);
    }
    ReleaseMouse();
    // Yaw adds up over the drags and may wrap. From 170 to -125 is -295, which the remainder
    // brings back to 65.
    EXPECT_NEAR(std::remainder(ToEuler(walker.Rotation()).y - before, 360.0f), 65, 0.1f);
  }
}

TEST_F(PackagesTest, MarkersTurnWithTheCameraAndDestinationsClingToTheRim) {
  // 200 pixels across for a range of 100 m makes a metre one pixel and puts the rim 100 pixels
  // out.
  HudNavigation& map = *HudNavigation::AddTo(Ui, {nullptr, Rect().Grown(500)}, 200);
  map.Range = 100;
  map.Player = SceneObject::Create("player");
  map.Player->SetPosition({10, 0, 20});
  Camera& camera = SceneObject::Create("camera").Add<Camera>();
  map.ChangePlayerCamera(camera);
  const auto addMarker = [](Vec3 position, MapMarker::Importance importance) -> MapMarker& {
    SceneObject& object = SceneObject::Create("marker");
    object.SetPosition(position);
    return object.Add<MapMarker>(Icons::Car, Colors::White, importance);
  };
  // It stands 9 m higher. The straight line would be 41 m, but the label says 40, the distance
  // over level ground.
  MapMarker& near = addMarker({10, 9, 60}, MapMarker::Importance::Destination);
  addMarker({310, 0, 20}, MapMarker::Importance::Destination);
  addMarker({10, 0, -30}, MapMarker::Importance::Nearby);
  addMarker({10, 0, -300}, MapMarker::Importance::Nearby);
  const auto pins = [&] {
    RunFrame();
    Lines seen;
    for (const Ref<SceneObject>& pin : map.Object().FindChild("Markers")->Children()) {
      if (!pin->IsActive()) continue;
      const Ref<Label> distance = pin->FindInChildren<Label>();
      const glm::ivec2 place = glm::round(Vec2(pin->LocalPosition()));
      seen.push_back(Format("{0},{1} {2}", place.x, place.y, distance ? distance->Text() : "-"));
    }
    return seen;
  };
  EXPECT_THAT(pins(), ElementsAre("0,40 40 m", "100,0 300 m", "0,-50 -"));
  // Facing +x, what lay 40 m ahead is now on the left, at (-40, 0). The downward tilt of 30
  // degrees must not shorten anything.
  camera.Object().SetRotation(FromEuler({30, 90, 0}));
  EXPECT_THAT(pins(), ElementsAre("-40,0 40 m", "0,100 300 m", "50,0 -"));
  near.SetEnabled(false);
  EXPECT_THAT(pins(), ElementsAre("0,100 300 m", "50,0 -"));

  // One that the player walks up to stays, but not the car that the player sits in.
  addMarker({10, 0, 25}, MapMarker::Importance::Destination);
  map.Player->SetParent(addMarker({10, 0, 20}, MapMarker::Importance::Destination).Object());
  EXPECT_THAT(pins(), ElementsAre("0,100 300 m", "50,0 -", "-5,0 5 m"));
}

TEST_F(PackagesTest, ARopeHangsFollowsItsEndsAndFreezesWhenSwitchedOff) {
  SceneObject& rig = SceneObject::Create("rig");
  SceneObject& start = rig.AddChild("start");
  SceneObject& end = rig.AddChild("end");
  end.SetLocalPosition({0.2f, 0, 0});
  Rope& rope = rig.AddChild("rope").Add<Rope>(start, end, 0.3f, 0.01f, MakeMaterial({}));
  const auto middle = [&] {
    RunSeconds(3);
    return rope.Points()[rope.Points().size() / 2];
  };
  EXPECT_THAT(middle(), IsNear(Vec3(0.1f, -0.1f, 0), 0.015f));
  // The ends are now twice the rope's length apart, so it runs straight and its middle lies
  // halfway.
  end.SetLocalPosition({0, 0, 0.6f});
  const Vec3 taut = middle();
  EXPECT_THAT(taut, IsNear(Vec3(0, 0, 0.3f), 0.02f));

  rope.SetEnabled(false);
  end.SetLocalPosition({});
  // Compared exactly: a rope that is switched off must not move at all, though its end has.
  EXPECT_EQ(middle(), taut);
}

}  // namespace
}  // namespace Kerbside
