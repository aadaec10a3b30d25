/*
 * Checks that the car's visible parts follow its physics: hubs, arms, absorbers, steering wheel,
 * brake disks, shafts and spinning parts. BuildWithParts adds these parts to the rig, and each
 * test then runs steps and compares transforms. Tests that write a wheel's travel or steering by
 * hand first disable a component, so that the written value is the one animated.
 */
#include "constructor/car_rig.h"

namespace Kerbside::Dorvel {
namespace {

// The rig with the moving parts of each corner, the beam axle and the drive shafts, as the garage
// places them.
class AnimatedPartsTest : public CarRigTest {
 protected:
  void BuildWithParts(const Settings& settings = {}) {
    Build(settings, [](SceneObject& car, ParametersKeeper& keeper) {
      for (aWheel& wheel : keeper.Wheels) {
        const std::string name = EnumName(wheel.wheelLocation);
        SceneObject& hub = *wheel.Hub;
        wheel.BrakeDisk = hub.AddChild("Brake disk " + name);
        SceneObject& absorber = hub.AddChild("Absorber " + name);
        // The uneven x and y matter to the absorber test, which expects them unchanged beside a
        // new z.
        absorber.SetLocalScale({2, 3, 1});
        wheel.Absorber = absorber;
        wheel.WCRotationHolder = car.AddChild("rotation holder " + name);
        SceneObject& arm = car.AddChild("arm dummy " + name);
        // A hub at y 0.34 gets its arm at 0.408. The two must not coincide, or Aims would have no
        // direction to normalise.
        arm.SetLocalPosition(hub.LocalPosition() * Vec3(0.3f, 1.2f, 1));
        wheel.ArmDummy = arm;
      }
      keeper.BeamAxleDummy = car.AddChild("beam axle dummy");
      keeper.BeamAxle = keeper.BeamAxleDummy->AddChild("Beam axle");
      // Set off from its dummy, so the axle's position changes as the dummy turns, and the rear
      // shaft has to aim at where it ends up.
      keeper.BeamAxle->SetLocalPosition({0.75f, 0, 0});
      for (Ref<SceneObject> engine::*dummy :
           {&engine::DriveshaftLDummy, &engine::DriveshaftRDummy, &engine::DriveshaftRWDDummy}) {
        keeper.Engine.*dummy = car.AddChild("drive shaft dummy");
        (keeper.Engine.*dummy)->SetLocalPosition({0, 0.3f, 0.2f});
      }
      SceneObject& column = car.AddChild("steering wheel dummy");
      // The tilt of 20 degrees lets the steering test see that turning about z leaves x alone.
      column.SetLocalRotation(FromEuler({20, 0, 0}));
      keeper.Body.SteeringWheelDummy = column;
    });
  }

