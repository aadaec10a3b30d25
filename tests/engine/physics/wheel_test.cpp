/*
 * Puts a car body on four wheel colliders and checks its suspension, drive, brakes, steering and
 * tolerance of bad settings. Tests call AddCar first, which fills Body and Wheels; then they
 * change wheel fields, mostly through Set, let time pass and compare the result with figures
 * worked out by hand. Those figures assume a wheel radius of 0.34 and a suspension travel of 0.2.
 * Forward is the car's own z axis, so rolling backwards gives a negative speed.
 */
#include "support/physics_fixture.h"

namespace Kerbside {
namespace {

// A bare rear-drive car with no driving aids. The front wheels come first, left before right.
class WheelTest : public PhysicsTest {
 protected:
  void AddCar(float slope = 0) {
    AddGround(slope);
    SceneObject& car = AddShape("car", {}, BoxShape{{0, 0.7f, 0}, {1.7f, 0.8f, 4.2f}});
    // The offset is turned along with the car, so it starts 0.05 above the ground whatever the
    // slope, facing uphill.
    car.SetPose(FromEuler({-slope, 0, 0}) * Vec3(7, 0.05f, 3), FromEuler({-slope, 0, 0}));
    Body = car.Add<RigidBody>(1200);
    Body->CentreOfMass = {0, 0.45f, 0.2f};
    // A test may call AddCar again after Restart, and the references to the previous car's wheels
    // must not stay in front of the new ones.
    Wheels.clear();
    for (const Vec2& place :
         {Vec2(-0.75f, 1.3f), Vec2(0.75f, 1.3f), Vec2(-0.75f, -1.3f), Vec2(0.75f, -1.3f)}) {
      SceneObject& mount = car.AddChild("wheel");
      // The mount is at the radius of 0.34 plus the 0.1 the spring extends at a target of 0.5, so
      // the settled car has its origin at ground level.
      mount.SetLocalPosition(AtHeight(place, 0.44f));
      WheelCollider& wheel = mount.Add<WheelCollider>();
      wheel.Steps = {50, 50, 50};
      // The rear tyres hold better sideways than the front ones, which keeps the tail from
      // swinging out in a bend.
      wheel.SidewaysFriction.Stiffness = place.y < 0 ? 1.15f : 1;
      Wheels.push_back(wheel);
    }
  }

  void Set(float WheelCollider::*field, float front, float rear) {
    for (size_t i = 0; i < 4; ++i) (*Wheels[i]).*field = i < 2 ? front : rear;
  }
  float Speed() const { return glm::dot(Body->Velocity(), Body->Object().Forward()); }
  // The speed at which the tyre's surface moves, for comparison with Speed(): they agree while the
  // wheel rolls and part when it spins or locks. 100 rpm is about 3.56 m/s.
  float TreadSpeed(size_t wheel) const {
    return Wheels[wheel]->Rpm() / 60 * glm::two_pi<float>() * 0.34f;
  }
  // The wheel must be touching the ground, since value() throws on an empty hit.
  WheelHit Hit(size_t wheel) const { return Wheels[wheel]->GroundHit().value(); }

