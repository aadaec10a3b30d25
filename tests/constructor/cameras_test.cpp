/*
 * Places a camera beside a hand-built car and compares where it ends up with figures worked out by
 * hand. Each camera test first calls BuildCamera, which puts the core and the camera control on
 * one object and runs a step, after which the control knows the core and the keeper. A test then
 * writes the control's fields or feeds input, runs steps or frames, and reads the camera's place
 * back. The last test needs no scene: it calls the smoothing functions directly and hands the same
 * velocity to each call.
 */
#include "constructor/car_constructor_core.h"
#include "constructor/car_rig.h"
#include "constructor/smooth_approach.h"

namespace Kerbside::Dorvel {
namespace {

using CamType = CamControl::CamType;

// The rig's car seen by the main camera, whose core has nothing else to work with and stays idle.
class CamerasTest : public CarRigTest {
 protected:
  void BuildCamera() {
    Build({}, [](SceneObject& car, ParametersKeeper& keeper) {
      SceneObject& seat = car.AddChild("driver's eyes");
      seat.SetLocalPosition({-0.4f, 1.1f, -0.2f});
      seat.SetLocalRotation(FromEuler({5, 0, 0}));
      keeper.CameraDriverPosition = seat;
    });
    SceneObject& camera = SceneObject::Create("Main Camera");
    Core = camera.Add<CarConstructorCore>();
    Core->Car = Car;
    Core->GaragePoint = SceneObject::Create("garage point");
    Cam = camera.Add<CamControl>();
    RunSteps(1);
    TakeLog();
  }

  SceneObject& Camera() const { return Cam->Object(); }
  float DistanceTo(const Ref<SceneObject>& target) const {
    return glm::distance(Camera().Position(), target->Position());
  }
  void Step(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Game->Feed(event);
    RunSteps(1);
  }

  Ref<CarConstructorCore> Core;
  Ref<CamControl> Cam;
};

TEST_F(CamerasTest, KeepsTheOrbitAnglesInRangeAndTurnsThemWhileTheButtonIsHeld) {
  BuildCamera();
  EXPECT_EQ(Cam->CarConstruct, Core);
  EXPECT_EQ(Cam->ParamsKeeper, Keeper);
  // The turn wraps round the circle, 365 to 5 and -10 to 350, while the tilt is cut to 5 at the
  // least and 70 at the most. The last pair is in range already, must pass unchanged, and is where
  // the mouse figures below start from.
  for (const auto& [x, y, wrappedX, clampedY] :
       {std::tuple(365.f, 80.f, 5.f, 70.f), std::tuple(-10.f, 0.f, 350.f, 5.f),
        std::tuple(200.f, 30.f, 200.f, 30.f)}) {
    Cam->rotX = x;
    Cam->rotY = y;
    RunSteps(1);
    EXPECT_EQ(Cam->rotX, wrappedX);
    EXPECT_EQ(Cam->rotY, clampedY);
  }

  // A tenth of the pixels, four degrees each.
  Step({InputEvents::MouseMove{{400, 300}}});
  Step({InputEvents::MouseMove{{450, 300}}});
  EXPECT_EQ(Cam->rotX, 200);
  Step({InputEvents::MouseButtonChange{MouseButton::Secondary, true}});
  // With the button held, 50 pixels turn by 50 / 10 x 4 = 20 degrees, from 200 to 220, and 10 more
  // in y take 4 off the tilt, from 30 to 26.
  Step({InputEvents::MouseMove{{500, 310}}});
  EXPECT_EQ(Cam->rotX, 220);
  EXPECT_EQ(Cam->rotY, 26);
}

TEST_F(CamerasTest, OrbitsEachTargetAtItsDistanceAndZoomsTheBodyViewWithinItsLimits) {
  BuildCamera();
  struct Case {
    CamType Type;
    Ref<SceneObject> Target;
    float Distance;
  };
  const Case cases[] = {
      {CamType::BodyCam, Car, 3},
      {CamType::WheelFLCam, Wheel(WheelLocation::FL).HubDummy, 1},
      {CamType::WheelRRCam, Wheel(WheelLocation::RR).HubDummy, 1},
      {CamType::EngineCam, Keeper->Engine.EngineDummy, 1.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.Type));
    Cam->camtype = c.Type;
    // Three seconds let the camera settle. The expected angles are the same in each case, since a
    // change of view changes the target and the distance but not the orbit.
    RunSteps(150);
    EXPECT_EQ(Cam->target, c.Target);
    EXPECT_NEAR(DistanceTo(c.Target), c.Distance, 1e-3f);
    EXPECT_THAT(ToEuler(Camera().Rotation()), IsNear(Vec3(10, 210, 0), 0.05f));
    EXPECT_FALSE(Camera().Parent());
  }

  Cam->camtype = CamType::BodyCam;
  RunSteps(1);
  EXPECT_EQ(Cam->DistanceCam, 3);
  // The notches add up from pair to pair at 0.2 each, starting from 3: three back give 3.6, thirty
  // more would give 9.6 but stop at 4, one forward gives 3.8, and thirty stop at 3.
  for (const auto& [notches, distance] :
       {std::pair(-3.f, 3.6f), std::pair(-30.f, 4.f), std::pair(1.f, 3.8f), std::pair(30.f, 3.f)}) {
    SCOPED_TRACE(notches);
    Step({InputEvents::Wheel{notches}});
    EXPECT_FLOAT_EQ(Cam->DistanceCam, distance);
  }

