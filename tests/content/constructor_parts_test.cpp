/*
 * Checks the constructor's parts data in two stages: first as records read from JSON, then as cars
 * built from the shipped file and run in a physics scene. The first tests splice small JSON texts
 * together, write them to a temporary folder and look at what LoadPartsFile returns or throws. The
 * shipped records are then tallied by mass, power, price and kind without building a car. The
 * remaining tests open a small garage per car, let it run for a second, and work through
 * CarConstructorCore, so each must open the garage before it asks for the core. Each opening
 * builds the scene anew, so references to the core and its parts are fetched again afterwards.
 */
#include <fstream>
#include <map>
#include <set>

#include "constructor/car_constructor_core.h"
#include "constructor/car_controller.h"
#include "content/constructor/constructor_cars.h"
#include "content/constructor/constructor_parts.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/render/model.h"
#include "engine/scene/scene_search.h"
#include "support/physics_fixture.h"

namespace Kerbside {
namespace {

using namespace Dorvel;

constexpr const char* Kart =
    R"("CarName": "Kart", "Look": "Hatchback", "Paint": [1, 2, 3], "Rims": [4, 5, 6])";

// A car of hubs at the front and what hangs on them; `part` is put in as a further part.
std::string CarWith(std::string_view part, std::string_view header = Kart) {
  // The header fills the start of the car's object and the part ends the Parts array. The hub
  // record comes first and covers two corners, so in the loaded car "Hub FL" and "Hub FR" take
  // places 0 and 1 and the parts made from `part` start at 2. A comma stands before `part`, so it
  // must hold at least one record and bring no trailing comma.
  return std::string(R"({"Cars": [{)") + std::string(header) + R"(,
    "Vinyls": [{"Name": "Stripes", "Pattern": "Stripes"}],
    "Parts": [
      {"showedname": "Hub", "Description": "A hub.", "parttype": "SuspensionPart",
       "suspensionparttype": "Hub", "Corners": ["FrontLeft", "FrontRight"]},
      )" +
         std::string(part) + R"(
    ],
    "Shop": []}]})";
}

// The extra text is put straight after the last field, so it is either empty or starts with a
// comma. Some cases repeat a field this way: with ", \"SpringHeight\": 90" the record holds
// SpringHeight twice, 20 first and 90 after it.
std::string Absorber(std::string_view extra) {
  return R"({"showedname": "Absorber", "Description": "Springs.", "parttype": "SuspensionPart",
    "suspensionparttype": "Absorber", "Corners": ["FrontLeft"], "SpringHeight": 20,
    "SpringRate": 30000, "AbsorberDamping": 4000)" +
         std::string(extra) + "}";
}

struct BrokenFile {
  // Used for the trace alone, to tell which case failed; it is not compared with the message.
  const char* Fault;
  std::string Text;                // none: no file at all
  std::vector<std::string> Named;  // what the message must say besides the file's name
};

class PartsFileTest : public testing::Test {
 protected:
  // Each call overwrites the same parts.json, so a path from an earlier call leads to the newest
  // text. The stream is a temporary that closes at the end of its statement, so the text is on
  // disk before the path is returned.
  std::filesystem::path Write(const std::string& text) {
    std::filesystem::path path = Folder / "parts.json";
    std::ofstream(path) << text;
    return path;
  }

  TemporaryFolder Folder;
};

