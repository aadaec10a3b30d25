/*
 * Checks where the core hangs each kind of part and what it derives from the mounted ones: the
 * wheel offset, the car's mass and the pointer colliders. Most tests disturb or add a part, let a
 * mount or PutPartsAtTheirPlaces place it, and then compare its parent and place with the dummies
 * and records that the keeper holds. Places are mostly compared in the parent's space, so they do
 * not depend on where the car stands.
 */
#include <variant>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "support/constructor_fixture.h"

namespace Kerbside {
namespace {

using namespace Dorvel;

using PlacementTest = ConstructorTest;

SceneObject& Object(std::string_view name) { return ConstructorTest::Part(name).Object(); }

TEST_F(PlacementTest, EachPartHangsFromWhatHoldsIt) {
  // Shaken loose, then put back.
  for (const char* name : {"Hub RL", "Brake disk RL", "Absorber RL", "Wheel RL", "Beam axle",
                           "Engine block", "Steering wheel"}) {
    // Moves them to one spot away from the car, so that a part which the call below passes over
    // cannot be in its right place by chance.
    Object(name).SetPosition({3, 3, 3});
  }
  Core().PutPartsAtTheirPlaces();

  const aWheel& wheel = Wheel(WheelLocation::RL);
  EXPECT_THAT(Object("Hub RL").Position(), IsNear(wheel.HubDummy->Position()));
  // The keeper's wheel record must point to the hub itself, as the checks below take the expected
  // parent of the disk and the absorber from it.
  EXPECT_EQ(wheel.Hub, Ref(Object("Hub RL")));
  EXPECT_EQ(Object("Hub RL").Parent()->Name(), "Suspension");
  for (const char* name : {"Brake disk RL", "Absorber RL"}) {
    EXPECT_EQ(Object(name).Parent(), wheel.Hub) << name;
    EXPECT_THAT(Object(name).LocalPosition(), IsNear(Part(name).DefLocalPos)) << name;
  }
  EXPECT_EQ(Object("Wheel RL").Parent(), wheel.BrakeDisk);
  EXPECT_THAT(Object("Wheel RL").LocalPosition(), IsNear({-0.06f, 0, 0}));
  EXPECT_EQ(Object("Beam axle").Parent(), Keeper().BeamAxleDummy);
  EXPECT_THAT(Object("Engine block").Position(), IsNear(Keeper().Engine.EngineDummy->Position()));
  EXPECT_EQ(Object("Steering wheel").Parent(), Keeper().Body.SteeringWheelDummy);
  EXPECT_THAT(Object("Steering wheel").LocalPosition(), IsNear({0, 0, 0}));
}

// The spacer comes from the shop, so it is bought before it can be mounted. An offset of 5 moves
// the wheel by 0.05 m, from -0.06 to -0.01, and the wheel on the other side stays at 0.06.
TEST_F(PlacementTest, ASpacerMovesTheWheelOut) {
  Core().BuyPart(Part("Spacer FL"));
  Mount("Spacer FL");

  EXPECT_EQ(Object("Spacer FL").Parent()->Name(), "Brake disk FL");
  EXPECT_EQ(Wheel(WheelLocation::FL).WiderOffset, 5);
  // 0.05 m beyond its place on the disk.
  EXPECT_NEAR(Object("Wheel FL").LocalPosition().x, -0.06f + 0.05f, 1e-5f);
  EXPECT_NEAR(Object("Wheel FR").LocalPosition().x, 0.06f, 1e-5f);
}

TEST_F(PlacementTest, AnArmPivotsOnItsDummyAtItsHeight) {
  CarPart& arm = AddToGarage("Arm FL", PartType::SuspensionPart, [](CarPart& part) {
    part.suspensionparttype = SuspensionPartType::Arm;
    part.DefLocalPos = {-0.2f, 0.1f, 0};
  });
  SceneObject& dummy = *Wheel(WheelLocation::FL).ArmDummy;
  // A copy of the rotation recorded at set-up. The dummy is turned by 30 degrees next, and the
  // mount has to bring it back to this.
  const Quat recorded = Wheel(WheelLocation::FL).ArmDummyDefRot;
  dummy.SetLocalRotation(FromEuler({0, 0, 30}));

  Mount("Arm FL");

  EXPECT_EQ(arm.Object().Parent(), Ref(dummy));
  EXPECT_NEAR(arm.Object().Position().y, dummy.Position().y, 1e-5f);
  // A quaternion and its negative are the same rotation, so the size of the dot product is
  // compared with 1 and its sign is ignored.
  EXPECT_NEAR(std::abs(glm::dot(dummy.LocalRotation(), recorded)), 1, 1e-5f);
  EXPECT_EQ(Wheel(WheelLocation::FL).Arm, Ref(arm.Object()));
}

// The pivot is moved to the shaft's place on the block and the shaft sits at the pivot's origin,
// so the shaft keeps its place while it can turn about its own end.
TEST_F(PlacementTest, ADriveshaftHangsFromItsPivotAtItsPlaceOnTheBlock) {
  OpenGarage([](CarConstructorCore& core) {
    SceneObject& car = *core.Car;
    SceneObject& dummy = car.AddChild("DriveshaftLDummy");
    // Turned before the set-up, so the 20 degrees are recorded as the pivot's default rotation and
    // must be found again below.
    dummy.SetLocalRotation(FromEuler({0, 20, 0}));
    car.Find<ParametersKeeper>()->Engine.DriveshaftLDummy = dummy;
    SceneObject& block = *car.FindChild("Engine")->FindChild("Engine block");
    AddPart(block, "Driveshaft L", PartType::EnginePart, [](CarPart& part) {
      part.engineparttype = EnginePartType::DriveshaftL;
      part.Object().SetLocalPosition({-0.3f, -0.1f, 0});
    });
  });
  SceneObject& dummy = *Keeper().Engine.DriveshaftLDummy;
  SceneObject& shaft = Object("Driveshaft L");
  // Before the animation aims the pivot at the wheel.
  Core().PutPartsAtTheirPlaces();

  EXPECT_EQ(shaft.Parent(), Ref(dummy));
  EXPECT_THAT(dummy.Position(), IsNear(Object("Engine block").ToWorld({-0.3f, -0.1f, 0})));
  EXPECT_NEAR(std::abs(glm::dot(dummy.LocalRotation(), FromEuler({0, 20, 0}))), 1, 1e-5f);
  EXPECT_THAT(shaft.LocalPosition(), IsNear({0, 0, 0}));
}

TEST_F(PlacementTest, TheMassIsThatOfTheMountedPartsThatHaveIt) {
  // 38 parts: a 500 kg body, a 150 kg block, four 15 kg wheels and the rest of 10 kg.
  constexpr int Mass = 500 + 150 + 4 * 15 + 32 * 10;
  EXPECT_EQ(Core().car_mass, Mass);
  EXPECT_EQ(Kart().Find<RigidBody>()->Mass(), Mass);

  // The mass is summed anew at the unmount that follows, so the hood's 10 kg and the wheel's 15 kg
  // go together: 1030 - 25 = 1005.
  Part("Hood").havingmass = false;
  Unmount("Wheel RR");
  EXPECT_EQ(Core().car_mass, Mass - 10 - 15);
  EXPECT_EQ(Kart().Find<RigidBody>()->Mass(), Mass - 25);
}

// A trigger reports the pointer without pushing anything, so the colliders of mounted parts do not
// disturb the car's physics.
TEST_F(PlacementTest, ClickablePartsGetAPointerColliderThatFeelsNothing) {
  for (const char* name : {"Hood", "Wheel FL", "Stock Pistons", "Beam axle"}) {
    const Ref<Collider> collider = Object(name).Find<Collider>();
    ASSERT_TRUE(collider) << name;
    EXPECT_TRUE(std::holds_alternative<HullShape>(collider->Shape())) << name;
    EXPECT_EQ(collider->Kind(), ColliderKind::Trigger) << name;
  }
  // Not to be unmounted, so it has only the box of its own.
  EXPECT_EQ(Object("Car body").FindAll<Collider>().size(), 1u);

  // The hood already has its collider, and adding again must not give it a second one.
  Core().AddMC(Object("Hood"));
  EXPECT_EQ(Object("Hood").FindAll<Collider>().size(), 1u);
  Core().RemoveMC(Object("Hood"));
  // The body's own box is not a pointer collider, so removing must leave it in place.
  Core().RemoveMC(Object("Car body"));
  EXPECT_FALSE(Object("Hood").Find<Collider>());
  EXPECT_TRUE(Object("Car body").Find<Collider>());
}

}  // namespace
}  // namespace Kerbside
