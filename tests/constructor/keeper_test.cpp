#include "constructor/car_rig.h"

namespace Kerbside::Dorvel {
namespace {

using KeeperTest = CarRigTest;

TEST_F(KeeperTest, MeasuresTheSpeedInKilometresAnHour) {
  Build({.IsOnGround = false});
  Body->SetVelocity({6, 0, 8});
  RunSteps(1);
  EXPECT_FLOAT_EQ(Keeper->Speed, 36);
}

TEST_F(KeeperTest, GivesACarWithoutABodyOneAtItsFirstStep) {
  ParametersKeeper& keeper = SceneObject::Create("bare").Add<ParametersKeeper>();
  keeper.Speed = 7;
  RunSteps(1);
  EXPECT_TRUE(keeper.Object().Find<RigidBody>());
  EXPECT_EQ(keeper.Speed, 7);
}

TEST_F(KeeperTest, RecordsTheLastWheelOfEachCornerAndTheDefaultPoses) {
  Build({}, [](SceneObject& car, ParametersKeeper& keeper) {
    SceneObject& arm = car.AddChild("arm dummy");
    arm.SetLocalRotation(FromEuler({0, 0, 30}));
    keeper.Wheels[0].ArmDummy = arm;
    keeper.Wheels[0].Hub->SetLocalRotation(FromEuler({0, 10, 0}));
    keeper.Wheels[1].Hub->SetLocalRotation(FromEuler({0, 20, 0}));
    keeper.Wheels[1].IsDefRotSet = true;  // recorded before, and kept
    keeper.Wheels[1].DefRot = {1, 2, 3};

    aWheel& later = keeper.Wheels.emplace_back(keeper.Wheels[0]);
    later.steering = false;
    later.Hub = nullptr;

    SceneObject& shaft = car.AddChild("shaft dummy");
    shaft.SetLocalRotation(FromEuler({0, 90, 0}));
    keeper.Engine.DriveshaftRDummy = shaft;
  });

  ASSERT_EQ(Keeper->WheelFL(), &Keeper->Wheels[4]);
  EXPECT_FALSE(Keeper->WheelFL()->steering);
  EXPECT_EQ(Keeper->WheelAt(Location::FrontLeft), Keeper->WheelFL());
  EXPECT_EQ(Keeper->WheelRR(), &Keeper->Wheels[3]);
  // The records are the keeper's own: what the checks put in them is seen by corner.
  Keeper->Wheels[4].motor = true;
  EXPECT_TRUE(Keeper->WheelFL()->motor);

  EXPECT_THAT(Keeper->Wheels[0].DefRot, IsNear(Vec3(0, 10, 0)));
  EXPECT_TRUE(Keeper->Wheels[0].IsDefRotSet);
  EXPECT_EQ(Keeper->Wheels[1].DefRot, Vec3(1, 2, 3));
  EXPECT_FALSE(Keeper->Wheels[4].IsDefRotSet);
  EXPECT_THAT(ToEuler(Keeper->Wheels[0].ArmDummyDefRot), IsNear(Vec3(0, 0, 30)));
  EXPECT_THAT(Keeper->Engine.DriveshaftRDummyDefRot, IsNear(Vec3(0, 90, 0)));
  EXPECT_EQ(Keeper->Engine.DriveshaftLDummyDefRot, Vec3(0));

  // A hub that the garage mounts later is recorded at the next step, as it was placed.
  SceneObject& mirrored = Car->AddChild("Hub FL");
  mirrored.SetLocalRotation(FromEuler({0, 180, 0}));
  Keeper->WheelFL()->Hub = mirrored;
  RunSteps(1);
  EXPECT_TRUE(Keeper->WheelFL()->IsDefRotSet);
  EXPECT_THAT(Keeper->WheelFL()->DefRot, IsNear(Vec3(0, 180, 0)));
}

TEST_F(KeeperTest, FollowsEachWheelAndItsTravelAlongTheHubsAxis) {
  Build({}, [](SceneObject&, ParametersKeeper& keeper) {
    keeper.Wheels[1].Hub->Find<CarPart>()->rotationAxis = RotationAxis::X;
    keeper.Wheels[2].Hub = nullptr;
  });
  aWheel& parked = Wheel(WheelLocation::RR);
  parked.WheelCollider = nullptr;
  parked.Travel = 0.3f;
  parked.Grounded = true;
  parked.WCPosition = {1, 2, 3};
  RunSteps(150);

  // At rest the spring holds the wheel halfway down its 20 cm.
  const aWheel& left = Wheel(WheelLocation::FL);
  EXPECT_TRUE(left.Grounded);
  EXPECT_NEAR(left.Travel, 0.1f, 0.003f);
  EXPECT_THAT(left.WCPosition, IsNear(Wheels[0]->WorldPose().Position));
  EXPECT_EQ(left.wheelhit.Point, Wheels[0]->GroundHit()->Point);
  // Across the wheel the ground is straight below, and the travel is the radius short.
  EXPECT_NEAR(Wheel(WheelLocation::FR).Travel, -0.34f, 0.003f);
  EXPECT_EQ(Wheel(WheelLocation::RL).Travel, 0);
  EXPECT_EQ(parked.Travel, 0.3f);
  EXPECT_TRUE(parked.Grounded);
  EXPECT_EQ(parked.WCPosition, Vec3(1, 2, 3));

  // Lifted, a wheel hangs at its full 20 cm below where it last touched, and no longer slips.
  Body->Object().SetPosition({0, 1, 0});
  Body->SetVelocity({});
  RunSteps(2);
  EXPECT_FALSE(left.Grounded);
  EXPECT_EQ(left.wheelhit.ForwardSlip, 0);
  EXPECT_GT(left.Travel, 0.9f);
}

}  // namespace
}  // namespace Kerbside::Dorvel
