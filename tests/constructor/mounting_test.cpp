/*
 * Drives the garage core through set-up, mounting, unmounting, buying and previewing, and checks
 * what each leaves behind: where parts hang, the garage list, the flags of mounted kinds, the
 * mass, the tip and the sounds. A change handed to OpenGarage reaches the core before its set-up,
 * so a test can damage or extend the scene first. The table tests open a new garage for each case,
 * which keeps one case's changes out of the next. Hush comes after the preparation and before the
 * action, so that Heard and Tip speak of the action alone. Tests of refusals also compare a Look
 * taken before with one taken after.
 */
#include "engine/physics/collider.h"
#include "engine/scene/scene_search.h"
#include "support/constructor_fixture.h"

namespace Kerbside {
namespace {

using namespace Dorvel;
using testing::ElementsAre;
using testing::IsEmpty;

// Takes a part off without the tests that a player's unmount makes.
void Take(std::string_view name) {
  // With false as the second argument the part comes off even while others need it. The car body
  // can so be taken off with the hood still depending on it.
  ConstructorTest::Core().UnMountPart(ConstructorTest::Part(name), false, true);
}

// Everything a mount may change, line by line, to tell that a refusal changed none of it: where
// each part is, the garage list, the flags of the kinds on the car, the engine's block and the
// mass.
Lines Look() {
  CarConstructorCore& core = ConstructorTest::Core();
  Lines garage;
  // Parts in the garage are switched off, so the search must include inactive objects or they
  // would drop out of the snapshot.
  for (const Ref<SceneObject>& root : {Ref<SceneObject>(ConstructorTest::Kart()), core.GarageGO}) {
    for (const Ref<CarPart>& part : root->FindAllInChildren<CarPart>(Inactive::Include)) {
      const SceneObject& object = part->Object();
      // The place is relative to the parent, so the car may roll or settle as a whole without
      // changing the snapshot. Three decimals also hide drift well below a millimetre.
      const Vec3 place = object.LocalPosition();
      garage.push_back(Format("{0} in {1}, {2}, at {3:0.000} {4:0.000} {5:0.000}", part->showedname,
                              object.Parent()->Name(), object.IsActiveInScene(), place.x, place.y,
                              place.z));
    }
  }
  // The names are joined in list order, so a refusal that took a part out and put it back at the
  // end would show as a change.
  std::string list = "Garage:";
  for (const Ref<CarPart>& part : core.InactiveCarParts) list += " " + part->showedname;
  garage.push_back(list);
  std::string flags = "Flags: ";
  for (const bool flag : core.bodyparttypeindex) flags += flag ? "1" : "0";
  flags += " ";
  // Suspension flags are held by kind and then by corner, unlike the single row of flags for body
  // and engine kinds.
  for (const auto& kind : core.suspensiontypeindex) {
    for (const bool flag : kind) flags += flag ? "1" : "0";
  }
  flags += " ";
  for (const bool flag : core.engineparttypeindex) flags += flag ? "1" : "0";
  garage.push_back(flags);
  const Ref<SceneObject>& block = ConstructorTest::Keeper().Engine.EngineBlock;
  garage.push_back(Format("Block: {0}", block ? block->Name() : "none"));
  garage.push_back(Format("Mass: {0}", core.car_mass));
  return garage;
}

// The garage list.
Lines Listed() {
  // Keeps the order of the list, which the callers compare with ElementsAre.
  Lines names;
  for (const Ref<CarPart>& part : ConstructorTest::Core().InactiveCarParts) {
    names.push_back(part->showedname);
  }
  return names;
}

// Strips the engine with ordinary unmounts, which can be refused, so the order of the names
// matters. The block comes last because it is refused while its parts are still on it. A failed
// ASSERT leaves just this helper, and the calling test goes on.
void UnmountEngine() {
  for (const char* name :
       {"Stock CylinderHeadCover", "Stock Camshaft", "Stock Carburetor", "Stock Crankshaft",
        "Stock CylinderHead", "Stock GearBox", "Stock IntakeManifold", "Stock OilPan",
        "Stock Pistons", "Stock IgnitionSystem", "Stock TimingBelt", "Stock CamshaftBearingBridge",
        "Engine block"}) {
    ConstructorTest::Unmount(name);
  }
  ASSERT_FALSE(ConstructorTest::IsMounted("Engine block"));
}

// Puts a body part in the garage that depends on the named parts: on each of them if all is true,
// otherwise on any one. The order of needs is kept, and the tip of a refusal follows it. A needed
// part may still be in the shop, as Roof rack is.
CarPart& BodyPartOn(std::string name, std::initializer_list<const char*> needs, bool all) {
  return ConstructorTest::AddToGarage(std::move(name), PartType::BodyPart, [&](CarPart& part) {
    part.Dependent = true;
    part.DependsOnAll = all;
    for (const char* need : needs)
      part.DependsOn.emplace_back(ConstructorTest::Part(need).Object());
  });
}

using MountingTest = ConstructorTest;

// The car is switched off before the set-up runs, so finding it active proves that the set-up
// itself brought it out. The empty log shows that a complete scene gives no warnings.
TEST_F(MountingTest, TheScenesCarIsBroughtOutAndSetUp) {
  OpenGarage([](CarConstructorCore& core) { core.Car->SetActive(false); });

  CarConstructorCore& core = Core();
  EXPECT_TRUE(Kart().IsActiveInScene());
  EXPECT_TRUE(core.ConstructionModeInitialized);
  EXPECT_TRUE(core.isEngineOk && core.isSuspensionOk);
  EXPECT_EQ(Keeper().Engine.MotorPower, 800);
  EXPECT_EQ(core.Money, 8500);
  EXPECT_THAT(Listed(), ElementsAre("Sport absorber FL"));
  EXPECT_EQ(core.PartsInShop.size(), 4u);
  for (const Ref<CarPart>& part : core.PartsInShop) EXPECT_FALSE(part->Object().IsActive());
  EXPECT_THAT(TakeLog(), IsEmpty());
}

// Each case removes one required reference, and the core must name that one, add the general error
// and leave construction mode uninitialised.
TEST_F(MountingTest, AGarageWithoutItsReferencesSaysSoAndStaysIdle) {
  struct Case {
    std::function<void(CarConstructorCore&)> Lose;
    std::string Error;
  };
  const Case cases[] = {
      {[](CarConstructorCore& core) { core.PreviewCamera = nullptr; },
       "E: Assign preview camera to CarConstructionCore"},
      {[](CarConstructorCore& core) { core.PreviewPartDummy = nullptr; },
       "E: Assign preview part dummy to CarConstructionCore"},
      {[](CarConstructorCore& core) { core.CarsContainer = nullptr; },
       "E: Assign cars container object to CarConstructionCore"},
      {[](CarConstructorCore& core) { core.ShopGO = nullptr; },
       "E: Assign shop object to CarConstructionCore"},
      {[](CarConstructorCore& core) { core.GarageGO = nullptr; },
       "E: Assign garage object to CarConstructionCore"},
  };
  for (const Case& each : cases) {
    OpenGarage(each.Lose);
    // ElementsAre wants exactly two lines, so three frames also show that the errors are not
    // repeated with each update.
    RunFrames(3);
    EXPECT_THAT(TakeLog(),
                ElementsAre(each.Error,
                            "E: The CarConstructionCore script is not configured correctly and "
                            "doesn't work"));
    EXPECT_FALSE(Core().ConstructionModeInitialized);
    EXPECT_THAT(Core().InactiveCarParts, IsEmpty());
  }
}

// A missing sound or track point, unlike the references of the test above, costs one warning and
// does not stop the core from working.
TEST_F(MountingTest, WhatTheSceneLeftOutIsAWarningAndTheActionGoesOn) {
  using Sound = Ref<SoundSource> CarConstructorCore::*;
  struct Case {
    std::string What;
    Change Lose;
    std::function<void()> Act;
    std::string Line;
  };
  // The member pointer is captured by value because the returned change is called later, after
  // this call has ended.
  const auto without = [](Sound sound) {
    return [sound](CarConstructorCore& core) { core.*sound = nullptr; };
  };
  // The part is looked up when the action runs, in the garage opened for that case. The std::ref
  // is needed because a plain auto return would try to copy the scene object.
  const auto hood = [] { return std::ref(Part("Hood").Object()); };
  const Case cases[] = {
      {"error sound", without(&CarConstructorCore::ErrorSound),
       [] { Core().UnMountPart(Part("Engine block"), true, true); },
       "W: Error sound of car construction core is not assigned!"},
      {"unmount sound", without(&CarConstructorCore::unMountSound), [] { Unmount("Hood"); },
       "W: Unmount sound of car construction core is not assigned!"},
      {"mount sound", without(&CarConstructorCore::MountSound),
       [] {
         Core().UnMountPart(Part("Hood"), false, true);
         Mount("Hood");
       },
       "W: Mount sound of car construction core is not assigned!"},
      {"buy sound", without(&CarConstructorCore::Buy), [] { Core().BuyPart(Part("Roof rack")); },
       "W: Buy sound of car construction core is not assigned!"},
      {"door open sound", without(&CarConstructorCore::DoorOpenSound),
       [&] { Core().OpenClosePart(hood()); },
       "W: Door open sound of car construction core script is not assigned!"},
      {"spray sound", without(&CarConstructorCore::Spray),
       [&] { Core().PaintPart(Part("Car body").Object()); },
       "W: Spray sound of car constructor core is not assigned!"},
      {"race track point", [](CarConstructorCore& core) { core.RaceTrackPoint = nullptr; },
       [] { Core().RaceModeInitialize(); },
       "W: Race track point transform of car construction core script in not assigned!"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    OpenGarage(each.Lose);
    // Throws away what the set-up logged, so that the one line expected below can come from the
    // action alone.
    TakeLog();
    each.Act();
    EXPECT_THAT(TakeLog(), ElementsAre(each.Line));
  }

  // Shutting the bonnet, with no sound for it.
  OpenGarage(without(&CarConstructorCore::DoorCloseSound));
  // The first call opens the bonnet with its sound still assigned, so the single warning comes
  // from the second call, which shuts it. Just over a second is run after each call.
  Core().OpenClosePart(hood());
  RunSeconds(1.1);
  Core().OpenClosePart(hood());
  RunSeconds(1.1);
  EXPECT_THAT(TakeLog(), ElementsAre("W: Door close sound of car construction core script is not "
                                     "assigned!"));

  // With no garage point the car stands at the origin.
  OpenGarage([](CarConstructorCore& core) { core.GaragePoint = nullptr; });
  // Contains is used here, not ElementsAre, so other lines in the set-up's log would not fail this
  // check.
  EXPECT_THAT(TakeLog(), testing::Contains("W: Garage point transform of car construction core "
                                           "script is not assigned! Car set to (0,0,0)."));
  EXPECT_THAT(Kart().Position(), IsNear(Vec3(0), 0.05f));
}

// For each refused mount, Prepare builds a car with one obstacle and names the part to try. The
// tip, its box and the error sound may change, while the snapshot must stay equal.
TEST_F(MountingTest, RefusalsChangeNothingButTheTipAndTheSound) {
  struct Case {
    std::string What;
    std::function<std::string()> Prepare;  // returns the part to mount
    std::string Tip;
    // The box grows by 12 for each character of the inserted name, on top of a fixed width for the
    // message. Hood has 4, so its box is 4 * 12 + 336 = 384 wide.
    int Width;
    // Cases that leave this out expect the large font of 24. The tip about an unfit engine part is
    // set in 14 and has a fixed width of 250.
    int Font = 24;
  };
  const Case cases[] = {
      {"a name already on the car",
       [] { return AddToGarage("Hood", PartType::BodyPart).showedname; },
       "Hood is already mounted on car!", 12 * 4 + 336},
      {"all of three, the last missing",
       [] {
         // The body and the hood are on the car, so the tip must leave them out and name the roof
         // rack alone.
         return BodyPartOn("Light bar", {"Car body", "Hood", "Roof rack"}, true).showedname;
       },
       "Mount Roof rack first!", 12 * 9 + 156},
      {"all of three, the first missing",
       [] {
         return BodyPartOn("Light bar", {"Roof rack", "Hood", "Car body"}, true).showedname;
       },
       "Mount Roof rack,  first!", 12 * 11 + 156},
      {"any of two, neither there",
       [] {
         // One of the two would be enough, so the tip joins them with "or". The joined text has 22
         // characters, which gives 22 * 12 + 156 = 420.
         return BodyPartOn("Light bar", {"Roof rack", "Spacer FL"}, false).showedname;
       },
       "Mount Roof rack or Spacer FL first!", 12 * 22 + 156},
      {"a body kind on the car",
       [] {
         // The name is new to the car, so the refusal must come from the kind. The tip therefore
         // shows the kind, DriverSeat, and not the part's own name.
         return AddToGarage("Racing seat", PartType::BodyPart,
                            [](CarPart& part) { part.bodyparttype = BodyPartType::DriverSeat; })
             .showedname;
       },
       "DriverSeat is already mounted on car!", 12 * 10 + 336},
      {"an engine kind on the car",
       [] {
         return AddToGarage("Race camshaft", PartType::EnginePart,
                            [](CarPart& part) { part.engineparttype = EnginePartType::Camshaft; })
             .showedname;
       },
       "Camshaft is already mounted on car!", 12 * 8 + 348},
      {"a second engine block",
       [] {
         return AddToGarage(
                    "Race block", PartType::EnginePart,
                    [](CarPart& part) { part.engineparttype = EnginePartType::EngineBlock; })
             .showedname;
       },
       "EngineBlock is already mounted on car!", 12 * 11 + 348},
      {"a suspension kind at that corner", [] { return std::string("Sport absorber FL"); },
       "FrontLeft Absorber is already mounted on car!", 12 * (9 + 8) + 348},
      {"a kind that it carries, on the car",
       [] {
         // The light bar has to be on the body before the body comes off, so that it goes to the
         // garage with it. The sport rack then takes the free RoofRack place on the car. Mounting
         // the body would now bring a second part of that kind, so the check must look at the
         // children of a part as well as at the part itself.
         AddPart(Part("Car body").Object(), "Light bar", PartType::BodyPart,
                 [](CarPart& part) { part.bodyparttype = BodyPartType::RoofRack; });
         Take("Car body");
         AddToGarage("Sport rack", PartType::BodyPart,
                     [](CarPart& part) { part.bodyparttype = BodyPartType::RoofRack; });
         Mount("Sport rack");
         EXPECT_TRUE(IsMounted("Sport rack"));
         return std::string("Car body");
       },
       "RoofRack is already mounted on car!", 12 * 8 + 336},
      {"another engine's part",
       [] {
         // The stock camshaft has to go, or the mount would be refused for its kind and the engine
         // type would never be the reason. The cover comes off with it.
         Take("Stock CylinderHeadCover");
         Take("Stock Camshaft");
         return AddToGarage("Truck camshaft", PartType::EnginePart,
                            [](CarPart& part) {
                              part.engineparttype = EnginePartType::Camshaft;
                              part.EngineType = "Truck";
                            })
             .showedname;
       },
       "This part doesn't fit this engine!", 250, 14},
      {"an engine part with no block, needing none",
       [] {
         // An engine part needs a block even if it lists no dependency. With no part to name, the
         // tip shows the kind, EngineBlock, with 11 characters.
         UnmountEngine();
         return AddToGarage("Turbo", PartType::EnginePart,
                            [](CarPart& part) { part.engineparttype = EnginePartType::Compressor; })
             .showedname;
       },
       "Mount EngineBlock first!", 12 * 11 + 156},
      {"an engine part with no block, naming it",
       [] {
         // Here the dependency gives the tip a real part to name, so it reads "Engine block" with
         // its space, and the box is 12 wider than in the case before.
         UnmountEngine();
         return AddToGarage("Turbo", PartType::EnginePart,
                            [](CarPart& part) {
                              part.engineparttype = EnginePartType::Compressor;
                              part.DependsOn.emplace_back(Part("Engine block").Object());
                            })
             .showedname;
       },
       "Mount Engine block first!", 12 * 12 + 156},
      {"a stock part with no block",
       [] {
         // The stock pan gets the same tip without any change to its dependencies.
         UnmountEngine();
         return std::string("Stock OilPan");
       },
       "Mount Engine block first!", 12 * 12 + 156},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    OpenGarage();
    const std::string name = each.Prepare();
    Hush();
    // The snapshot must follow Prepare, since the preparation itself takes parts off and adds new
    // ones.
    const Lines before = Look();

    Mount(name);

    EXPECT_EQ(Tip(), each.Tip);
    EXPECT_EQ(Core().boxwidth, each.Width);
    EXPECT_EQ(Core().FontSize, each.Font);
    EXPECT_EQ(Core().timeToShow, 3);
    EXPECT_THAT(Heard(), ElementsAre("Error"));
    EXPECT_EQ(Look(), before);
  }
}

// Mounting has to undo an unmount in full: parent, place, kind flag, garage list, mass and pointer
// collider.
TEST_F(MountingTest, AMountedPartGoesOnWhereItBelongs) {
  Unmount("Hood");
  Hush();
  // Read after the hood has come off, so the mount must add exactly the hood's 10 kg.
  const int mass = Core().car_mass;

  Mount("Hood");

  CarPart& hood = Part("Hood");
  EXPECT_TRUE(hood.Object().IsActiveInScene());
  // It depends on the car body, and hangs from it.
  EXPECT_EQ(hood.Object().Parent()->Name(), "Car body");
  EXPECT_THAT(hood.Object().LocalPosition(), IsNear(hood.DefLocalPos));
  EXPECT_TRUE(Core().bodyparttypeindex[static_cast<int>(BodyPartType::Hood)]);
  // An index of -1 means that the part is not in the garage list.
  EXPECT_EQ(GarageIndex("Hood"), -1);
  EXPECT_EQ(Core().car_mass, mass + 10);
  EXPECT_TRUE(hood.Object().Find<Collider>());
  EXPECT_THAT(Heard(), ElementsAre("Mount"));

  // Both absorbers are of one kind at one corner, so the stock one must make room first. The
  // refusal table shows what happens otherwise.
  Unmount("Absorber FL");
  Mount("Sport absorber FL");
  EXPECT_EQ(Part("Sport absorber FL").Object().Parent()->Name(), "Hub FL");
  EXPECT_TRUE(Core().isSuspensionOk);
}

TEST_F(MountingTest, UnmountingIsRefusedWhileSomethingNeedsThePart) {
  struct Case {
    std::string What;
    std::function<void()> Prepare;
    std::string Part;
    std::string Tip;
    int Width;
  };
  // Clears the dependencies of the engine's parts. Without this the block would be refused for a
  // part that depends on it, and the rule about the block itself would not be reached.
  const auto loosenEngine = [] {
    for (const Ref<CarPart>& part : Part("Engine block").Object().FindAllInChildren<CarPart>()) {
      part->Dependent = false;
      part->DependsOn.clear();
    }
  };
  const Case cases[] = {
      {"a part on it", [] {}, "Hub FL", "Unmount Brake disk FL first!", 12 * 13 + 192},
      {"a block with its parts", loosenEngine, "Engine block",
       "Unmount all engine parts before unmounting engine block!", 696},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.What);
    OpenGarage();
    each.Prepare();
    Hush();
    const Lines before = Look();

    Unmount(each.Part);

    EXPECT_EQ(Tip(), each.Tip);
    EXPECT_EQ(Core().boxwidth, each.Width);
    EXPECT_THAT(Heard(), ElementsAre("Error"));
    EXPECT_EQ(Look(), before);
  }
}

// The hood is marked open by hand, without the opening movement, to check that unmounting resets
// the mark. The part must join the end of the list, and a successful unmount shows no tip.
TEST_F(MountingTest, AnUnmountedPartGoesToTheGarage) {
  CarPart& hood = Part("Hood");
  hood.IsOpen = true;
  const int mass = Core().car_mass;
  Hush();

  Unmount("Hood");

  EXPECT_FALSE(hood.Object().IsActive());
  EXPECT_EQ(hood.Object().Parent(), Core().GarageGO);
  EXPECT_EQ(GarageIndex("Hood"), static_cast<int>(Core().InactiveCarParts.size()) - 1);
  EXPECT_FALSE(hood.IsOpen);
  EXPECT_FALSE(Core().bodyparttypeindex[static_cast<int>(BodyPartType::Hood)]);
  EXPECT_EQ(Core().car_mass, mass - 10);
  EXPECT_THAT(Heard(), ElementsAre("Unmount"));
  EXPECT_EQ(Tip(), "");
}

// A block may leave with a single part still on it. That part stays its child, and its kind flag
// must follow the block off the car and back on.
TEST_F(MountingTest, ABlockWithOnePartLeftOnItTakesItAlongAndBringsItBack) {
  for (const Ref<CarPart>& part : Part("Engine block").Object().FindAllInChildren<CarPart>()) {
    // The block is skipped because it can turn up in its own search, and the pan because it is the
    // part to be left on.
    if (part->engineparttype != EnginePartType::EngineBlock &&
        part->engineparttype != EnginePartType::OilPan) {
      Take(part->showedname);
    }
  }
  // A pan that still depended on the block would make the unmount below a refusal.
  Part("Stock OilPan").DependsOn.clear();
  ASSERT_EQ(Part("Engine block").Object().ChildCount(), 1);

  Unmount("Engine block");

  EXPECT_FALSE(IsMounted("Engine block"));
  EXPECT_EQ(Part("Stock OilPan").Object().Parent()->Name(), "Engine block");
  EXPECT_FALSE(Keeper().Engine.EngineBlock);
  // Bound to the core's own flag, not a copy, so the later checks read its current value as the
  // block goes off and on.
  const bool& isPanOn = Core().engineparttypeindex[static_cast<int>(EnginePartType::OilPan)];
  EXPECT_FALSE(isPanOn);
  AddToGarage("Race oil pan", PartType::EnginePart,
              [](CarPart& part) { part.engineparttype = EnginePartType::OilPan; });

  // Back on, the block brings its pan, so there is no room for another.
  Mount("Engine block");
  EXPECT_TRUE(IsMounted("Stock OilPan"));
  EXPECT_TRUE(isPanOn);
  Mount("Race oil pan");
  EXPECT_FALSE(IsMounted("Race oil pan"));
  EXPECT_EQ(Tip(), "OilPan is already mounted on car!");

  // Off again, the pan goes with it, so another block takes another pan.
  Unmount("Engine block");
  EXPECT_FALSE(isPanOn);
  // The first block is in the garage with its pan, so a new block and the race pan find both kinds
  // free.
  AddToGarage("Race block", PartType::EnginePart,
              [](CarPart& part) { part.engineparttype = EnginePartType::EngineBlock; });
  Mount("Race block");
  Mount("Race oil pan");
  EXPECT_TRUE(IsMounted("Race oil pan"));
}

// The set-up keeps one part of each kind and moves the rest to the garage without a tip or a
// sound. Two extra camshafts are added to show that it does not stop at the first duplicate.
TEST_F(MountingTest, TheSetUpSendsDuplicatesAndLeftOversToTheGarageSilently) {
  OpenGarage([](CarConstructorCore& core) {
    SceneObject& car = *core.Car;
    AddPart(*car.FindChild("Suspension"), "Second hub FL", PartType::SuspensionPart,
            [](CarPart& part) { part.suspensionparttype = SuspensionPartType::Hub; });
    SceneObject& block = *car.FindChild("Engine")->FindChild("Engine block");
    for (const char* name : {"Second camshaft", "Third camshaft"}) {
      AddPart(block, name, PartType::EnginePart,
              [](CarPart& part) { part.engineparttype = EnginePartType::Camshaft; });
    }
    // A part that is switched off in the scene counts as left over, although nothing else of its
    // kind is on the car.
    car.FindChild("Body")->FindChild("Hood")->SetActive(false);
  });

  EXPECT_TRUE(IsMounted("Hub FL"));
  EXPECT_TRUE(IsMounted("Stock Camshaft"));
  EXPECT_THAT(Listed(), ElementsAre("Sport absorber FL", "Second hub FL", "Second camshaft",
                                    "Third camshaft", "Hood"));
  EXPECT_EQ(Part("Hood").Object().Parent(), Core().GarageGO);
  EXPECT_THAT(Heard(), IsEmpty());
  EXPECT_EQ(Tip(), "");
  // Sending the second hub away must not clear the flag, since the first hub still holds that
  // corner.
  EXPECT_TRUE(Core().suspensiontypeindex[static_cast<int>(SuspensionPartType::Hub)][0]);
}

// The camshaft costs 1500, so the cases stand one below the price, exactly on it and well above.
// Having just enough is enough, and leaves 0. The tip's box takes 7 for each of the name's 14
// characters: 14 * 7 + 126 = 224.
TEST_F(MountingTest, BuyingTakesTheMoneyAndPutsACopyInTheGarage) {
  struct Case {
    int Money;
    std::string Tip;
    int Width;
    int Font;
    Lines Sounds;
    int MoneyAfter;
    bool IsBought;
  };
  const Case cases[] = {
      {1499, "You don't have enough money!", 348, 24, {"Error"}, 1499, false},
      {1500, "Sport camshaft added to garage", 7 * 14 + 126, 14, {"Buy"}, 0, true},
      {8500, "Sport camshaft added to garage", 7 * 14 + 126, 14, {"Buy"}, 7000, true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Money);
    OpenGarage();
    // Set after the garage is opened, because a newly opened garage starts with 8500.
    Core().Money = each.Money;
    const size_t listed = Core().InactiveCarParts.size();
    Hush();

    Core().BuyPart(Part("Sport camshaft"));

    EXPECT_EQ(Tip(), each.Tip);
    EXPECT_EQ(Core().boxwidth, each.Width);
    EXPECT_EQ(Core().FontSize, each.Font);
    EXPECT_THAT(Heard(), testing::ElementsAreArray(each.Sounds));
    EXPECT_EQ(Core().Money, each.MoneyAfter);
    // IsBought counts as 0 or 1 here, so a refused purchase must leave the list at its old length.
    ASSERT_EQ(Core().InactiveCarParts.size(), listed + each.IsBought);
    if (!each.IsBought) continue;
    const CarPart& copy = *Core().InactiveCarParts.back();
    EXPECT_EQ(copy.showedname, "Sport camshaft");
    EXPECT_EQ(copy.Object().Parent(), Core().GarageGO);
    EXPECT_FALSE(copy.Object().IsActive());
    EXPECT_FALSE(Part("Sport camshaft").Object().IsActive());  // the shop's own
  }
}

TEST_F(MountingTest, TheShopPreviewSpinsAlone) {
  OpenGarage([](CarConstructorCore& core) {
    SceneObject& rack = *core.ShopGO->FindChild("Roof rack");
    // Gives the rack a child, so that the preview's layer can be checked below the top object, and
    // the bought copy for what it leaves behind.
    AddPart(rack, "Rack lamp", PartType::BodyPart);
  });
  CarConstructorCore& core = Core();
  const auto rack = std::ranges::find(core.PartsInShop, "Roof rack",
                                      [](const Ref<CarPart>& part) { return part->showedname; });
  // MakePreviewPart shows the part at this index of the shop's list.
  core.PartIndex = static_cast<int>(rack - core.PartsInShop.begin());

  core.MakePreviewPart();
  const Ref<SceneObject> first = core.PreviewPart;
  core.MakePreviewPart();

  const SceneObject& preview = *core.PreviewPart;
  // Making the second preview destroys the first, and a reference to a destroyed object tests as
  // false. Otherwise previews would pile up on the dummy.
  EXPECT_FALSE(first);
  EXPECT_TRUE(preview.IsActiveInScene());
  EXPECT_EQ(preview.Parent(), core.PreviewPartDummy);
  EXPECT_EQ(preview.Layer(), 8);
  EXPECT_EQ(preview.Child(0).Layer(), 8);
  EXPECT_TRUE(preview.Find<Collider>());
  // The dummy is moved to the middle of the part's bounds, so the part turns about its centre even
  // if its own origin lies at an edge.
  EXPECT_THAT(core.PreviewPartDummy->Position(),
              IsNear(preview.Find<Collider>()->WorldBounds().Centre()));

  // What is bought from it is one part, on the layer that everything sees.
  core.BuyPart(*preview.Find<CarPart>());
  const SceneObject& bought = core.InactiveCarParts.back()->Object();
  EXPECT_EQ(bought.Layer(), 0);
  // The count includes inactive objects, so the lamp is really gone from the copy and not just
  // switched off.
  EXPECT_EQ(bought.FindAllInChildren<CarPart>(Inactive::Include).size(), 1u);
}

}  // namespace
}  // namespace Kerbside
