/*
 * Plays the city yard through key and mouse events and fixed steps, then probes the city's layout
 * with rays and character fits. Begin restarts the game and rebuilds the yard, and the tests reach
 * the player, the car and the police through Yard. The chase tests place cars or hold keys and let
 * the simulation run, and one of them compares whole runs pose by pose. The layout tests go
 * through the addresses and over the ground in a grid.
 */
#include "content/city/city_plan.h"
#include "content/game_catalog.h"
#include "engine/physics/character.h"
#include "engine/scene/assembly.h"
#include "support/physics_fixture.h"
#include "support/scenes/city_yard.h"

namespace Kerbside {
namespace {

class CityTest : public PhysicsTest {
 protected:
  CityTest() {
    Options.Content.SettingsFiles = GameCatalog().SettingsFiles;
    Begin();
  }

  // Replaces Yard with a newly built one, so a reference taken from the old yard must not be used
  // after it.
  void Begin() {
    RestartIn("CityYard", [this] { Yard = CityYard::Build(); });
  }
  void Hold(Key key, bool isDown) { Game->Feed(InputEvents::KeyChange{key, isDown}); }
  void HoldFor(Key key, double seconds) {
    Hold(key, true);
    RunSeconds(seconds);
    Hold(key, false);
  }
  SceneObject& Player() const { return Yard->Player.Person->Object(); }
  SceneObject& OwnCar() const { return Yard->Own.Controller->Object(); }