TEST_F(PartsFileTest, ABrokenFileIsNamedWithItsFault) {
  // The quotes belong to the expected names, so "Absorber" in quotes does not match "Absorber FL".
  // A bad field is reported under the name written in the record, while a missing dependency is
  // reported under the names with the corner added: "Absorber FL" wants "Strut FL". In the case of
  // two of a name, the plain record "Hub FR" collides with the name that the hub record gets at
  // its front right corner.
  const BrokenFile cases[] = {
      {"missing", "", {"cannot be read"}},
      {"not JSON", "{\"Cars\": [", {}},
      {"no cars", R"({"Cars": []})", {"Cars"}},
      {"unknown group",
       CarWith(R"({"showedname": "Seat", "Description": "A seat.", "parttype": "Chassis"})"),
       {"Kart", "\"Seat\"", "parttype"}},
      {"unknown kind",
       CarWith(R"({"showedname": "Seat", "Description": "A seat.", "bodyparttype": "Wing"})"),
       {"\"Seat\"", "bodyparttype"}},
      {"unknown corner",
       CarWith(Absorber(R"(, "Corners": ["Middle"])")),
       {"\"Absorber\"", "Corners[0]"}},
      {"unknown field", CarWith(Absorber(R"(, "Prize": 10)")), {"\"Absorber\"", "Prize"}},
      {"no such dependency",
       CarWith(Absorber(R"(, "Dependent": true, "DependsOn": ["Strut"])")),
       {"\"Absorber FL\"", "DependsOn", "\"Strut FL\""}},
      {"dependent on nothing",
       CarWith(Absorber(R"(, "Dependent": true)")),
       {"\"Absorber\"", "DependsOn"}},
      {"travel out of range",
       CarWith(Absorber(R"(, "SpringHeight": 90)")),
       {"\"Absorber\"", "SpringHeight"}},
      {"negative price", CarWith(Absorber(R"(, "Price": -5)")), {"\"Absorber\"", "Price"}},
      {"massless with mass",
       CarWith(Absorber(R"(, "havingmass": true)")),
       {"\"Absorber\"", "mass"}},
      {"a fraction for a whole number",
       CarWith(Absorber(R"(, "SpringRate": 30000.5)")),
       {"\"Absorber\"", "SpringRate"}},
      {"gears out of order",
       CarWith(R"({"showedname": "Box", "Description": "Gears.", "parttype": "EnginePart",
                   "engineparttype": "GearBox", "GearRatios": [3.5, 1.2, 1.9], "TopGear": 4})"),
       {"\"Box\"", "GearRatios"}},
      {"Other without a shape",
       CarWith(R"({"showedname": "Thing", "Description": "A thing.", "parttype": "BodyPart"})"),
       {"\"Thing\"", "Shape"}},
      {"two of a name",
       CarWith(R"({"showedname": "Hub FR", "Description": "Again.", "parttype": "SuspensionPart",
                                    "suspensionparttype": "Hub", "location": "FrontRight"})"),
       {"\"Hub FR\"", "showedname"}},
      {"no paint",
       CarWith(Absorber(""),
               R"("CarName": "Kart", "Look": "Hatchback", "Paint": [1, 2], "Rims": [4, 5, 6])"),
       {"Cars[0]", "Paint"}},
      {"unknown look",
       CarWith(Absorber(""),
               R"("CarName": "Kart", "Look": "Tank", "Paint": [1, 2, 3], "Rims": [4, 5, 6])"),
       {"Cars[0]", "Look"}},
  };
  for (const BrokenFile& broken : cases) {
    SCOPED_TRACE(broken.Fault);
    // Nothing ever writes none.json, so an empty text stands for a file that does not exist rather
    // than for an empty one.
    const std::filesystem::path path =
        broken.Text.empty() ? Folder / "none.json" : Write(broken.Text);
    // The message itself is examined, so the error is caught here instead of by EXPECT_THROW. A
    // file that loads is one failure and the loop goes on, but an exception of another type leaves
    // the loop and ends the test.
    try {
      LoadPartsFile(path);
      ADD_FAILURE() << "It was read.";
    } catch (const JsonError& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(path.filename().string()));
      for (const std::string& named : broken.Named) {
        EXPECT_THAT(error.what(), testing::HasSubstr(named));
      }
    }
  }
}

