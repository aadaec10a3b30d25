/*
 * Puts cars built by the game's own BuildCar on flat ground and drives them with fixed inputs,
 * step by step. The fixture keeps one car, Own, which Begin replaces together with the world;
 * Drive, SpeedUpTo and WidestSlideIn act on it, and Kmh, Heading and Slide measure it. Further
 * tests add what works with a car: the chase camera, an occupant who gets in and out, and a police
 * car whose ChaseDriver follows a road towards Own. The limits are ranges of handling, so a change
 * to a car's tuning can fail a test without anything being broken in the code.
 */
#include "content/cars/car_builder.h"
#include "content/game_catalog.h"
#include "engine/physics/character.h"
#include "engine/render/camera.h"
#include "engine/scene/assembly.h"
#include "packages/vehicle/car_appearance.h"
#include "packages/vehicle/car_sounds.h"
#include "packages/vehicle/chase_driver.h"
#include "support/physics_fixture.h"

namespace Kerbside {
namespace {

// The game's own cars on an empty plain.
class VehicleTest : public PhysicsTest {
 protected:
  VehicleTest() {
    // The settings have to be in Options before Begin, which restarts the game and builds a car in
    // it.
    Options.Content.SettingsFiles = GameCatalog().SettingsFiles;
    Begin(CarModel::Coupe);
  }

  static Car AddCar(CarModel model, Pose pose) {
    Car car;
    Assemble([&] {
      SceneObject& root = SceneObject::Create("car");
      // The root is placed before BuildCar adds to it, so the car is built where it is to stand.
      root.SetPose(pose.Position, pose.Rotation);
      car = BuildCar(root, {model});
    });
    car.Controller->IsEngineRunning = true;
    return car;
  }

  // Starts afresh with one car, dropped from 0.2 m. References taken from the former Own, such as
  // its body, must not be used after this.
  void Begin(CarModel model) {
    Restart();
    AddGround();
    Own = AddCar(model, {{0, 0.2f, 0}});
  }

  // The controls stay as set when this returns, which callers use to keep a pedal down during a
  // following RunUntil. Rounding to the nearest step keeps a quotient that falls just under a
  // whole number from losing a step.
  void Drive(DriveInput input, double seconds) {
    Own.Controller->Controls = input;
    RunSteps(static_cast<int>(std::lround(seconds / Clock::PhysicsStep)));
  }
  // Goes straight ahead at full throttle and leaves the throttle down.
  void SpeedUpTo(float kmh) {
    Own.Controller->Controls = {.Throttle = 1};
    RunUntil([&] { return Kmh() >= kmh; });
  }

  SceneObject& Body() const { return Own.Controller->Object(); }
  // Negative while reversing.
  float Kmh() const { return Own.Controller->Speed() * 3.6f; }
  float Heading() const { return std::remainder(ToEuler(Body().Rotation()).y, 360.0f); }
  // Degrees between where it points and where it goes.
  float Slide() const {
    // The velocity is turned into the car's own axes, z forward and x to the side. Straight ahead
    // gives 0 degrees, equal parts ahead and sideways 45, and straight back 180.
    const Vec3 way = glm::conjugate(Body().Rotation()) * Own.Controller->Body().Velocity();
    return glm::degrees(std::abs(std::atan2(way.x, way.z)));
  }
  float WidestSlideIn(DriveInput input, double seconds) {
    float widest = 0;
    for (double time = 0; time < seconds; time += Clock::PhysicsStep) {
      Drive(input, Clock::PhysicsStep);
      // Near a standstill the direction of travel means little and the angle can jump, so slower
      // steps are left out. If the car stays below 15 km/h throughout, the result is 0.
      if (std::abs(Kmh()) > 15) widest = std::max(widest, Slide());
      // Checked at each step, so callers test for tipping too: 0.97 allows a lean of about 14
      // degrees.
      EXPECT_GT(Body().Up().y, 0.97f);
    }
    return widest;
  }