  // Without a car the body view looks at the garage point.
  Core->Car = nullptr;
  RunSteps(1);
  EXPECT_EQ(Cam->target, Core->GaragePoint);
}

// The steps come 50 times a second and the frames 60, and the car is drawn between its steps:
// the camera must keep its place against the car as drawn, or the car judders on the screen.
TEST_F(CamerasTest, BetweenStepsTheCameraKeepsItsPlaceAgainstTheCarAsDrawn) {
  BuildCamera();
  Keeper->SetEnabled(false);
  Body->SetConstraints({.Position = glm::bvec3(true, true, false), .Rotation = glm::bvec3(true)});
  RunSteps(100);
  Body->SetVelocity({0, 0, 20});
  for (int frame = 0; frame < 30; ++frame) {
    // At 20 m/s the car covers 0.4 m in a step, so a camera placed by the last step instead of the
    // drawn car would miss by far more than the tolerance.
    Game->RunFrame(1.0 / 60);
    const Vec3 offset = Camera().Rotation() * Vec3(0, 0, -Cam->DistanceCam1);
    EXPECT_THAT(Camera().Position(), IsNear(Car->Position() + offset, 1e-3f)) << frame;
  }
}

TEST_F(CamerasTest, FollowsTheCarFartherTheFasterItGoesTurningTheShorterWay) {
  BuildCamera();
  Keeper->SetEnabled(false);
  // The keeper has to be off by now: while it runs it works Speed out from the body, which stands
  // still here.
  Keeper->Speed = 100;
  Body->SetConstraints(Constraints::All());
  Car->SetRotation(FromEuler({0, 300, 0}));
  Camera().SetParent(Car);
  Cam->camtype = CamType::Follow;
  Cam->target = Wheel(WheelLocation::FL).HubDummy;

  RunSteps(10);
  EXPECT_FALSE(Camera().Parent());
  EXPECT_EQ(Cam->target, Car);
  // 300 and -60 are the same heading. RotAngle falling below zero shows the turn of 60 degrees
  // being taken and not the one of 300.
  EXPECT_NEAR(Cam->WantedRot, 300, 1e-3f);
  EXPECT_LT(Cam->RotAngle, -10);
  EXPECT_GT(Cam->RotAngle, -60);
  // The distance follows the speed at once: 4 + 0.01 x 100 km/h.
  EXPECT_EQ(Cam->Dist1, 5);

  RunSteps(150);
  EXPECT_NEAR(Cam->RotAngle, -60, 0.01f);
  const Vec3 behind = Car->Position() + FromEuler({0, -60, 0}) * Vec3(0, 1.5f, -5);
  EXPECT_THAT(Camera().Position(), IsNear(behind, 0.01f));
  EXPECT_THAT(Camera().Forward(), IsNear(glm::normalize(Car->Position() - behind), 0.01f));
}

TEST_F(CamerasTest, SitsInTheDriversSeat) {
  BuildCamera();
  Cam->camtype = CamType::Driver;
  RunSteps(1);
  EXPECT_EQ(Camera().Parent(), Car);
  EXPECT_THAT(Camera().Position(), IsNear(Keeper->CameraDriverPosition->Position()));
  EXPECT_THAT(ToEuler(Camera().Rotation()),
              IsNear(ToEuler(Keeper->CameraDriverPosition->Rotation())));

  Cam->camtype = CamType::BodyCam;
  RunSteps(1);
  EXPECT_FALSE(Camera().Parent());
}

// The exact curve is 10 x (1 - (1 + wt) x exp(-wt)) with w = 2 / 0.3. The fifteenth step ends at
// 0.3 s, where wt is 2, so values[14] should be near 5.94.
TEST(SmoothApproachTest, ArrivesLikeACriticallyDampedSpringAndNeverOvershoots) {
  float velocity = 0;
  float value = 0;
  std::vector<float> values;
  for (int step = 0; step < 100; ++step) {
    value = SmoothApproach(value, 10, velocity, 0.3f, 0.02f);
    values.push_back(value);
  }
  EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));
  EXPECT_LE(values.back(), 10);
  // After one smoothing time it has come most of the way.
  EXPECT_NEAR(values[14], 10 * (1 - 3 * std::exp(-2.0f)), 0.3f);
  EXPECT_NEAR(values.back(), 10, 1e-2f);

  velocity = 5;
  EXPECT_EQ(SmoothApproach(3, 7, velocity, 0, 0.02f), 7);
  EXPECT_EQ(velocity, 0);
  // From 350 to 10 the shorter way is 20 degrees up, and the result is left at 370 and not wrapped
  // to 10.
  EXPECT_NEAR(SmoothApproachAngle(350, 10, velocity, 1e-4f, 0.02f), 370, 1e-3f);
}

}  // namespace
}  // namespace Kerbside::Dorvel