TEST_F(PartsFileTest, ACornerRecordIsAPartAtEachCornerMirroredOnTheLeft) {
  const std::string wheel =
      R"({"showedname": "Wheel", "Description": "A wheel.", "parttype": "SuspensionPart",
      "suspensionparttype": "Wheel", "Corners": ["FrontLeft", "FrontRight"], "Dependent": true,
      "DependsOn": ["Hub"], "WheelColliderOffset": 0.05})";
  const std::string text = CarWith(wheel);
  const PartsFile file = LoadPartsFile(Write(text));
  // This refers into `file`, which must stay alive as long as the records are read.
  const CarRecord& car = file.Cars.at(0);
  // Two hubs and two wheels make four; the assertion also guards the fixed places used below.
  ASSERT_EQ(car.Parts.size(), 4u);
  EXPECT_EQ(car.Parts[0].showedname, "Hub FL");
  const PartRecord& left = car.Parts[2];
  const PartRecord& right = car.Parts[3];
  EXPECT_EQ(left.showedname, "Wheel FL");
  EXPECT_EQ(left.location, Location::FrontLeft);
  // The dependency was written as "Hub" and gets the same corner as the part that names it.
  EXPECT_THAT(left.DependsOn, testing::ElementsAre("Hub FL"));
  // The record gives 0.05 once: the right wheel keeps it and the left one gets its negative.
  EXPECT_FLOAT_EQ(left.WheelColliderOffset, -0.05f);
  EXPECT_EQ(right.showedname, "Wheel FR");
  EXPECT_FLOAT_EQ(right.WheelColliderOffset, 0.05f);
  // Its DependsOn names a corner that has no hub.
  EXPECT_THROW(LoadPartsFile(Write(CarWith(R"({"showedname": "Disk", "Description": "A disk.",
      "parttype": "SuspensionPart", "suspensionparttype": "BrakeDisk", "BrakingEfficiency": 900,
      "Corners": ["RearLeft"], "Dependent": true, "DependsOn": ["Hub"]})"))),
               JsonError);
}

// The group must match as well as the number, because the kinds of each group are numbered from 1
// and the same number turns up in all three.
int Count(const std::vector<PartRecord>& parts, PartType group, int kind) {
  return static_cast<int>(std::ranges::count_if(parts, [&](const PartRecord& part) {
    return part.parttype == group && part.Kind() == kind;
  }));
}

using ShippedPartsTest = EngineTest;

// What the garage's player is promised of the shipped cars, before any is built.
TEST_F(ShippedPartsTest, EachCarHasAStockOfEveryKindAndAShopOfRealUpgrades) {
  const PartsFile file = LoadPartsFile(Folders::Assets() / PartsFile::ResourcePath);
  ASSERT_GE(file.Cars.size(), 2u);
  std::set<Drive> drives;
  for (const CarRecord& car : file.Cars) {
    SCOPED_TRACE(car.CarName);
    int mass = 0;
    int power = 0;
    for (const PartRecord& part : car.Parts) {
      mass += part.havingmass ? part.mass : 0;
      // Both conditions together decide the choice, as && binds tighter than ?:, so power from a
      // part outside the engine group is left out of the sum.
      power += part.AddPower && part.parttype == PartType::EnginePart ? part.AddingPower : 0;
      // The drive is read from engine blocks alone; the set is compared once all cars are done.
      if (part.engineparttype == EnginePartType::EngineBlock) drives.insert(part.DriveType);
    }
    EXPECT_THAT(mass, testing::AllOf(testing::Ge(1000), testing::Le(1250)));
    EXPECT_THAT(power, testing::AllOf(testing::Ge(600), testing::Le(900)));

    int prices = 0;
    for (const PartRecord& part : car.Shop) prices += part.Price;
    // 8500 is the money the shop shows at the start, so the whole shop must cost more than 17000.
    EXPECT_GT(prices, 2 * 8500) << "The money must not buy the shop.";

    // Every kind is on the car and in the shop, the car's body aside, which is never sold; of the
    // drive shafts, those of the car's drive.
    for (int kind = 1; kind < BodyKindCount; ++kind) {
      const auto body = static_cast<BodyPartType>(kind);
      EXPECT_EQ(Count(car.Parts, PartType::BodyPart, kind), 1) << EnumName(body);
      if (body != BodyPartType::CarBody) {
        EXPECT_GE(Count(car.Shop, PartType::BodyPart, kind), 1) << EnumName(body);
      }
    }
    // A car with a left driveshaft among its parts counts as front driven. It is then excused
    // DriveshaftRWD, and a car without one is excused DriveshaftL and DriveshaftR, both on the car
    // and in the shop.
    const bool isFront =
        Count(car.Parts, PartType::EnginePart, static_cast<int>(EnginePartType::DriveshaftL)) > 0;
    for (int kind = 1; kind < EngineKindCount; ++kind) {
      const auto engine = static_cast<EnginePartType>(kind);
      const bool isShaft =
          engine == EnginePartType::DriveshaftL || engine == EnginePartType::DriveshaftR;
      if ((isShaft && !isFront) || (engine == EnginePartType::DriveshaftRWD && isFront)) continue;
      // A compressor may be absent from the stock car, but the shop must still sell one.
      if (engine != EnginePartType::Compressor) {
        EXPECT_EQ(Count(car.Parts, PartType::EnginePart, kind), 1) << EnumName(engine);
      }
      EXPECT_GE(Count(car.Shop, PartType::EnginePart, kind), 1) << EnumName(engine);
    }
    // Suspension parts repeat from corner to corner, so no count of one is asked of the car here;
    // whether its suspension is complete is checked on the built car through isSuspensionOk.
    for (int kind = 1; kind < SuspensionKindCount; ++kind) {
      const auto suspension = static_cast<SuspensionPartType>(kind);
      EXPECT_GE(Count(car.Shop, PartType::SuspensionPart, kind), 1) << EnumName(suspension);
    }
  }
  // Front and rear drive must both occur among the cars, and no other drive may.
  EXPECT_EQ(drives, (std::set<Drive>{Drive::FWD, Drive::RWD}));
}