  Car Own;
};

TEST_F(VehicleTest, SettlesAcceleratesBrakesReversesTurnsAndSlides) {
  const CarAppearance& looks = *Body().Find<CarAppearance>();
  Drive({}, 3);
  EXPECT_THAT(Body().Position(), IsNear(Vec3(0), 0.01f));
  // Exactly zero: the car must come to rest, not creep or tremble on its springs.
  EXPECT_EQ(Own.Controller->Body().Velocity(), Vec3(0));

  Own.Controller->Controls = {.Throttle = 1};
  const float toHundred = RunUntil([&] { return Kmh() >= 100; });
  const float toTopPace = toHundred + RunUntil([&] { return Kmh() >= 120; });
  EXPECT_LT(toHundred, 5.5);
  EXPECT_LT(toTopPace, 9);
  Drive({.Throttle = 1}, 8);
  EXPECT_NEAR(Kmh(), 127, 3);
  EXPECT_NEAR(Body().Position().x, 0, 0.2);

  const float brakedAt = Body().Position().z;
  Drive({.Brake = 1}, 0.1);
  EXPECT_TRUE(looks.BrakeLights->IsEnabled());
  // The brake from the Drive above is still held. Stopping from about 35 m/s within 55 m takes
  // some 11 m/s² on average.
  RunUntil([&] { return Kmh() <= 0; });
  const float stoppedIn = Body().Position().z - brakedAt;
  EXPECT_LT(stoppedIn, 55);
  EXPECT_NEAR(Heading(), 0, 1);

  // A brake held past the standstill drives the car backwards, and the lights change over with it.
  Drive({.Brake = 1}, 4);
  EXPECT_NEAR(Kmh(), -35, 2);
  EXPECT_TRUE(looks.ReverseLights->IsEnabled());
  EXPECT_FALSE(looks.BrakeLights->IsEnabled());
  Drive({.Brake = 1, .Steer = 1}, 0.5);
  // With the wheels turned right, a car going backwards swings its nose to the left, so the
  // heading falls.
  EXPECT_LT(Heading(), -10);

  SpeedUpTo(50);
  Drive({.Throttle = 0.4f, .Steer = 1}, 1);
  // Speed over yaw rate is the radius of the turn: 50 km/h is 13.9 m/s, and at 0.63 radians a
  // second that makes 22 m.
  const float radius = Own.Controller->Speed() / Own.Controller->Body().AngularVelocity().y;
  EXPECT_NEAR(radius, 22, 3);
  EXPECT_LT(Slide(), 8);

  Drive({.Throttle = 1}, 1);
  const float slide = WidestSlideIn({.Steer = -1, .HandBrake = true}, 0.9);
  EXPECT_GT(slide, 25);
  EXPECT_GT(Own.Controller->Skid(), 0.9);
  // Once the hand brake is off and the wheel straight, the car must catch itself: the slide may
  // still grow for a moment but not into a spin, and is gone after 1.5 s.
  EXPECT_LT(WidestSlideIn({.Throttle = 1}, 1.5), 70);
  EXPECT_LT(Slide(), 2);
}

TEST_F(VehicleTest, NoModelSpinsOrTipsWhateverIsDoneWithPedalsAndWheel) {
  // Counts on the models being numbered from 0 without gaps and Police being the last; one added
  // behind it would not be driven here.
  for (int model = 0; model <= static_cast<int>(CarModel::Police); ++model) {
    SCOPED_TRACE(EnumName(static_cast<CarModel>(model)));
    Begin(static_cast<CarModel>(model));
    EXPECT_LT(WidestSlideIn({.Throttle = 1, .Steer = 1}, 5), 25);
    SpeedUpTo(100);
    // Throwing the wheel from side to side adds each swing to the one before, which is harder on a
    // car than one long turn.
    for (const float steer : {1.0f, -1.0f, 1.0f, -1.0f}) {
      EXPECT_LT(WidestSlideIn({.Throttle = 1, .Steer = steer}, 0.8), 15);
    }
    EXPECT_LT(WidestSlideIn({.Brake = 1, .Steer = 1}, 1.5), 25);
  }
}

TEST_F(VehicleTest, StopsAtAThinWallOrAPostAtTopSpeedAndStaysDown) {
  // A fast car can pass a thin shape between two steps, or ride up it. The wall tests the whole
  // front, the post a narrow part of it.
  for (const ColliderShape& shape :
       {ColliderShape(BoxShape{{}, {30, 8, 0.2f}}), ColliderShape(CapsuleShape{{}, 0.12f, 8})}) {
    // Each meets it at another point of a step.
    for (const float place : {400.0f, 400.25f, 400.5f}) {
      Begin(CarModel::Sports);
      AddShape("wall", {0, 0, place}, shape, ColliderKind::Static);
      Own.Controller->Controls = {.Throttle = 1};
      // steepest holds the smallest upward part of the car's up axis: 1 is level, and 0.96 is a
      // lean of about 16 degrees.
      float highest = 0, steepest = 1;
      RunUntil([&] { return Body().Position().z > 390; });
      for (int step = 0; step < 100; ++step) {
        RunSteps(1);
        highest = std::max(highest, Body().Position().y);
        steepest = std::min(steepest, Body().Up().y);
      }
      EXPECT_LT(Body().Position().z, place - 1) << shape.index();
      EXPECT_LT(highest, 0.4);
      EXPECT_GT(steepest, 0.96);
    }
  }
}

TEST_F(VehicleTest, GetsOffItsRoofItsSideAndItsBellyAndOffAWallThatItLeansOn) {
  // The level pass must come last, since the block put under the belly for it stays in the world.
  for (const float roll : {180.0f, 90.0f, 0.0f}) {
    if (roll == 0) AddWall({}, {0.8f, 2, 0.8f});
    Body().SetPose({0, 1.5f, 0}, FromEuler({0, 40, roll}));
    Drive({}, 4);
    EXPECT_GT(Body().Up().y, 0.99) << roll;
    EXPECT_EQ(Own.Controller->WheelsOnGround(), 4) << roll;
  }
  // Two wheels down and the roof against a wall.
  Begin(CarModel::Coupe);
  AddWall({1, 2, 0}, {0.4f, 4, 8});
  Body().SetPose({0, 1.2f, 0}, FromEuler({0, 0, 70}));
  Drive({}, 1);
  const float leaning = Body().Up().y;
  Drive({}, 3);
  // Makes sure that the case is the one meant: below 0.75 the car still leans by more than 41
  // degrees after a second.
  EXPECT_LT(leaning, 0.75f) << "it did not lean";
  EXPECT_GT(Body().Up().y, 0.99);
}

TEST_F(VehicleTest, EachSwitchTakesTheCarOutOfTheDriversHands) {
  // Looks the sound up at each call, because Begin replaces the car.
  const auto isHeard = [&] { return Body().Find<CarSounds>()->Engine->IsPlaying(); };
  const std::pair<std::function<void(VehicleController&)>, bool> switchesAndSound[] = {
      {[](VehicleController& car) { car.CanControl = false; }, true},
      {[](VehicleController& car) { car.IsEngineRunning = false; }, false},
      {[](VehicleController& car) {
         car.Audio = AudioMode::Off;
         car.SetEnabled(false);
       },
       false}};
  for (const auto& [turnOff, staysHeard] : switchesAndSound) {
    Begin(CarModel::Police);
    SpeedUpTo(60);
    EXPECT_TRUE(isHeard());
    turnOff(*Own.Controller);
    Drive({.Throttle = 1}, 3);
    EXPECT_NEAR(Kmh(), 0, 0.1);
    EXPECT_EQ(isHeard(), staysHeard);
  }
}

TEST_F(VehicleTest, TheCameraKeepsBehindLevelAndOutOfWalls) {
  SceneObject& eye = SceneObject::Create("camera");
  eye.Add<Camera>();
  eye.Add<ChaseCamera>().Follow(Own.Controller);
  // Read before any step has run, so Follow must put the camera in its place at once. The car is
  // at z = 0, which makes the camera's -z its distance.
  const float distance = -eye.Position().z;
  EXPECT_NEAR(distance, 6, 0.5);

  // The wall's near face is at z = -9. With the car backed beyond -6, the usual distance of about
  // 6 m would put the camera inside it.
  AddWall({0, 0, -14}, {60, 40, 10});
  Drive({.Brake = 0.5f}, 4);
  EXPECT_LT(Body().Position().z, -6);
  EXPECT_GT(eye.Position().z, -8.7f);

  Drive({.Throttle = 1}, 3);
  Drive({.Throttle = 1, .Steer = 1}, 2);
  EXPECT_NEAR(eye.Right().y, 0, 1e-4);
  EXPECT_NEAR(eye.ToLocal(Body().Position()).x, 0, 0.01);
  EXPECT_NEAR(eye.ToLocal(Body().Position()).z, distance + 0.5, 0.7);
}

TEST_F(VehicleTest, ThePlayerGetsOutWhereThereIsRoom) {
  SceneObject& player = SceneObject::Create("player");
  player.Add<Character>();
  Occupant& person = player.Add<Occupant>();
  // Gets in, gets out, lets the player settle and gives the place in the car's own axes. The walls
  // added between calls stay, so each closes one more way out: left, right, behind, the roof.
  const auto exitPlace = [&] {
    person.Enter(*Own.Cabin);
    RunSeconds(1);
    person.Exit();
    RunSeconds(1);
    return Body().ToLocal(player.Position());
  };
  EXPECT_THAT(exitPlace(), IsNear(Vec3(-1.72f, 0, 0), 0.05f));
  AddWall({-1.1f, 0, 0}, {0.05f, 4, 12});  // there is room, but behind it
  EXPECT_THAT(exitPlace(), IsNear(Vec3(1.72f, 0, 0), 0.05f));
  // The wall takes up x from 1.9 to 2.5, too close to the spot at 1.72 for a person to stand
  // there.
  AddWall({2.2f, 0, 0}, {0.6f, 4, 12});
  EXPECT_LT(exitPlace().z, -2.6);
  for (const float z : {-2.6f, 2.6f}) AddWall({0, 0, z}, {4, 4, 0.3f});
  EXPECT_THAT(exitPlace(), IsNear(Vec3(0, 1.35f, 0), 0.1f));
  AddWall({0, 2.3f, 0}, {4, 0.2f, 6});  // and a ceiling, low over the roof
  // With no place left, the player ends up at the car's own origin.
  EXPECT_THAT(exitPlace(), IsNear(Vec3(0), 0.1f));
}

TEST_F(VehicleTest, AChaserBacksOutOfACornerAndPullsUpShort) {
  const Car police = AddCar(CarModel::Police, {{0, 0, -150}, FromEuler({0, 90, 0})});
  // The police car faces +x with one wall ahead and one close on its left, while the road lies
  // behind it at x = -6. It cannot get there without reversing.
  AddWall({3, 0, -150}, {1, 4, 20});
  AddWall({2, 0, -148.5f}, {2, 4, 0.5f});
  const auto road = std::make_shared<RoadNetwork>(std::vector<Vec2>{{-6, -200}, {-6, 100}},
                                                  std::vector<RoadNetwork::Road>{{0, 1}});
  police.Controller->Object().Add<ChaseDriver>(road).Target = Own.Controller;
  float longestStep = 0;
  for (int step = 0; step < 1250; ++step) {
    const Vec3 before = police.Controller->Object().Position();
    RunSteps(1);
    longestStep =
        std::max(longestStep, glm::distance(before, police.Controller->Object().Position()));
  }
  // Being lifted out shows as a leap. A metre in one step is far more than driving covers, so a
  // short longest step means it drove out by itself.
  EXPECT_LT(longestStep, 1) << "it had to be lifted out";
  EXPECT_NEAR(glm::distance(police.Controller->Object().Position(), Body().Position()), 6.5, 1.2);
  EXPECT_NEAR(police.Controller->Speed(), 0, 0.1);
  EXPECT_THAT(Body().Position(), IsNear(Vec3(0), 0.05f));
}

TEST_F(VehicleTest, AChaserBoxedInOnTheRoadIsLiftedOutFurtherAlong) {
  const Vec3 box{0, 0, -240};
  const Car police = AddCar(CarModel::Police, {box, FromEuler({0, 90, 0})});
  for (const float x : {-3.5f, 3.5f}) AddWall(box + Vec3(x, 0, 0), {0.5f, 3, 8});
  for (const float z : {-3.5f, 3.5f}) AddWall(box + Vec3(0, 0, z), {7, 3, 0.5f});
  const auto road = std::make_shared<RoadNetwork>(std::vector<Vec2>{{0, -400}, {0, 100}},
                                                  std::vector<RoadNetwork::Road>{{0, 1}});
  police.Controller->Object().Add<ChaseDriver>(road).Target = Own.Controller;
  RunSeconds(20);
  const Vec3 place = police.Controller->Object().Position();
  // The wall towards the target is 3.5 m from the middle, so 8 m further on is well clear of it.
  EXPECT_GT(place.z, box.z + 8) << "still in the box";
  EXPECT_NEAR(place.x, 0, 2);
}

TEST_F(VehicleTest, AChaserShovesACarThatIsDrivenOffButNotOneThatRolls) {
  SpeedUpTo(60);
  const Car police =
      AddCar(CarModel::Police, {Body().Position() - Body().Forward() * 7.0f, Body().Rotation()});
  // Starts 7 m behind at the same speed, so that the test is about closing the gap and not about
  // catching up from a standstill.
  police.Controller->Body().SetVelocity(Own.Controller->Body().Velocity());
  const auto road = std::make_shared<RoadNetwork>(std::vector<Vec2>{{0, -100}, {0, 3000}},
                                                  std::vector<RoadNetwork::Road>{{0, 1}});
  police.Controller->Object().Add<ChaseDriver>(road).Target = Own.Controller;

  const auto gap = [&] {
    return glm::distance(police.Controller->Object().Position(), Body().Position());
  };
  float closest = gap();
  Own.Controller->Controls = {.Throttle = 0.4f};
  for (int step = 0; step < 300; ++step) {
    RunSteps(1);
    closest = std::min(closest, gap());
  }
  EXPECT_LT(closest, 5) << "it never caught up";

  Own.Controller->Controls = {};
  float fastest = 0;
  // Takes a step of its own in the condition to compare the speed right before and after it. A
  // rolling car only slows, so a gain would come from a push.
  const float seconds = RunUntil([&] {
    const float before = Kmh();
    RunSteps(1);
    fastest = std::max(fastest, Kmh() - before);
    return std::abs(Kmh()) < 1;
  });
  EXPECT_LT(fastest, 0.1f) << "km/h gained in a step: it was pushed on";
  EXPECT_LT(seconds, 25);
}

// Keys are all or nothing. Full steering turns tightly at walking pace; at speed it asks less of
// the tyres and comes in less suddenly, so that a key held a moment too long does not swing the car
// round.
TEST_F(VehicleTest, SteersTightlyAtWalkingPaceAndGentlyAtSpeed) {
  for (const CarModel model : {CarModel::Hatchback, CarModel::Coupe, CarModel::Van}) {
    SCOPED_TRACE(EnumName(model));
    Begin(model);
    for (int step = 0; step < 400; ++step) {
      // Holds the car between 10 and 11 km/h with the wheel hard left: some throttle below, some
      // brake above, neither in between.
      Drive({.Throttle = Kmh() < 10 ? 0.3f : 0, .Brake = Kmh() > 11 ? 0.2f : 0, .Steer = -1},
            Clock::PhysicsStep);
    }
    const float radius = Own.Controller->Speed() / Own.Controller->Body().AngularVelocity().y;
    // Turning left makes the yaw rate negative, and the radius with it, hence the absolute value.
    // At 10 km/h, 5 m means about 32 degrees a second.
    EXPECT_LT(std::abs(radius), 5);

    Begin(model);
    SpeedUpTo(60);
    const float heading = Heading();
    Drive({.Throttle = 0.3f, .Steer = -1}, 1);
    // Left lowers the heading, so the old one less the new one is the turn. 26 degrees in a second
    // at 60 km/h is a mean radius of some 37 m.
    EXPECT_NEAR(heading - Heading(), 26, 5);  // degrees
  }
}

}  // namespace
}  // namespace Kerbside
