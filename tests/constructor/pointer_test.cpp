/*
 * Points, clicks and presses keys in the garage as a player would, then checks the part under the
 * pointer, the cursor picture, the materials, the sounds and the camera's view. The core keeps the
 * picked object in objectHit, and ClickAction decides what a click does to it: 0 takes parts off,
 * 1 opens and shuts them, 2 paints. Fields that a test sets directly take effect as frames run.
 * Sounds gather until Hush, so an exact list covers just what came after it.
 */
#include "engine/core/screen.h"
#include "engine/gui/cursor.h"
#include "engine/render/model.h"
#include "engine/scene/destruction.h"
#include "support/constructor_fixture.h"

namespace Kerbside {
namespace {

using namespace Dorvel;
using CamType = CamControl::CamType;
using testing::ElementsAre;

SceneObject& Object(std::string_view name) { return ConstructorTest::Part(name).Object(); }

std::vector<SharedMaterial> Materials(std::string_view name) {
  return Object(name).Find<Model>()->OwnMaterials();
}

// Looks at the first material only, and compares exactly with the half grey glow that a part under
// the pointer gets.
bool IsLit(std::string_view name) {
  return Materials(name)[0]->Emission == Color(0.5f, 0.5f, 0.5f, 1);
}

// How far the part is turned from its recorded pose, in degrees.
float Turned(std::string_view name) {
  const CarPart& part = ConstructorTest::Part(name);
  // The dot product of two unit quaternions is the cosine of half the angle between them: a 60
  // degree turn gives 0.866, whose arc cosine is 30, doubled below. A quaternion and its negative
  // are the same rotation, hence the absolute value.
  const float cosine = std::abs(glm::dot(FromEuler(part.defRot), part.Object().LocalRotation()));
  // Rounding can lift the cosine just above 1, where acos would return NaN.
  return glm::degrees(2 * std::acos(std::min(cosine, 1.0f)));
}

class PointerTest : public ConstructorTest {
 protected:
  const SharedTexture& Shown() { return Cursor::Picture(); }
  std::string Under() {
    const Ref<SceneObject>& object = Core().objectHit;
    return object ? object->Name() : "nothing";
  }
};

TEST_F(PointerTest, TheCursorShowsWhatAClickWouldDo) {
  CarConstructorCore& core = Core();
  PointAt("Hood");
  EXPECT_EQ(Under(), "Hood");
  EXPECT_TRUE(IsLit("Hood"));
  EXPECT_EQ(Shown(), core.MountCursor);

  // The tune tool over a part that does not open leaves the cursor as it was.
  core.ClickAction = 1;
  // The mouse has not moved; the frame alone brings the cursor into line with the new action.
  RunFrame();
  EXPECT_EQ(Shown(), core.TuneCursor);
  PointAt("Wheel FL", {-1, 0.2f, 0});
  EXPECT_EQ(Under(), "Wheel FL");
  EXPECT_TRUE(IsLit("Wheel FL"));
  EXPECT_FALSE(IsLit("Hood"));
  EXPECT_EQ(Shown(), core.TuneCursor);

  core.ClickAction = 2;
  RunFrame();
  EXPECT_EQ(Shown(), core.PaintCursor);

  // Nothing to click: the floor at once, the sky from the next frame.
  core.ClickAction = 0;
  // Mouse pixels count from the bottom left, so this is near the lower edge of the screen.
  MoveMouse({640, 5});
  EXPECT_EQ(Under(), "Floor");
  EXPECT_EQ(Shown(), nullptr);
  PointAt("Hood");
  EXPECT_EQ(Shown(), core.MountCursor);
  // Turning the camera sends no mouse event, so the frames themselves have to renew the pick.
  core.Object().SetRotation(FromEuler({-80, 0, 0}));
  RunFrames(2);
  EXPECT_EQ(Under(), "nothing");
  EXPECT_FALSE(IsLit("Hood"));
  EXPECT_EQ(Shown(), nullptr);
}

TEST_F(PointerTest, AFirstClickOnTheRunningGearLooksCloserAndASecondTakesItOff) {
  struct Case {
    std::string Part;
    Vec3 From;
    CamType Close;
    std::vector<std::string> OutOfSight;  // of each group, a part
    std::string InSight;
  };
  const Case cases[] = {
      {"Wheel FL", {-1, 0.2f, 0}, CamType::WheelFLCam, {"Hood", "Engine block"}, "Hub FL"},
      {"Wheel RR", {1, 0.2f, 0}, CamType::WheelRRCam, {"Car body", "Stock OilPan"}, "Hub RL"},
      {"Stock TimingBelt", {0, 0.3f, 1}, CamType::EngineCam, {"Hood", "Hub FL"}, "Engine block"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Part);
    // Each case needs a fresh garage, as the one before left its part unmounted.
    OpenGarage();
    PointAt(each.Part, each.From);
    ClickHere();
    EXPECT_EQ(Core().CameraController->camtype, each.Close);
    EXPECT_TRUE(IsMounted(each.Part));
    for (const std::string& name : each.OutOfSight) EXPECT_EQ(Object(name).Layer(), 2) << name;
    EXPECT_EQ(Object(each.InSight).Layer(), 0);
    Hush();

    ClickHere();
    EXPECT_FALSE(IsMounted(each.Part));
    EXPECT_THAT(Heard(), ElementsAre("Unmount"));
    EXPECT_NE(GarageIndex(each.Part), -1);
    // It went to the garage unlit, and the pointer let go of it.
    EXPECT_FALSE(IsLit(each.Part));
    EXPECT_NE(Under(), each.Part);

    // The scroll wheel brings back the view of the whole car.
    Feed({InputEvents::Wheel{-1}});
    EXPECT_EQ(Core().CameraController->camtype, CamType::BodyCam);
    EXPECT_EQ(Object(each.OutOfSight[0]).Layer(), 0);
  }
}

TEST_F(PointerTest, TheWheelCameraGoesToTheWheel) {
  PointAt("Wheel FL", {-1, 0.2f, 0});
  ClickHere();
  Core().CameraController->SetEnabled(true);
  RunSeconds(2);
  EXPECT_LT(
      glm::distance(Core().Object().Position(), Wheel(WheelLocation::FL).HubDummy->Position()),
      1.5f);
}

TEST_F(PointerTest, AnOpeningTakesASecondAndIgnoresClicksMeanwhile) {
  Core().ClickAction = 1;
  PointAt("Hood");
  Hush();

  ClickHere();
  EXPECT_TRUE(Core().RotatePart);
  EXPECT_THAT(Heard(), ElementsAre("DoorOpen"));
  // The swing lasts a second. The next click comes half way, and at 1.1 s the lid stands fully
  // open, so that click neither turned it back nor started it again.
  RunSeconds(0.5);
  ClickHere();
  RunSeconds(0.6);
  EXPECT_TRUE(Part("Hood").IsOpen);
  EXPECT_FALSE(Core().RotatePart);
  EXPECT_NEAR(Turned("Hood"), 60, 1e-2f);
  Hush();

  ClickHere();
  // Shutting is silent at first: its sound comes once the lid is down, while opening sounds at the
  // start.
  EXPECT_THAT(Heard(), testing::IsEmpty());
  RunSeconds(1.1);
  EXPECT_FALSE(Part("Hood").IsOpen);
  // Near zero the angle is coarse: a cosine one float step below 1 already reads as about 0.04
  // degrees.
  EXPECT_NEAR(Turned("Hood"), 0, 0.1f);
  EXPECT_THAT(Heard(), ElementsAre("DoorClose"));
}

TEST_F(PointerTest, AnOpeningTurnsSixtyDegreesAtAnyFrameRate) {
  for (const double frame : {1.0 / 60, 1.0 / 30, 0.05, 0.1}) {
    SCOPED_TRACE(frame);
    OpenGarage();
    Core().OpenClosePart(Object("Hood"));
    // The small margin keeps a sum that rounds to just under 0.5 from adding a frame, so frames of
    // 0.1 s run 5 times and frames of 1/60 s 30 times.
    for (double time = 0; time < 0.5 - 1e-6; time += frame) Game->RunFrame(frame);
    // One frame's turn either way is allowed at 60 degrees a second: 6 degrees for 0.1 s, 1 degree
    // for 1/60 s.
    EXPECT_NEAR(Turned("Hood"), 30, 60 * frame + 1e-3);
    for (double time = 0; time < 0.7; time += frame) Game->RunFrame(frame);
    EXPECT_TRUE(Part("Hood").IsOpen);
    EXPECT_NEAR(Turned("Hood"), 60, 1e-2);
    // About its own sideways axis, the front rising.
    EXPECT_GT((Object("Hood").Rotation() * Axis::Forward).y, 0.8f);
  }
}

TEST_F(PointerTest, ALidTakenOffAsItSwingsGoesToTheGarageShutAndOpensAgainLater) {
  Core().OpenClosePart(Object("Hood"));
  RunSeconds(0.5);
  Unmount("Hood");
  RunSeconds(1);
  EXPECT_FALSE(Core().RotatePart);
  EXPECT_FALSE(Part("Hood").IsOpen);
  EXPECT_NEAR(Turned("Hood"), 0, 1e-2f);

  Mount("Hood");
  Core().OpenClosePart(Object("Hood"));
  RunSeconds(1.1);
  EXPECT_TRUE(Part("Hood").IsOpen);
  EXPECT_NEAR(Turned("Hood"), 60, 1e-2f);
}

TEST_F(PointerTest, PaintGoesOnThePaintMaterialsOnly) {
  CarConstructorCore& core = Core();
  core.ClickAction = 2;
  core.ColorSelected = 1;
  const Color paint = core.BodyColors[1];

  PointAt("Hood");
  ClickHere();
  EXPECT_EQ(Materials("Hood")[0]->Name, "CarPaint (Instance)");
  EXPECT_EQ(Materials("Hood")[0]->Tint, paint);
  EXPECT_EQ(Materials("Hood")[1]->Tint, Rgb(0x606060));
  EXPECT_THAT(Heard(), ElementsAre("Spray"));

  // In paint mode the body itself can be clicked, and rims take the paint too.
  PointAt("Car body", {0, 0, -1});
  EXPECT_EQ(Under(), "Car body");
  ClickHere();
  EXPECT_EQ(Materials("Car body")[0]->Tint, paint);
  PointAt("Wheel RL", {-1, 0, 0});
  ClickHere();
  EXPECT_EQ(Materials("Wheel RL")[0]->Tint, paint);
}

TEST_F(PointerTest, AHiddenGroupLetsThePointerThrough) {
  PointAt("Hood");
  EXPECT_EQ(Under(), "Hood");

  Core().BodyShow = false;
  RunFrames(2);
  EXPECT_FALSE(Object("Hood").Find<Model>()->IsEnabled());
  EXPECT_EQ(Object("Hood").Layer(), 2);
  // The mouse stays where it was, so the engine block is what lies behind the hood on the same
  // ray.
  EXPECT_EQ(Under(), "Engine block");

  Core().BodyShow = true;
  RunFrames(2);
  EXPECT_TRUE(Object("Hood").Find<Model>()->IsEnabled());
  EXPECT_EQ(Under(), "Hood");
}

TEST_F(PointerTest, CCyclesTheRaceViews) {
  Core().RaceModeInitialize();
  std::vector<CamType> views;
  // There are three views, so the fourth press comes back to the first one seen.
  for (int press = 0; press < 4; ++press) {
    Strike(Key::C);
    views.push_back(Core().CameraController->camtype);
  }
  EXPECT_THAT(views,
              ElementsAre(CamType::BodyCam, CamType::Driver, CamType::Follow, CamType::BodyCam));
}

TEST_F(PointerTest, APressOnAButtonIsNotAClickOnThePartBehindIt) {
  PointAt("Hood");
  // The mount tool's cell, with the hood right behind it.
  const Vec2 cell{590, static_cast<float>(Screen::Size().y) - 40};
  SceneObject& camera = Core().Object();
  const Ray ray = camera.Find<Camera>()->RayThrough(cell);
  // Sets the camera two units back from the hood's centre along the cell's own ray. The rotation
  // is unchanged, so the ray through the cell now runs through that centre.
  camera.SetPosition(CentreOf("Hood") - ray.Direction * 2.0f);
  MoveMouse(cell);
  EXPECT_EQ(Under(), "nothing");

  ClickHere();
  EXPECT_TRUE(IsMounted("Hood"));
  // The same click away from the button does take the hood off, so it was the button that stopped
  // it.
  PointAt("Hood");
  ClickHere();
  EXPECT_FALSE(IsMounted("Hood"));
}

TEST_F(PointerTest, APartDestroyedUnderThePointerIsLetGo) {
  PointAt("Hood");
  DestroyImmediate(Object("Hood"));
  RunFrames(3);
  // Something behind the hood may be picked now, so only the hood itself is ruled out.
  EXPECT_NE(Under(), "Hood");
  Core().RaceModeInitialize();
  EXPECT_EQ(Core().gameMode, CarConstructorCore::GameMode::Driving);
}

}  // namespace
}  // namespace Kerbside