// A garage of its own around the shipped cars, with the car chosen by the scene.
class ConstructorCarsTest : public PhysicsTest {
 protected:
  // Builds the objects the core refers to and hands them over in the same builder, with the named
  // car already chosen. The builder captures its own copy of the name.
  void OpenGarageWith(const std::string& carName) {
    RestartIn("Garage", [carName] {
      AddGround();
      SceneObject& shop = SceneObject::Create("ShopGO");
      SceneObject& garage = SceneObject::Create("GarageGO");
      SceneObject& cars = SceneObject::Create("CarsContainer");
      const ConstructorCars looks = BuildConstructorCars(cars, shop);
      SceneObject& point = SceneObject::Create("GaragePoint");
      SceneObject& track = SceneObject::Create("RaceTrackPoint");
      track.SetPosition({0, 0.05f, -200});
      // Set 50 below the garage, which keeps previewed parts away from the car.
      SceneObject& turntable = SceneObject::Create("PreviewPartDummy");
      turntable.SetPosition({0, -50, 0});
      SceneObject& preview = turntable.AddChild("PreviewCamera");
      preview.SetActive(false);
      SceneObject& eye = SceneObject::Create("MainCamera");
      eye.SetPosition({0, 2, 5});
      eye.Add<Camera>();
      CarConstructorCore& core = eye.Add<CarConstructorCore>();
      eye.Add<CamControl>();
      core.ShopGO = shop;
      core.GarageGO = garage;
      core.CarsContainer = cars;
      core.GaragePoint = point;
      core.RaceTrackPoint = track;
      core.PreviewPartDummy = turntable;
      core.PreviewCamera = preview.Add<Camera>();
      core.CarPaintMaterial = looks.CarPaint;
      core.RimPaintMaterial = looks.RimPaint;
      core.Car = cars.FindChild(carName);
    });
    // The tests read the core's verdicts and the parts' places right after opening, so this second
    // of running belongs to the setup.
    RunSeconds(1);
  }

  // Dereferences what the search finds, so a garage must be open. The reference is good only until
  // the next OpenGarageWith.
  static CarConstructorCore& Core() { return *FindInScenes<CarConstructorCore>(); }
};

