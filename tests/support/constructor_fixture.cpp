/*
 * Builds a garage out of boxes, with one kart, a shop, a stored spare part and a floor, and gives
 * tests shortcuts for working the car constructor in it. OpenGarage restarts the engine into a
 * scene whose callback builds everything. The kart comes first, because shop and spare parts
 * depend on kart parts, and the core is wired up once the objects it refers to exist. The helpers
 * look objects up in the scene at each call instead of keeping pointers, so they stay right after
 * another OpenGarage. Parts are addressed by their shown name, and the first match wins.
 */
#include "support/constructor_fixture.h"

#include <stdexcept>

#include "constructor/animated_car_parts.h"
#include "constructor/car_controller.h"
#include "engine/audio/sound_clip.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/scene/scene_search.h"

namespace Kerbside {

using namespace Dorvel;

namespace {

// Serves as the object's name, the keeper's CarName and the type that parts fit, so these agree.
constexpr const char* KartName = "Kart";

// One row drives everything built at a corner: Corner goes to the parts, Wheel to the keeper's
// entry and Suffix into the names. Side mirrors the x offsets, so 0.7 becomes -0.7 on the left.
struct CornerPlace {
  Location Corner;
  WheelLocation Wheel;
  const char* Suffix;
  float Side;  // -1 on the left
  // Positive at the front. The sign also decides which wheels steer and which take the handbrake.
  float Z;
};

constexpr CornerPlace Corners[] = {
    {Location::FrontLeft, WheelLocation::FL, "FL", -1, 1.2f},
    {Location::FrontRight, WheelLocation::FR, "FR", 1, 1.2f},
    {Location::RearLeft, WheelLocation::RL, "RL", -1, -1.2f},
    {Location::RearRight, WheelLocation::RR, "RR", 1, -1.2f},
};

// The stock engine parts on the block, in the block's space; with the block's 200 they make 800.
struct StockPart {
  EnginePartType Kind;
  Vec3 At;
};

// The camshaft must stay the first row, because the shop places its camshafts at Stock[0].At.
constexpr StockPart Stock[] = {
    {EnginePartType::Camshaft, {-0.3f, 0.25f, -0.15f}},
    {EnginePartType::Carburetor, {-0.1f, 0.25f, -0.15f}},
    {EnginePartType::Crankshaft, {0.1f, 0.25f, -0.15f}},
    {EnginePartType::CylinderHead, {0.3f, 0.25f, -0.15f}},
    {EnginePartType::CylinderHeadCover, {-0.3f, 0.25f, 0.15f}},
    {EnginePartType::GearBox, {-0.1f, 0.25f, 0.15f}},
    {EnginePartType::IntakeManifold, {0.1f, 0.25f, 0.15f}},
    {EnginePartType::OilPan, {0.3f, 0.25f, 0.15f}},
    {EnginePartType::Pistons, {-0.4f, 0, 0}},
    {EnginePartType::IgnitionSystem, {0.4f, 0, 0}},
    {EnginePartType::TimingBelt, {0, 0, 0.3f}},
    {EnginePartType::CamshaftBearingBridge, {0, 0, -0.3f}},
};
// Twelve rows of 50 make 600, and the block adds 200. A row added or removed shifts the total.
constexpr int StockPower = 50;
constexpr int BlockPower = 200;

// Used for the dummy under the car and for the block under the Engine group. That group has no
// offset of its own, so both end up at the same spot.
const Vec3 EngineDummyAt{0, 0.55f, 1.1f};
const Vec3 Floor{0, 0, 0};

// Made once for a garage and handed to all its builders, so the core is given the same paint and
// rim materials that the body and the wheels wear.
struct Looks {
  SharedMaterial Paint = MakeMaterial({.Name = "CarPaint", .Tint = Rgb(0xB03020)});
  SharedMaterial Rim = MakeMaterial({.Name = "RimPaint", .Tint = Rgb(0xC0C0C0)});
  SharedMaterial Metal = MakeMaterial({.Name = "Metal", .Tint = Rgb(0x606060)});
};

SharedTexture Swatch(Color colour) {
  return Texture::Generate(PixelSize(30), Texture::Use::Picture, [=](Vec2) { return colour; });
}

// A part with a box model under `parent`, `at` in the parent's space, fitting the kart; unmountable
// and of 10 kg unless changed.
CarPart& NewPart(SceneObject& parent, std::string name, PartType group, Vec3 at,
                 std::vector<ModelPart> model) {
  SceneObject& object = parent.AddChild(name);
  object.SetLocalPosition(at);
  object.Add<Model>(std::move(model));
  CarPart& part = object.Add<CarPart>();
  // The name is still needed here, so this has to come before it is moved from on the next line.
  part.Description = "A part called " + name + ".";
  part.showedname = std::move(name);
  part.parttype = group;
  // All three types name the kart. A part meant for another car has to override them afterwards.
  part.BodyType = part.SuspensionType = part.EngineType = KartName;
  part.unMountable = true;
  part.havingmass = true;
  part.mass = 10;
  part.Price = 100;
  return part;
}

CarPart& NewPart(SceneObject& parent, std::string name, PartType group, Vec3 at, Vec3 size,
                 const SharedMaterial& look) {
  return NewPart(parent, std::move(name), group, at, {{MeshBuilder().Box({}, size).Build(), look}});
}

// Adds to the list and does not clear it, so a second call for the same part extends its
// dependencies. The pointers must not be null, as their objects are looked up at once.
void DependsOn(CarPart& part, std::initializer_list<const CarPart*> others, bool all = false) {
  part.Dependent = true;
  part.DependsOnAll = all;
  for (const CarPart* other : others) part.DependsOn.emplace_back(other->Object());
}

// Carries the kart parts that shop and spare parts depend on from BuildKart to the later steps;
// null until the kart is built.
struct KartParts {
  CarPart* Block = nullptr;
  CarPart* CarBody = nullptr;
  CarPart* DiskFL = nullptr;
  CarPart* HubFL = nullptr;
};

// Sorts the parts into Body, Suspension and Engine groups without offsets of their own, so places
// given in a group are also places in the car. Dummies mark where parts belong and are entered in
// the keeper along the way. Smaller parts hang under the part that carries them and are placed
// relative to it.
SceneObject& BuildKart(SceneObject& container, const Looks& looks, KartParts& made) {
  SceneObject& car = container.AddChild(KartName);
  car.Add<RigidBody>(1000.0f);
  ParametersKeeper& keeper = car.Add<ParametersKeeper>();
  keeper.CarName = KartName;
  keeper.vinyls.push_back({"Stripes", Swatch(Rgb(0xFFFFFF))});
  car.Add<CarController>();
  car.Add<AnimatedCarParts>();

  SceneObject& chassis = car.AddChild("Chassis");
  chassis.SetLayer(UnseenLayer);
  // Spans heights 0.5 to 0.8, so it clears the floor at 0. It has no model.
  chassis.Add<Collider>(BoxShape{{0, 0.65f, 0}, {1.4f, 0.3f, 3.2f}});

  SceneObject& body = car.AddChild("Body");
  SceneObject& suspension = car.AddChild("Suspension");
  SceneObject& engine = car.AddChild("Engine");

  // Body.
  CarPart& carBody =
      NewPart(body, "Car body", PartType::BodyPart, {0, 0.75f, 0}, {1.6f, 0.5f, 3.6f}, looks.Paint);
  carBody.bodyparttype = BodyPartType::CarBody;
  // NewPart makes parts unmountable; the body is the one part of the kart that is not.
  carBody.unMountable = false;
  carBody.paintable = true;
  carBody.mass = 500;
  // As large as the model. Being a trigger, it reports overlaps without pushing anything.
  carBody.Object().Add<Collider>(BoxShape{{}, {1.6f, 0.5f, 3.6f}}, ColliderKind::Trigger);
  // With a trim that paint leaves alone.
  CarPart& hood =
      NewPart(body, "Hood", PartType::BodyPart, {0, 1.03f, 1.1f},
              {{MeshBuilder().Box({}, {1.3f, 0.04f, 1}).Build(), looks.Paint},
               {MeshBuilder().Box({0, 0, 0.5f}, {1.3f, 0.05f, 0.05f}).Build(), looks.Metal}});
  hood.bodyparttype = BodyPartType::Hood;
  hood.openable = hood.paintable = true;
  hood.rotationAxis = RotationAxis::X;
  hood.opendirection = OpenDirection::Negative;
  DependsOn(hood, {&carBody});
  // Under the body's root, so that the body check finds the steering wheel.
  SceneObject& steeringDummy = body.AddChild("SteeringWheelDummy");
  steeringDummy.SetLocalPosition({-0.35f, 1, 0.3f});
  keeper.Body.SteeringWheelDummy = steeringDummy;
  NewPart(steeringDummy, "Steering wheel", PartType::BodyPart, {}, {0.35f, 0.35f, 0.05f},
          looks.Metal)
      .bodyparttype = BodyPartType::SteeringWheel;
  NewPart(body, "Driver seat", PartType::BodyPart, {-0.35f, 0.7f, -0.2f}, {0.45f, 0.5f, 0.45f},
          looks.Metal)
      .bodyparttype = BodyPartType::DriverSeat;

  // Engine.
  SceneObject& engineDummy = car.AddChild("EngineDummy");
  engineDummy.SetLocalPosition(EngineDummyAt);
  keeper.Engine.EngineDummy = engineDummy;
  CarPart& block = NewPart(engine, "Engine block", PartType::EnginePart, EngineDummyAt,
                           {0.5f, 0.35f, 0.45f}, looks.Metal);
  block.engineparttype = EnginePartType::EngineBlock;
  block.DriveType = Drive::FWD;
  block.AddPower = true;
  block.AddingPower = BlockPower;
  block.mass = 150;
  block.Price = 2000;
  // Remembered in the loop for the cover's dependencies after it, which dereference all three.
  // Stock must keep a row for each of these kinds.
  CarPart* camshaft = nullptr;
  CarPart* head = nullptr;
  CarPart* cover = nullptr;
  for (const StockPart& stock : Stock) {
    CarPart& part = NewPart(block.Object(), "Stock " + EnumName(stock.Kind), PartType::EnginePart,
                            stock.At, Vec3(0.12f), looks.Metal);
    part.engineparttype = stock.Kind;
    part.AddPower = true;
    part.AddingPower = StockPower;
    DependsOn(part, {&block});
    if (stock.Kind == EnginePartType::Crankshaft) part.spinning = true;
    if (stock.Kind == EnginePartType::Camshaft) camshaft = &part;
    if (stock.Kind == EnginePartType::CylinderHead) head = &part;
    if (stock.Kind == EnginePartType::CylinderHeadCover) cover = &part;
    if (stock.Kind == EnginePartType::GearBox) {
      part.GearRatios = {3.2f, 2.0f, 1.4f, 1.0f, 0.8f};
      part.TopGear = 4;
    }
  }

  // The loop has tied the cover to the block alone. Clearing first keeps the block from being
  // listed twice, and the new call also sets DependsOnAll.
  cover->DependsOn.clear();
  DependsOn(*cover, {&block, head, camshaft}, true);

  // Suspension.
  for (const CornerPlace& place : Corners) {
    const std::string suffix = place.Suffix;
    const float side = place.Side;
    // For the front left this is -0.7, 0.3, 1.2. The hub and its dummy share it.
    const Vec3 at{0.7f * side, 0.3f, place.Z};
    SceneObject& hubDummy = car.AddChild("HubDummy " + suffix);
    hubDummy.SetLocalPosition(at);
    SceneObject& armDummy = suspension.AddChild("ArmDummy " + suffix);
    armDummy.SetLocalPosition({0.3f * side, 0.3f, place.Z});
    SceneObject& wheelObject = car.AddChild("WheelCollider " + suffix);
    // A little above the hub's centre, 0.375 against 0.3.
    wheelObject.SetLocalPosition({at.x, 0.375f, at.z});
    WheelCollider& collider = wheelObject.Add<WheelCollider>();
    // Half the 0.6 height of the wheel's box, so collider and model agree in size.
    collider.Radius = 0.3f;
    SceneObject& holder = wheelObject.AddChild("WCRotationHolder " + suffix);

    const bool isFront = place.Z > 0;
    // Entries follow the order of Corners; the front pair steers and the rear pair has the
    // handbrake.
    keeper.Wheels.push_back({.wheelLocation = place.Wheel,
                             .WheelCollider = collider,
                             .steering = isFront,
                             .handbrake = !isFront,
                             .HubDummy = hubDummy,
                             .ArmDummy = armDummy,
                             .WCRotationHolder = holder});

    CarPart& hub = NewPart(suspension, "Hub " + suffix, PartType::SuspensionPart, at,
                           {0.1f, 0.2f, 0.2f}, looks.Metal);
    hub.suspensionparttype = SuspensionPartType::Hub;
    hub.rotationAxis = RotationAxis::Y;
    // Parent and dependency are not always the same part. The disk hangs under the hub and depends
    // on it, and the wheel does likewise with the disk, but the caliper hangs under the hub and
    // depends on the disk.
    CarPart& disk = NewPart(hub.Object(), "Brake disk " + suffix, PartType::SuspensionPart,
                            {0.08f * side, 0, 0}, {0.03f, 0.26f, 0.26f}, looks.Metal);
    disk.suspensionparttype = SuspensionPartType::BrakeDisk;
    disk.BrakingEfficiency = 1500;
    DependsOn(disk, {&hub});
    CarPart& caliper = NewPart(hub.Object(), "Caliper " + suffix, PartType::SuspensionPart,
                               {0.08f * side, 0.12f, 0}, {0.06f, 0.08f, 0.1f}, looks.Metal);
    caliper.suspensionparttype = SuspensionPartType::Caliper;
    caliper.BrakingEfficiency = 500;
    DependsOn(caliper, {&disk});
    CarPart& absorber = NewPart(hub.Object(), "Absorber " + suffix, PartType::SuspensionPart,
                                {-0.05f * side, 0.25f, 0}, {0.08f, 0.3f, 0.08f}, looks.Metal);
    absorber.suspensionparttype = SuspensionPartType::Absorber;
    absorber.SpringHeight = 15;
    absorber.SpringRate = 35000;
    absorber.AbsorberDamping = 4500;
    DependsOn(absorber, {&hub});
    // The offsets add up along the parents: 0.7 for the hub, 0.08 for the disk and 0.06 here put
    // the wheel 0.84 from the car's middle.
    CarPart& wheel = NewPart(disk.Object(), "Wheel " + suffix, PartType::SuspensionPart,
                             {0.06f * side, 0, 0}, {0.2f, 0.6f, 0.6f}, looks.Rim);
    wheel.suspensionparttype = SuspensionPartType::Wheel;
    // Repeats the wheel's own offset from the disk, sign included, so the two must be changed
    // together.
    wheel.WheelColliderOffset = 0.06f * side;
    wheel.paintable = true;
    wheel.mass = 15;
    DependsOn(wheel, {&disk});
    for (CarPart* part : {&hub, &disk, &caliper, &absorber, &wheel}) part->location = place.Corner;
    // The shop's spacer and the spare absorber are made for this corner only.
    if (place.Corner == Location::FrontLeft) {
      made.HubFL = &hub;
      made.DiskFL = &disk;
    }
  }
  SceneObject& axleDummy = suspension.AddChild("BeamAxleDummy");
  // Level with the rear hubs. The beam reaches 0.6 to each side and so ends just short of them, as
  // their inner faces are at 0.65.
  axleDummy.SetLocalPosition({0, 0.3f, -1.2f});
  keeper.BeamAxleDummy = axleDummy;
  NewPart(axleDummy, "Beam axle", PartType::SuspensionPart, {}, {1.2f, 0.08f, 0.08f}, looks.Metal)
      .suspensionparttype = SuspensionPartType::BeamAxle;

  SceneObject& driver = car.AddChild("CameraDriverPosition");
  driver.SetLocalPosition({-0.35f, 1.2f, 0});
  keeper.CameraDriverPosition = driver;

  made.Block = &block;
  made.CarBody = &carBody;
  return car;
}

// Offers three parts that depend on kart parts and one that belongs to another car. Both camshafts
// use the stock one's local place, so they are rivals for the same spot on the block.
void BuildShop(SceneObject& shop, const Looks& looks, const KartParts& kart) {
  CarPart& camshaft =
      NewPart(shop, "Sport camshaft", PartType::EnginePart, Stock[0].At, Vec3(0.12f), looks.Metal);
  camshaft.engineparttype = EnginePartType::Camshaft;
  camshaft.AddPower = true;
  // Taking the place of the stock camshaft's 50, this would lift the total from 800 to 900.
  camshaft.AddingPower = 150;
  camshaft.Price = 1500;
  DependsOn(camshaft, {kart.Block});

  CarPart& spacer = NewPart(shop, "Spacer FL", PartType::SuspensionPart, {-0.02f, 0, 0},
                            {0.02f, 0.2f, 0.2f}, looks.Metal);
  spacer.suspensionparttype = SuspensionPartType::Wider;
  spacer.location = Location::FrontLeft;
  spacer.WiderOffset = 5;
  spacer.Price = 300;
  DependsOn(spacer, {kart.DiskFL});

  CarPart& rack = NewPart(shop, "Roof rack", PartType::BodyPart, {0, 1.1f, -0.4f},
                          {1.2f, 0.05f, 1.2f}, looks.Metal);
  rack.bodyparttype = BodyPartType::RoofRack;
  rack.Price = 900;
  DependsOn(rack, {kart.CarBody});

  CarPart& truck =
      NewPart(shop, "Truck camshaft", PartType::EnginePart, Stock[0].At, Vec3(0.12f), looks.Metal);
  truck.engineparttype = EnginePartType::Camshaft;
  // Replaces the kart types from NewPart, which gives tests a part of the right kind for the wrong
  // car.
  truck.EngineType = truck.BodyType = truck.SuspensionType = "Truck";
  truck.Price = 1200;
}

// Half a kilometre a side, in tiles, since rays meet triangles exactly.
void AddFloor() {
  constexpr int Tiles = 10;
  constexpr uint32_t Row = Tiles + 1;
  TriangleShape tiles;
  // Walks 11 by 11 grid points row by row. Column and row less 5, times 50, run from -250 to 250.
  for (uint32_t i = 0; i < Row * Row; ++i) {
    tiles.Points.push_back(AtHeight((Vec2(i % Row, i / Row) - Tiles / 2.0f) * 50.0f, Floor.y));
    // Each point outside the first row and column closes the tile behind it with two triangles.
    // Point 12 gives 0, 11, 12 and 0, 12, 1, all of them already added.
    if (i % Row > 0 && i / Row > 0) {
      tiles.Indices.insert(tiles.Indices.end(), {i - Row - 1, i - 1, i, i - Row - 1, i, i - Row});
    }
  }
  SceneObject::Create("Floor").Add<Collider>(tiles, ColliderKind::Static);
}

// At 44100 samples a second this lasts ten seconds, so a sound is still playing when a test asks
// for it some frames later.
SharedClip Tone() { return std::make_shared<SoundClip>(std::vector<int16_t>(10 * 44100, 2000)); }

// Ties a name to a field of the core, so that building, Heard and Hush all go through one table.
struct SoundSlot {
  const char* Name;
  Ref<SoundSource> CarConstructorCore::*Field;
};

constexpr SoundSlot Sounds[] = {
    {"Unmount", &CarConstructorCore::unMountSound},
    {"Mount", &CarConstructorCore::MountSound},
    {"Error", &CarConstructorCore::ErrorSound},
    {"DoorClose", &CarConstructorCore::DoorCloseSound},
    {"DoorOpen", &CarConstructorCore::DoorOpenSound},
    {"Skid", &CarConstructorCore::SkidSound},
    {"Buy", &CarConstructorCore::Buy},
    {"Spray", &CarConstructorCore::Spray},
};

void BuildGarage(const ConstructorTest::Change& change) {
  const Looks looks;
  SceneObject& garagePoint = SceneObject::Create("GaragePoint");
  garagePoint.SetPosition(Floor);
  SceneObject& racePoint = SceneObject::Create("RaceTrackPoint");
  // Within the floor, which ends at 250.
  racePoint.SetPose({200, 0, 0}, FromEuler({0, 90, 0}));

  SceneObject& cars = SceneObject::Create("Cars");
  KartParts kart;
  SceneObject& car = BuildKart(cars, looks, kart);
  SceneObject& shop = SceneObject::Create("Shop");
  BuildShop(shop, looks, kart);
  SceneObject& garage = SceneObject::Create("Garage");
  CarPart& spare = NewPart(garage, "Sport absorber FL", PartType::SuspensionPart,
                           {-0.05f, 0.25f, 0}, {0.08f, 0.3f, 0.08f}, looks.Metal);
  spare.suspensionparttype = SuspensionPartType::Absorber;
  spare.location = Location::FrontLeft;
  spare.SpringHeight = 12;
  spare.SpringRate = 50000;
  spare.AbsorberDamping = 5000;
  DependsOn(spare, {kart.HubFL});
  // Stored parts are switched off. FindPart includes inactive objects, so the spare can still be
  // found by name.
  spare.Object().SetActive(false);

  SceneObject& turntable = SceneObject::Create("Turntable");
  // Far below the floor, with the preview camera one above it and three back.
  turntable.SetPosition({0, -50, 0});
  SceneObject& preview = SceneObject::Create("PreviewCamera");
  preview.SetPosition({0, -49, -3});
  Camera& previewCamera = preview.Add<Camera>();
  // The main camera draws all layers but this one, so whatever is on it appears in the preview
  // alone.
  previewCamera.Layers = LayerBit(8);
  previewCamera.Order = 1;
  previewCamera.Background = Rgb(0x303840);
  preview.SetActive(false);

  SceneObject& main = SceneObject::Create("Main Camera");
  main.SetPose({0, 2, -4}, FromEuler({20, 0, 0}));
  main.Add<Camera>().Layers = AllLayers & ~LayerBit(8);
  // The core sits on the main camera's object, which is why PointAt can move the camera through
  // Core().Object().
  CarConstructorCore& core = main.Add<CarConstructorCore>();
  main.Add<CamControl>();

  core.Car = car;
  core.ShopGO = shop;
  core.GarageGO = garage;
  core.CarsContainer = cars;
  core.GaragePoint = garagePoint;
  core.RaceTrackPoint = racePoint;
  core.PreviewPartDummy = turntable;
  core.PreviewCamera = previewCamera;
  for (const SoundSlot& slot : Sounds) {
    SoundSource& sound = main.AddChild(slot.Name).Add<SoundSource>();
    sound.Clip = Tone();
    core.*slot.Field = sound;
  }
  for (SharedTexture* picture :
       {&core.BodyIcon, &core.SuspIcon, &core.EngineIcon, &core.MountIcon, &core.TuneIcon,
        &core.PaintIcon, &core.MountCursor, &core.TuneCursor, &core.PaintCursor}) {
    *picture = Swatch(Rgb(0x80A0C0));
  }
  core.BodyColors = {Rgb(0x2040C0), Rgb(0x20A040), Rgb(0xE0C020)};
  // One icon for each colour, in the same order, so an index fits both lists.
  for (const Color& colour : core.BodyColors) core.BodyColorsIcons.push_back(Swatch(colour));
  core.CarPaintMaterial = looks.Paint;
  core.RimPaintMaterial = looks.Rim;

  AddFloor();
  // Runs last, so a test can replace or remove anything wired up above.
  if (change) change(core);
}

// Looks at inactive parts too and wants the exact shown name. An empty root gives null, as when
// nothing is being previewed.
Ref<CarPart> FindPart(const Ref<SceneObject>& root, std::string_view name) {
  if (!root) return nullptr;
  for (const Ref<CarPart>& part : root->FindAllInChildren<CarPart>(Inactive::Include)) {
    if (part->showedname == name) return part;
  }
  return nullptr;
}

}  // namespace

// Every test starts in the unchanged garage after half a second of running. A test that calls
// OpenGarage itself gets a single frame and must run more if it needs them.
ConstructorTest::ConstructorTest() {
  OpenGarage();
  RunSeconds(0.5);
}

void ConstructorTest::OpenGarage(Change change) {
  // The change is captured by value, because the callback can run again when the scene is loaded
  // later.
  RestartIn("Garage", [change] { BuildGarage(change); });
  RunFrame();
}

CarConstructorCore& ConstructorTest::Core() {
  return *FindInScenes<CarConstructorCore>(Inactive::Include);
}

SceneObject& ConstructorTest::Kart() { return *FindObjectByName(KartName, Inactive::Include); }

ParametersKeeper& ConstructorTest::Keeper() { return *Kart().Find<ParametersKeeper>(); }

// The reference points into the keeper's list and holds only until that list grows or shrinks.
aWheel& ConstructorTest::Wheel(WheelLocation corner) {
  for (aWheel& wheel : Keeper().Wheels) {
    if (wheel.wheelLocation == corner) return wheel;
  }
  throw std::out_of_range("The kart has no wheel there.");
}

// Searches the kart, the garage, the shop and then the previewed part. If a name occurs twice, the
// kart's part wins. An unknown name throws, so a typing error in a test shows at once.
CarPart& ConstructorTest::Part(std::string_view name) {
  for (const Ref<SceneObject>& root : {Ref<SceneObject>(Kart()), Core().GarageGO, Core().ShopGO}) {
    if (const Ref<CarPart> part = FindPart(root, name)) return *part;
  }
  if (const Ref<CarPart> part = FindPart(Core().PreviewPart, name)) return *part;
  throw std::out_of_range(Format("There is no part called {0}.", name));
}

bool ConstructorTest::IsMounted(std::string_view name) {
  const Ref<CarPart> part = FindPart(Kart(), name);
  // A part that is still under the kart but switched off counts as not mounted, though Part would
  // return it.
  return part && part->Object().IsActiveInScene();
}

// The position in the core's list of stored parts, or -1. It may shift as parts come and go, so
// look it up just before use. Empty entries are skipped.
int ConstructorTest::GarageIndex(std::string_view name) {
  const std::vector<Ref<CarPart>>& list = Core().InactiveCarParts;
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] && list[i]->showedname == name) return static_cast<int>(i);
  }
  return -1;
}

