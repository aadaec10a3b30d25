/*
 * Checks what the constructor core makes of the parts on the garage's car: whether it may go to
 * the track, which tip says what is missing, and what the engine, suspension and body checks write
 * into the keeper. Tests take parts off with Take and put them on with Mount, by name, then read
 * the core's flags, the keeper's slots and the wheel colliders. Taking off and mounting run the
 * core's checks themselves, so a test calls a check after changing a part directly, or to run it
 * once more.
 */
#include <variant>

#include "constructor/animated_car_parts.h"
#include "engine/physics/collider.h"
#include "support/constructor_fixture.h"

namespace Kerbside {
namespace {

using namespace Dorvel;
using testing::ElementsAre;
using testing::IsEmpty;

void Take(std::initializer_list<const char*> names) {
  for (const char* name : names) {
    ConstructorTest::Core().UnMountPart(ConstructorTest::Part(name), false, true);
  }
}

// Hull colliders are the ones that make a part clickable. A part's box is another shape and does
// not count, so it may stay during a race.
bool HasPointerCollider(const CarPart& part) {
  for (const Ref<Collider>& collider : part.Object().FindAll<Collider>()) {
    if (std::holds_alternative<HullShape>(collider->Shape())) return true;
  }
  return false;
}

// The corners that the engine drives, FL FR RL RR.
std::string Driven() {
  std::string driven;
  for (const aWheel& wheel : ConstructorTest::Keeper().Wheels) driven += wheel.motor ? "D" : "-";
  return driven;
}

using ChecksTest = ConstructorTest;

TEST_F(ChecksTest, TheRaceStartNamesWhatIsMissing) {
  struct Case {
    std::string What;
    std::vector<const char*> Missing;
    std::string Tip;
    int Width;
  };
  // A tip that names a part is 12 wide for each letter of the name plus 432, so TimingBelt with 10
  // letters gives 552 and SteeringWheel with 13 gives 588. The suspension tip names no part and
  // has a fixed width. With several parts missing the tip still names just one, such as the seat
  // before the steering wheel.
  const Case cases[] = {
      {"two engine kinds",
       {"Stock CylinderHeadCover", "Stock Camshaft", "Stock TimingBelt"},
       "The engine needs TimingBelt to be installed!",
       12 * 10 + 432},
      {"the beam axle", {"Beam axle"}, "Suspension is missing some of its elements!", 528},
      {"a corner's wheel", {"Wheel RR"}, "Suspension is missing some of its elements!", 528},
      {"the steering wheel", {"Steering wheel"}, "Car needs SteeringWheel!", 12 * 13 + 432},
      {"both seat and steering wheel",
       {"Steering wheel", "Driver seat"},
       "Car needs DriverSeat!",
       12 * 10 + 432},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    OpenGarage();
    for (const char* name : each.Missing) Take({name});
    // Comes after the parts are taken off, so that Heard below covers the refused start alone.
    Hush();

    // Setting the mode is all it takes to ask for a race. The next frame runs the checks, refuses,
    // and puts the mode back.
    Core().gameMode = CarConstructorCore::GameMode::Driving;
    RunFrame();

    EXPECT_EQ(Tip(), each.Tip);
    EXPECT_EQ(Core().boxwidth, each.Width);
    EXPECT_EQ(Core().FontSize, 24);
    EXPECT_EQ(Core().timeToShow, 5);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Core().gameMode, CarConstructorCore::GameMode::Garage);
    EXPECT_FALSE(Keeper().Engine.IsEngineWorking);
    // The next frame sets the garage up again.
    Kart().SetPosition({5, 0, 5});
    RunFrame();
    EXPECT_TRUE(Core().ConstructionModeInitialized);
    EXPECT_THAT(Kart().Position(), IsNear(Core().GaragePoint->Position()));
  }
}

TEST_F(ChecksTest, ACompleteCarGoesToTheTrack) {
  const Vec3 track = Core().RaceTrackPoint->Position();
  // The hull has to be there beforehand, or its absence after the start would show nothing.
  ASSERT_TRUE(HasPointerCollider(Part("Hood")));

  Core().RaceModeInitialize();

  EXPECT_EQ(Core().gameMode, CarConstructorCore::GameMode::Driving);
  EXPECT_TRUE(Keeper().Engine.IsEngineWorking);
  EXPECT_EQ(Core().CameraController->camtype, CamControl::CamType::Follow);
  EXPECT_THAT(Kart().Position(), IsNear(track));
  EXPECT_EQ(Wheel(WheelLocation::RL).WheelCollider->BrakeTorque, 0);
  EXPECT_FALSE(HasPointerCollider(Part("Hood")));
  EXPECT_TRUE(Part("Car body").Object().Find<Collider>());  // its own box stays
  EXPECT_EQ(Tip(), "");

  // Back in the garage it stands braked at its place again, clickable.
  Core().gameMode = CarConstructorCore::GameMode::Garage;
  RunFrame();
  EXPECT_FALSE(Keeper().Engine.IsEngineWorking);
  EXPECT_THAT(Kart().Position(), IsNear(Core().GaragePoint->Position(), 0.05f));
  EXPECT_EQ(Wheel(WheelLocation::RL).WheelCollider->BrakeTorque, 10000);
  EXPECT_TRUE(HasPointerCollider(Part("Hood")));
}

TEST_F(ChecksTest, TheEngineCheckFillsTheRecordAndSumsThePower) {
  // A reference to the keeper's own record, so the lines after Take see what the new check wrote.
  const engine& record = Keeper().Engine;
  EXPECT_EQ(record.MotorPower, 800);
  EXPECT_EQ(record.EngineBlock, Ref(Part("Engine block").Object()));
  EXPECT_EQ(record.GearBox, Ref(Part("Stock GearBox").Object()));
  EXPECT_EQ(record.CamshaftBearingBridge, Ref(Part("Stock CamshaftBearingBridge").Object()));
  EXPECT_THAT(Kart().Find<AnimatedCarParts>()->SpinningParts,
              ElementsAre(Ref(Part("Stock Crankshaft"))));

  Take({"Stock OilPan"});
  EXPECT_FALSE(record.OilPan);
  // The oil pan brings 50 of the 800. The power of the remaining parts is still summed, although
  // the engine is not complete.
  EXPECT_EQ(record.MotorPower, 750);
  EXPECT_FALSE(Core().isEngineOk);
  EXPECT_EQ(Core().PartTypeToBeMounted, "OilPan");
}

TEST_F(ChecksTest, ACarWithoutAnEngineIsReadyWithNoPowerAndNothingDriven) {
  // The core finds the engine by the name of this child, so renaming it leaves a car without one.
  // That counts as ready and not as incomplete.
  OpenGarage([](CarConstructorCore& core) { core.Car->FindChild("Engine")->SetName("Motor"); });

  EXPECT_TRUE(Core().isEngineOk);
  EXPECT_EQ(Keeper().Engine.MotorPower, 0);
  EXPECT_EQ(Driven(), "----");
}

TEST_F(ChecksTest, OnlyTheBlockOnTheCarDecidesWhichWheelsAreDriven) {
  struct Case {
    std::vector<Drive> Blocks;  // one after another
    std::string Driven;
  };
  const Case cases[] = {
      {{Drive::FWD}, "DD--"},
      {{Drive::RWD}, "--DD"},
      {{Drive::AWD}, "DDDD"},
      {{Drive::AWD, Drive::FWD}, "DD--"},
      {{Drive::FWD, Drive::AWD}, "DDDD"},
      {{Drive::AWD, Drive::RWD}, "--DD"},
  };
  // Rows with two blocks show that each check sets all the wheels anew. After AWD, a check for FWD
  // that only switched wheels on would leave DDDD instead of DD--.
  for (const Case& each : cases) {
    for (const Drive drive : each.Blocks) {
      Part("Engine block").DriveType = drive;
      Core().checkEngine();
    }
    EXPECT_EQ(Driven(), each.Driven) << EnumName(each.Blocks.back());
  }

  // With the block off, nothing is driven.
  Part("Engine block").DriveType = Drive::AWD;
  Core().checkEngine();
  // The parts that hang below the block come off first and the block last. The search can return
  // the block as well, so it is left out here.
  for (const Ref<CarPart>& part : Part("Engine block").Object().FindAllInChildren<CarPart>()) {
    if (part->engineparttype != EnginePartType::EngineBlock) Take({part->showedname.c_str()});
  }
  Take({"Engine block"});
  EXPECT_EQ(Driven(), "----");
}

TEST_F(ChecksTest, TheSuspensionCheckKeepsOnlyMountedPartsInTheSlots) {
  const ParametersKeeper& keeper = Keeper();
  ASSERT_TRUE(keeper.BeamAxle);

  Take({"Beam axle"});
  EXPECT_FALSE(keeper.BeamAxle);
  EXPECT_FALSE(Core().isSuspensionOk);

  Take({"Wheel FR"});
  EXPECT_FALSE(Wheel(WheelLocation::FR).Wheel);
  // Only the slot of the part that was taken is emptied; the disk at the same corner keeps its
  // own.
  EXPECT_TRUE(Wheel(WheelLocation::FR).BrakeDisk);

  Mount("Beam axle");
  Mount("Wheel FR");
  EXPECT_EQ(keeper.BeamAxle, Ref(Part("Beam axle").Object()));
  EXPECT_TRUE(Core().isSuspensionOk);
}

TEST_F(ChecksTest, ABrakeIsItsDiskAndCaliperInEitherOrderHoweverOftenChecked) {
  SceneObject& caliper = Part("Caliper FL").Object();
  SceneObject& disk = Part("Brake disk FL").Object();
  for (const bool isCaliperFirst : {true, false}) {
    caliper.SetSiblingIndex(isCaliperFirst ? disk.SiblingIndex() : disk.SiblingIndex() + 1);
    // The disk gives 1500 and the caliper 500. The sum has to start afresh in each check: a
    // running total would reach 6000 after three. Moving the caliper before and after the disk
    // shows that neither part overwrites what the other gave.
    for (int check = 0; check < 3; ++check) Core().checkSuspension();
    EXPECT_EQ(Wheel(WheelLocation::FL).BrakingEfficiency, 2000) << isCaliperFirst;
  }

  Take({"Caliper FL"});
  EXPECT_EQ(Wheel(WheelLocation::FL).BrakingEfficiency, 1500);
  EXPECT_EQ(Wheel(WheelLocation::FR).BrakingEfficiency, 2000);
}

TEST_F(ChecksTest, TheAbsorberSetsTheSuspension) {
  const WheelCollider& collider = *Wheel(WheelLocation::FL).WheelCollider;
  EXPECT_FLOAT_EQ(collider.SuspensionDistance, 0.15f);
  EXPECT_EQ(collider.Suspension.Spring, 35000);
  EXPECT_EQ(collider.Suspension.Damper, 4500);
  EXPECT_EQ(collider.Suspension.TargetPosition, 0.5f);

  // The standard absorber comes off before the sport one goes on in its place. Travel, spring and
  // damper then all follow the new part, on the same collider.
  Take({"Absorber FL"});
  Mount("Sport absorber FL");
  EXPECT_FLOAT_EQ(collider.SuspensionDistance, 0.12f);
  EXPECT_EQ(collider.Suspension.Spring, 50000);
  EXPECT_EQ(collider.Suspension.Damper, 5000);
}

TEST_F(ChecksTest, TheBodyCheckSeesTheSlotsAsTheLastCheckLeftThem) {
  Take({"Steering wheel"});
  EXPECT_FALSE(Keeper().Body.SteeringWheel);
  EXPECT_TRUE(Keeper().Body.CarBody);

  Mount("Steering wheel");
  // The mount's own check ran before the slot was filled; the next one passes.
  EXPECT_FALSE(Core().isBodyOk);
  Core().checkBody();
  EXPECT_TRUE(Core().isBodyOk);
  EXPECT_EQ(Part("Steering wheel").Object().Parent()->Name(), "SteeringWheelDummy");
}

}  // namespace
}  // namespace Kerbside