  Ref<CityYard> Yard;
};

TEST_F(CityTest, ThePlayerWalksGetsInDrivesAndGetsOut) {
  const PlayerRig& rig = Yard->Player;
  RunFrame();
  EXPECT_EQ(Camera::Main(), rig.Eyes);
  const Vec3 start = Player().Position();
  PressMouse({600, 400});
  // The drag is 24 * 720 / 130, about 133 pixels to the right, and leaves the player facing the
  // way the car does.
  MoveMouse({600 + 24 * 720 / 130.0f, 400});
  ReleaseMouse();
  EXPECT_THAT(Player().Forward(), IsNear(OwnCar().Forward(), 0.01f));
  // Walking covers 3.5 units in 0.7 s, or 5 a second; the half second after it lets the player
  // come to rest.
  HoldFor(Key::W, 0.7);
  RunSeconds(0.5);
  EXPECT_THAT(Player().Position(), IsNear(start + OwnCar().Forward() * 3.5f, 0.2f));

  Strike(Key::F);
  EXPECT_EQ(Player().Parent(), Ref(OwnCar()));
  EXPECT_EQ(Camera::Main(), rig.CarCamera);
  EXPECT_FALSE(rig.Eyes->Object().IsActiveInScene());
  const Vec3 parked = OwnCar().Position();
  HoldFor(Key::W, 1.5);
  EXPECT_GT(glm::distance(OwnCar().Position(), parked), 7);
  EXPECT_THAT(Player().Position(), IsNear(OwnCar().Position()));
  // Brings the car to a stop, since the last check allows it to move no more than 0.05 after the
  // player gets out.
  HoldFor(Key::Space, 2.5);

  Strike(Key::F);
  const Vec3 left = OwnCar().Position();
  EXPECT_FALSE(Player().Parent());
  EXPECT_FALSE(Yard->Own.Controller->IsEngineRunning);
  EXPECT_EQ(Camera::Main(), rig.Eyes);
  // On foot again, the key that is held walks the player backwards and must leave the car where it
  // is.
  HoldFor(Key::S, 1);
  EXPECT_GT(glm::distance(Player().Position(), left), 4);
  EXPECT_THAT(OwnCar().Position(), IsNear(left, 0.05f));
}

TEST_F(CityTest, ThePoliceReachTheirTargetFromAcrossTheCity) {
  const std::pair<Address, Address> fromAndTo[] = {{{5, 5, Side::North}, {0, 0, Side::West}},
                                                   {{0, 5, Side::West}, {5, 0, Side::South}},
                                                   {{1, 3, Side::South}, {2, 5, Side::North}},
                                                   {{2, 0, Side::East}, {4, 4, Side::East}}};
  Yard->StartChase();
  for (const auto& [from, to] : fromAndTo) {
    const Pose target = CityPlan::ParkedAt(to);
    OwnCar().SetPose(target.Position, target.Rotation);
    const Pose start = CityPlan::ParkedAt(from);
    for (const auto& driver : Yard->Police) {
      // Lines the police up along the start's direction, 3 units apart for each step of Lane, so
      // that drivers in different lanes do not start inside one another.
      driver->Object().SetPose(start.Position + start.Rotation * Vec3(0, 0, 3 * driver->Pilot.Lane),
                               start.Rotation);
    }
    const auto hasArrived = [&](const Ref<ChaseDriver>& driver) {
      return glm::distance(driver->Object().Position(), target.Position) < 22;
    };
    // The drivers must be within 22 units at the same moment; one that arrives and leaves again
    // does not count.
    EXPECT_LT(RunUntil([&] { return std::ranges::all_of(Yard->Police, hasArrived); }), 45);
    RunSeconds(6);
  }
}

TEST_F(CityTest, TheSameInputGivesTheSameRunStepByStep) {
  const auto run = [this](int steeringStep) {
    Begin();
    Strike(Key::F);
    Yard->StartChase();
    Hold(Key::W, true);
    std::vector<Pose> poses;
    // Into the buildings, where the police pile up behind.
    for (int step = 0; step < 1200; ++step) {
      // In each 200 steps a key goes down at steeringStep and up at step 90, first A, then D. With
      // 60, A is held from step 60 to 90 and D from 260 to 290, while W stays down throughout.
      if (step % 200 == steeringStep || step % 200 == 90)
        Hold(step % 400 < 200 ? Key::A : Key::D, step % 200 != 90);
      RunSteps(1);
      poses.push_back({OwnCar().Position(), OwnCar().Rotation()});
      for (const auto& driver : Yard->Police)
        poses.push_back({driver->Object().Position(), driver->Object().Rotation()});
    }
    return poses;
  };
  const std::vector<Pose> first = run(60);
  // Steering one step later must change the poses; otherwise the equality below would prove
  // little.
  EXPECT_FALSE(run(61) == first);
  const std::vector<Pose> again = run(60);
  // The poses are compared exactly, with no tolerance. On failure the index of the first
  // difference is printed, which points to the step where the runs parted.
  EXPECT_EQ(std::ranges::mismatch(first, again).in1 - first.begin(), std::ssize(first));
}

TEST_F(CityTest, EveryAddressHasRoomForACarAndForSomeoneBesideIt) {
  // The player's car would otherwise take up room at its own address.
  OwnCar().SetActive(false);
  for (int square = 0; square < CityPlan::Squares * CityPlan::Squares; ++square) {
    for (const Side side : AllSides) {
      // Counts along a row first: with six squares to a side, square 8 would be {2, 1}.
      const Address address{square % CityPlan::Squares, square / CityPlan::Squares, side};
      if (!CityPlan::Exists(address)) continue;
      const Pose car = CityPlan::ParkedAt(address);
      SCOPED_TRACE(Format("square {0}, side {1}", square, static_cast<int>(side)));
      for (const float along : {-6.0f, -3.0f, 0.0f, 3.0f, 6.0f}) {
        EXPECT_TRUE(Character::FitsAt(car.Position + car.Rotation * Vec3(0, 0, along)));
      }
      const Vec3 person = PlayerRig::Beside(car).Position;
      EXPECT_TRUE(Character::FitsAt(person));
      // Starts one unit above the feet and reaches one below, so ground that is a little too high
      // or too low is still found and measured.
      const auto ground = Physics::CastRay({person + Axis::Up, -Axis::Up}, 2);
      EXPECT_NEAR(ground.value().Point.y, person.y, 1e-3);
    }
  }
}

TEST_F(CityTest, ThereIsGroundEverywhereAndNoWayOut) {
  // Stops 0.1 short of the pavement's outer edge, so that no ray falls exactly on it.
  const Rect outline = CityPlan::Outline().Grown(CityPlan::PavementWidth - 0.1f);
  for (float x = outline.Min.x; x < outline.Max.x; x += 3.7f) {
    for (float z = outline.Min.y - 13; z < outline.Max.y; z += 3.7f) {
      // Starting at 0.2 and reaching 0.3 down, the ray finds ground only between heights 0.2 and
      // -0.1.
      ASSERT_TRUE(Physics::CastRay({{x, 0.2f, z}, -Axis::Up}, 0.3f)) << x << ' ' << z;
    }
  }
  for (float bearing = 0; bearing < 360; bearing += 0.5f) {
    // Looks out level from a height of 70, so what closes the city in must reach that high. The
    // rays are half a degree apart, which leaves about 3.5 units between neighbours at the full
    // 400.
    const Ray out{{0, 70, 0}, FromEuler({0, bearing, 0}) * Axis::Forward};
    ASSERT_TRUE(Physics::CastRay(out, 400)) << bearing;
  }
}

}  // namespace
}  // namespace Kerbside