void ConstructorTest::Mount(std::string_view name) {
  const int index = GarageIndex(name);
  if (index < 0) throw std::out_of_range(Format("{0} is not in the garage.", name));
  // MountPart gets both the part and its index, which must belong together.
  Core().MountPart(*Core().InactiveCarParts[index], true, index);
}

void ConstructorTest::Unmount(std::string_view name) { Core().UnMountPart(Part(name), true, true); }

// Makes a small cube at the parent's origin. The description runs after the defaults are set and
// can override each of them; it may be left empty.
CarPart& ConstructorTest::AddPart(SceneObject& parent, std::string name, PartType group,
                                  const Describe& describe) {
  CarPart& part = NewPart(parent, std::move(name), group, {}, Vec3(0.1f), Looks().Metal);
  if (describe) describe(part);
  return part;
}

CarPart& ConstructorTest::AddToGarage(std::string name, PartType group, const Describe& describe) {
  CarPart& part = AddPart(*Core().GarageGO, std::move(name), group, describe);
  part.Object().SetActive(false);
  // The core's list is filled by hand here; without this entry GarageIndex and Mount would not
  // find the part.
  Core().InactiveCarParts.emplace_back(part);
  return part;
}

// Text left over from an earlier tip is ignored once the core no longer shows it.
std::string ConstructorTest::Tip() { return Core().ShowTipText ? Core().TextToShow : ""; }