  Ref<RigidBody> Body;
  std::vector<Ref<WheelCollider>> Wheels;
};

TEST_F(WheelTest, SettlesLevelAtTheSpringsTargetWhateverItWeighs) {
  AddCar();
  for (const auto& [mass, target] :
       {std::pair(1200.f, 0.5f), std::pair(3000.f, 0.5f), std::pair(40.f, 0.25f)}) {
    Body->SetMass(mass);
    for (const auto& wheel : Wheels) wheel->Suspension.TargetPosition = target;
    RunSeconds(4);
    EXPECT_EQ(Body->Velocity(), Vec3(0)) << mass;
    for (const auto& wheel : Wheels) {
      // How far the wheel hangs below its mount: the depth of the contact point less the radius. A
      // target of 0.5 gives 0.2 * 0.5 = 0.1 and 0.25 gives 0.15, with no share for the mass.
      const float drop =
          -wheel->Object().ToLocal(wheel->GroundHit().value().Point).y - wheel->Radius;
      EXPECT_NEAR(drop, 0.2f * (1 - target), 0.003) << mass;
      EXPECT_NEAR(wheel->WorldPose().Position.y, wheel->Radius, 0.003);
    }
  }
}

TEST_F(WheelTest, RollsSpinsAndLocksWithTrueRevolutionsAndSlips) {
  AddCar();
  RunSeconds(1);
  Set(&WheelCollider::MotorTorque, 0, 400);
  RunSeconds(5);
  // Two rear wheels with 400 each push with 800 / 0.34 N, which gives about 1.9 m/s² and 9.5 m/s
  // after five seconds. The divisor is slightly above the body's 1200.
  EXPECT_NEAR(Speed(), 5 * 800 / 0.34 / 1240, 0.4);
  EXPECT_NEAR(TreadSpeed(0), Speed(), 0.1);
  EXPECT_NEAR(Hit(2).ForwardSlip, 0.1, 0.05);
  EXPECT_NEAR(Body->Object().Position().x, 7, 0.01);

  Set(&WheelCollider::MotorTorque, 0, 2500);
  RunSeconds(0.3);
  // With this much torque the tyres lose their grip, so the wheels race ahead of the car.
  EXPECT_GT(TreadSpeed(2), 3 * Speed());
  EXPECT_GT(Hit(2).ForwardSlip, 1);

  Set(&WheelCollider::MotorTorque, 0, 0);
  Set(&WheelCollider::BrakeTorque, 5000, 5000);
  RunSeconds(0.3);
  // The wheels stand completely still while the car slides on, hence the negative slip. Later the
  // car has to come to an exact stop, without a trace of creeping.
  EXPECT_EQ(Wheels[0]->Rpm(), 0);
  EXPECT_GT(Speed(), 5);
  EXPECT_LT(Hit(0).ForwardSlip, -0.5);
  RunSeconds(4);
  EXPECT_EQ(Body->Velocity(), Vec3(0));

  Set(&WheelCollider::BrakeTorque, 0, 0);
  Set(&WheelCollider::MotorTorque, 0, -300);
  RunSeconds(2);
  EXPECT_LT(Wheels[2]->Rpm(), -60);
}

TEST_F(WheelTest, SteersToTheRightAndLosesItsTailWithLessStiffness) {
  for (const float stiffness : {1.15f, 0.4f}) {
    Restart();
    AddCar();
    Wheels[2]->SidewaysFriction.Stiffness = Wheels[3]->SidewaysFriction.Stiffness = stiffness;
    Body->SetVelocity({0, 0, 15});
    RunSeconds(0.5);
    Set(&WheelCollider::SteerAngle, 6, 0);
    RunSeconds(1.5);
    EXPECT_GT(Body->Object().Position().x, 9);
    // Both sides are conditions, so the stiff tyres must stay below this slip and the weak ones
    // must exceed it.
    EXPECT_EQ(Hit(2).SidewaysSlip < -0.4f, stiffness < 1) << Hit(2).SidewaysSlip;
    // Rolling turns the wheel about its axle, so comparing the axle's direction alone leaves out
    // the roll and shows the steering.
    EXPECT_THAT(Wheels[0]->WorldPose().Rotation * Axis::Right,
                IsNear(Body->Object().Rotation() * FromEuler({0, 6, 0}) * Axis::Right));
  }
}

TEST_F(WheelTest, StandsStillOnASlopeUntilTheBrakeIsLetGo) {
  AddCar(10);
  Set(&WheelCollider::BrakeTorque, 1500, 1500);
  RunSeconds(4);
  const Vec3 parked = Body->Object().Position();
  RunSeconds(60);
  // A minute is long enough to reveal a slow creep that a short check would miss.
  EXPECT_THAT(Body->Object().Position(), IsNear(parked, 0.005f));
  Set(&WheelCollider::BrakeTorque, 0, 0);
  RunSeconds(2);
  // Gravity along the slope is 9.81 * sin(10°) = 1.70 m/s², or about 3.4 m/s after two seconds.
  // The turning wheels take a little of that, which leaves 3.3, backwards.
  EXPECT_NEAR(Speed(), -3.3, 0.2);
}

TEST_F(WheelTest, HangsFreeInTheAirAndShrugsOffNonsense) {
  AddCar();
  Body->Object().SetPosition({0, 5, 0});
  Set(&WheelCollider::MotorTorque, 0, 100);
  // The car falls only about 1.2 of its 5 in this time, so the wheels are still in the air,
  // spinning freely and hanging at their full travel of 0.2.
  RunSeconds(0.5);
  EXPECT_FALSE(Wheels[2]->GroundHit());
  EXPECT_GT(Wheels[2]->Rpm(), 300);
  EXPECT_NEAR(Wheels[0]->Object().ToLocal(Wheels[0]->WorldPose().Position).y, -0.2, 1e-3);
  RunSeconds(2);

  for (const float bad : {std::nanf(""), INFINITY, -1e30f, 1e30f, 0.0f}) {
    WheelCollider& wheel = *Wheels[1];
    for (float* field :
         {&wheel.MotorTorque, &wheel.BrakeTorque, &wheel.SteerAngle, &wheel.Suspension.Spring,
          &wheel.Suspension.Damper, &wheel.SuspensionDistance, &wheel.Radius, &wheel.Inertia,
          &wheel.SidewaysFriction.Stiffness, &wheel.ForwardFriction.PeakSlip}) {
      // One field at a time is spoiled and then restored, so a failure points to a single cause.
      const float sound = std::exchange(*field, bad);
      RunSteps(3);
      *field = sound;
      // A NaN or an infinity in either term makes the sum non-finite, so one check covers both.
      ASSERT_TRUE(std::isfinite(wheel.Rpm() + glm::length(wheel.WorldPose().Position))) << bad;
      // Starting from rest at the same place keeps a kick from one bad value out of the next case.
      Body->SetVelocity({});
      Body->SetAngularVelocity({});
      Body->Object().SetPose({}, Quat());
    }
  }
}

}  // namespace
}  // namespace Kerbside