TEST_F(ConstructorCarsTest, EachCarIsCompleteAndDrivesUpThroughTheGears) {
  const PartsFile file = LoadPartsFile(Folders::Assets() / PartsFile::ResourcePath);
  for (const CarRecord& record : file.Cars) {
    SCOPED_TRACE(record.CarName);
    OpenGarageWith(record.CarName);
    CarConstructorCore& core = Core();
    ASSERT_TRUE(core.Car);
    EXPECT_TRUE(core.isEngineOk);
    EXPECT_TRUE(core.isSuspensionOk);
    // The body verdict is asked for explicitly before it is read, unlike the engine and suspension
    // verdicts above.
    core.checkBody();
    EXPECT_TRUE(core.isBodyOk);
    EXPECT_THAT(core.car_mass, testing::AllOf(testing::Ge(1000), testing::Le(1250)));
    EXPECT_TRUE(core.InactiveCarParts.empty()) << "No stock part is a duplicate.";

    // Each part hangs where the garage put it, and so each is seen where its slot says.
    ParametersKeeper& keeper = *core.ParamsKeeper;
    for (const aWheel& wheel : keeper.Wheels) {
      ASSERT_TRUE(wheel.Hub && wheel.BrakeDisk && wheel.Absorber && wheel.Wheel);
      EXPECT_EQ(wheel.Wheel->Parent(), wheel.BrakeDisk);
      // The visible wheel and its physics collider are separate objects, so their places are
      // compared to show that they agree.
      EXPECT_LT(glm::distance(wheel.Wheel->Position(), wheel.WheelCollider->Object().Position()),
                0.3f);
    }

    core.RaceModeInitialize();
    ASSERT_EQ(core.gameMode, CarConstructorCore::GameMode::Driving);
    // The car gets half a second at the track before the throttle is pressed.
    RunSeconds(0.5);
    // The key counts as held until the matching release, so W is down for the whole eight seconds.
    Game->Feed(InputEvents::KeyChange{Key::W, true});
    RunSeconds(8);
    Game->Feed(InputEvents::KeyChange{Key::W, false});
    const CarController& controller = *core.Car->Find<CarController>();
    EXPECT_GE(controller.CurrentGear, 2);
    EXPECT_GT(keeper.Speed, 40);
    // The track point lies at x = 0 and the car drives along z, so x is its sideways drift.
    EXPECT_LT(std::abs(core.Car->Position().x), 3) << "It keeps straight.";
    // The y of the up vector is the cosine of the tilt, so 0.95 allows about 18 degrees.
    EXPECT_GT(core.Car->Up().y, 0.95f) << "It stays on its wheels.";
  }
}

// A part's pose on the car is its pose relative to where the garage puts it, so a part taken off
// and put back stands where it stood, and one from the shop where its kind goes.
TEST_F(ConstructorCarsTest, APartPutBackStandsWhereItStood) {
  // Each name must exist on both cars, as the same list is used for the two.
  const char* leaves[] = {"Wheel FL",    "Caliper FR", "Arm FL",         "Hood",
                          "Mirror left", "Grill",      "Steering wheel", "Air filter",
                          "Beam axle",   "Muffler",    "Absorber RR"};
  for (const char* carName : {"Hatchback", "Coupe"}) {
    SCOPED_TRACE(carName);
    OpenGarageWith(carName);
    CarConstructorCore& core = Core();
    SceneObject& car = *core.Car;
    // Inactive parts are searched too. An unknown name throws with that name in the message, so a
    // renamed part is easy to trace.
    const auto partOnCar = [&](std::string_view name) -> CarPart& {
      for (const Ref<CarPart>& part : car.FindAllInChildren<CarPart>(Inactive::Include)) {
        if (part->showedname == name) return *part;
      }
      throw std::invalid_argument(std::string(name));
    };
    // MountPart wants the part's place in InactiveCarParts, which is looked up each time because
    // the list changes as parts come and go. A failed assertion in here leaves only the lambda;
    // for the leaves, the caller's check that the part is active then stops the test.
    const auto mountFromGarage = [&](CarPart& part) {
      const auto found = std::ranges::find(core.InactiveCarParts, Ref<CarPart>(part));
      ASSERT_NE(found, core.InactiveCarParts.end());
      core.MountPart(part, true, static_cast<int>(found - core.InactiveCarParts.begin()));
    };
    for (const char* name : leaves) {
      SCOPED_TRACE(name);
      CarPart& part = partOnCar(name);
      // Measured in the car's own space, so that a small movement of the car between the two
      // readings does not count.
      const Vec3 before = car.ToLocal(part.Object().Position());
      core.UnMountPart(part, true, true);
      ASSERT_FALSE(part.Object().IsActiveInScene()) << core.TextToShow;
      mountFromGarage(part);
      ASSERT_TRUE(part.Object().IsActiveInScene()) << core.TextToShow;
      RunFrame();
      EXPECT_THAT(car.ToLocal(part.Object().Position()), IsNear(before, 0.01f));
    }

    // A spoiler rides on the boot lid, and rises with it.
    CarPart& trunk = partOnCar("Trunk door");
    for (const Ref<CarPart>& sold : core.PartsInShop) {
      // The shop holds spoilers for more than one car, so the name alone is not enough and
      // BodyType must match as well.
      if (sold->showedname == "Rear spoiler" && sold->BodyType == carName) core.BuyPart(*sold);
    }
    ASSERT_FALSE(core.InactiveCarParts.empty());
    // The bought spoiler is expected at the end of the list of parts in the garage.
    CarPart& spoiler = *core.InactiveCarParts.back();
    mountFromGarage(spoiler);
    EXPECT_EQ(spoiler.Object().Parent(), Ref(trunk.Object()));
    const Bounds lid = trunk.Object().Find<Model>()->WorldBounds();
    const Vec3 wing = spoiler.Object().Find<Model>()->WorldBounds().Centre();
    // The height is compared with the lid's top: with a lid reaching 1.0, the spoiler's centre
    // must lie above 0.9.
    EXPECT_GT(wing.y, lid.Max.y - 0.1f);
    EXPECT_LT(glm::distance(OnGround(wing), OnGround(lid.Centre())), 1.2f);
  }
}