  // Whether `pivot` points its Z at `at`.
  static bool Aims(const Ref<SceneObject>& pivot, const Ref<SceneObject>& at) {
    // Both directions have length 1, so their distance is nearly the angle in radians: the limit
    // allows about 0.06 degrees.
    return glm::distance(pivot->Forward(), glm::normalize(at->Position() - pivot->Position())) <
           1e-3f;
  }
};

TEST_F(AnimatedPartsTest, HubsFollowTheirWheelsOnlyOnceAWheelHasTouchedTheGround) {
  BuildWithParts({.Position = {0, 1, 0}});
  SceneObject& hub = *Wheel(WheelLocation::FL).Hub;
  RunSteps(5);
  // Falling, the wheels hang 20 cm below their mounts at 0.44, and the hubs stay put.
  EXPECT_FALSE(Keeper->WheelsTouchedGround);
  EXPECT_NEAR(Car->ToLocal(Wheels[0]->WorldPose().Position).y, 0.24f, 1e-3f);
  // A hub that already followed its wheel would be at 0.24 and miss this by 0.1.
  EXPECT_NEAR(hub.LocalPosition().y, 0.34f, 1e-5f);

  RunSteps(150);
  EXPECT_TRUE(Keeper->WheelsTouchedGround);
  // Held in the air, the car lets its wheels hang at 0.24 again. This time the hubs must go there
  // too, because the ground has been touched.
  Body->SetConstraints(Constraints::All());
  Car->SetPosition({0, 2, 0});
  RunSteps(2);
  for (const aWheel& wheel : Keeper->Wheels) {
    EXPECT_NEAR(wheel.Hub->LocalPosition().y, 0.24f, 1e-3f);
    // Only the height comes from the wheel; z stays that of the hub's dummy.
    EXPECT_NEAR(wheel.Hub->LocalPosition().z, wheel.HubDummy->LocalPosition().z, 1e-5f);
    EXPECT_TRUE(Aims(wheel.ArmDummy, wheel.Hub));
  }
}

TEST_F(AnimatedPartsTest, CompressesTheAbsorbersByTheirTravel) {
  BuildWithParts();
  Keeper->SetEnabled(false);
  // Suspension distance 0.2: 1 - 2 x (0.08 - travel + 0.02), between 0.8 and 1.2.
  for (const auto& [travel, scale] : {std::pair(0.05f, 0.9f), std::pair(0.1f, 1.0f),
                                      std::pair(0.2f, 1.2f), std::pair(-0.1f, 0.8f)}) {
    SCOPED_TRACE(travel);
    Wheel(WheelLocation::RL).Travel = travel;
    RunSteps(1);
    // Travel 0.05 gives 1 - 2 x 0.05 = 0.9, and 0.2 just reaches the upper bound. Travel -0.1
    // would give 0.6, which the lower bound lifts to 0.8.
    EXPECT_THAT(Wheel(WheelLocation::RL).Absorber->LocalScale(), IsNear(Vec3(2, 3, scale)));
  }
}

TEST_F(AnimatedPartsTest, SteersTheFrontHubsAndTurnsTheSteeringWheelFiveTimesAsFar) {
  BuildWithParts();
  // With the controller off, the steer angles written below stand.
  Controller->SetEnabled(false);
  Wheels[0]->SteerAngle = Wheels[1]->SteerAngle = 20;
  Wheels[2]->SteerAngle = 20;  // a rear wheel does not steer, whatever its collider says
  RunSteps(1);
  // 20 x 5 = 100 degrees about z, on top of the column's own tilt.
  EXPECT_THAT(ToEuler(Keeper->Body.SteeringWheelDummy->LocalRotation()), IsNear(Vec3(20, 0, 100)));
  EXPECT_THAT(ToEuler(Wheel(WheelLocation::FR).Hub->LocalRotation()), IsNear(Vec3(0, 20, 0)));
  EXPECT_THAT(ToEuler(Wheel(WheelLocation::RL).Hub->LocalRotation()), IsNear(Vec3(0)));

  Animation->SteeringWheelSpinning = Animation->HubTurningDueToSteering = false;
  Wheels[0]->SteerAngle = -10;
  RunSteps(1);
  // Following the new angle would put the wheel at -10 x 5 = -50; switched off, it keeps its last
  // turn.
  EXPECT_THAT(ToEuler(Keeper->Body.SteeringWheelDummy->LocalRotation()), IsNear(Vec3(20, 0, 100)));
}

TEST_F(AnimatedPartsTest, TurnsTheDisksAimsTheShaftsAndSpinsTheEngineWhileRacing) {
  BuildWithParts();
  SceneObject& pulley = Car->AddChild("Timing belt");
  CarPart& belt = pulley.Add<CarPart>();
  belt.rotationAxis = RotationAxis::Z;
  Animation->SpinningParts = {belt};

  Race();
  Hold(Key::W);
  RunSteps(100);
  const aWheel& rear = Wheel(WheelLocation::RL);
  // Shows that the wheel really turns, without which the disk checks below would prove little.
  EXPECT_GT(std::abs(rear.WheelCollider->Rpm()), 10);
  // The disk takes the wheel's turn of this step, through its holder.
  EXPECT_GT(std::abs(glm::dot(rear.WCRotation, rear.WheelCollider->WorldPose().Rotation)), 0.99f);
  // A quaternion and its negative are the same rotation, so the size of the dot product counts,
  // and 1 means equal. Below 0.999 the disk is over 5 degrees away from the car's rotation, so it
  // does not merely ride along.
  EXPECT_NEAR(std::abs(glm::dot(rear.BrakeDisk->Rotation(), rear.WCRotation)), 1, 1e-5f);
  EXPECT_LT(std::abs(glm::dot(rear.BrakeDisk->Rotation(), Car->Rotation())), 0.999f);

  const engine& motor = Keeper->Engine;
  EXPECT_TRUE(Aims(motor.DriveshaftLDummy, Wheel(WheelLocation::FL).BrakeDisk));
  EXPECT_TRUE(Aims(motor.DriveshaftRDummy, Wheel(WheelLocation::FR).BrakeDisk));
  EXPECT_TRUE(Aims(motor.DriveshaftRWDDummy, Keeper->BeamAxle));
  // The dummy stands on one rear hub and aims at the other, which lays the axle across both.
  EXPECT_THAT(Keeper->BeamAxleDummy->Position(), IsNear(Wheel(WheelLocation::RR).Hub->Position()));
  EXPECT_TRUE(Aims(Keeper->BeamAxleDummy, Wheel(WheelLocation::RL).Hub));

  const Vec3 before = ToEuler(pulley.LocalRotation());
  RunSteps(1);
  // The belt turns 100 degrees a step. Adding 360 covers the wrap of Euler angles: from 170 to -90
  // is -260, which becomes 100.
  EXPECT_NEAR(std::fmod(ToEuler(pulley.LocalRotation()).z - before.z + 360, 360), 100, 1e-2f);
  Keeper->Engine.IsEngineWorking = false;
  const Quat stopped = pulley.LocalRotation();
  RunSteps(2);
  // Compared exactly, since a stopped engine must not turn the part at all.
  EXPECT_EQ(pulley.LocalRotation(), stopped);
}

}  // namespace
}  // namespace Kerbside::Dorvel