// Names come in the order of the table, not in the order in which the sounds began.
Lines ConstructorTest::Heard() {
  Lines heard;
  for (const SoundSlot& slot : Sounds) {
    const Ref<SoundSource>& sound = Core().*slot.Field;
    if (sound && sound->IsPlaying()) heard.emplace_back(slot.Name);
  }
  return heard;
}

// Called between two steps, this keeps the long clips of the first from being heard in the second.
void ConstructorTest::Hush() {
  for (const SoundSlot& slot : Sounds) {
    if (const Ref<SoundSource>& sound = Core().*slot.Field) sound->Stop();
  }
}

// The middle of the model's bounds, which need not be the object's own position: the hood's trim
// shifts its bounds.
Vec3 ConstructorTest::CentreOf(std::string_view name) {
  return Part(name).Object().Find<Model>()->WorldBounds().Centre();
}

// Looks at the part from `from`, a direction away from it of any length but zero. The camera's own
// control is switched off first, so that it cannot move the camera again, and stays off
// afterwards.
void ConstructorTest::PointAt(std::string_view name, Vec3 from, float distance) {
  SceneObject& camera = Core().Object();
  if (const Ref<CamControl> control = camera.Find<CamControl>()) control->SetEnabled(false);
  const Vec3 target = CentreOf(name);
  const Vec3 direction = glm::normalize(from);
  camera.SetParent(nullptr);
  // Seen from straight above or below, the up axis would run along the line of sight and fix no
  // rotation, so the forward axis takes its place.
  camera.SetPose(target + direction * distance,
                 Facing(-direction, std::abs(direction.y) > 0.99f ? Axis::Forward : Axis::Up));
  // The target lies straight ahead, so for a positive distance there is a screen point to
  // dereference.
  const Vec2 point = *camera.Find<Camera>()->ScreenPointOf(target);
  MoveMouse(point);
}

// Clicks wherever the pointer is, so PointAt has to come first.
void ConstructorTest::ClickHere() {
  PressMouse(Input::PointerPosition());
  ReleaseMouse();
}

}  // namespace Kerbside