TEST_F(ConstructorCarsTest, LidsRiseAndTheDoorSwingsOut) {
  for (const char* carName : {"Hatchback", "Coupe"}) {
    SCOPED_TRACE(carName);
    OpenGarageWith(carName);
    CarConstructorCore& core = Core();
    int opened = 0;
    for (const Ref<CarPart>& part : core.Car->FindAllInChildren<CarPart>()) {
      if (!part->openable) continue;
      SCOPED_TRACE(part->showedname);
      // Taken before the part is moved, since the open bounds are judged against it.
      const Bounds shut = part->Object().Find<Model>()->WorldBounds();
      core.OpenClosePart(part->Object());
      // Gives the swing time to finish before measuring; the same wait after closing lets the next
      // part start from a shut car.
      RunSeconds(1.2);
      ASSERT_TRUE(part->IsOpen);
      const Bounds open = part->Object().Find<Model>()->WorldBounds();
      if (part->rotationAxis == RotationAxis::X) {
        EXPECT_GT(open.Max.y, shut.Max.y + 0.3f);
      } else {
        const float car = core.Car->Position().x;
        // Distances from the car's middle are compared without sign, so a door on either side
        // passes if it moves outwards: a centre 0.8 away when shut must be more than 1.0 away when
        // open.
        EXPECT_GT(std::abs(open.Centre().x - car), std::abs(shut.Centre().x - car) + 0.2f);
      }
      core.OpenClosePart(part->Object());
      RunSeconds(1.2);
      ++opened;
    }
    // Counted per car; without it the test would pass if no part were openable.
    EXPECT_EQ(opened, 3);
  }
}

// The garage draws in software: a car is kept to what that draws at speed.
TEST_F(ConstructorCarsTest, ACarKeepsToAModerateNumberOfTriangles) {
  OpenGarageWith("Hatchback");
  size_t triangles = 0;
  for (const Ref<Model>& model : Core().Car->FindAllInChildren<Model>()) {
    // Three indices make a triangle, so the limit of 30000 stands for 90000 indices. A shape used
    // by several models is counted for each of them.
    for (const ModelPart& part : model->Parts()) triangles += part.Shape->IndexCount() / 3;
  }
  EXPECT_LT(triangles, 30000u);
  // The lower bound catches a search that found few models or none, which the upper bound alone
  // would let pass.
  EXPECT_GT(triangles, 3000u);
}

}  // namespace
}  // namespace Kerbside
