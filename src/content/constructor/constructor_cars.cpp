/*
 * Builds the garage's cars and the shop's templates from the parts file. For each car BuildCar
 * makes an inactive root, BuildRig gives it wheels, dummies, lamps and a hull, and the stock parts
 * are mounted in passes, with Placer naming the parent of each or making it wait. Shop parts then
 * become inactive templates, the names in DependsOn are resolved to objects, and last come the
 * rigid body and the components that run the car, before the root is made active. A car that
 * cannot be put together ends the work with a JsonError.
 */
#include "content/constructor/constructor_cars.h"

#include <map>
#include <tuple>

#include "constructor/animated_car_parts.h"
#include "constructor/car_controller.h"
#include "constructor/parameters_keeper.h"
#include "content/art/materials.h"
#include "content/constructor/constructor_cars_effects.h"
#include "content/constructor/part_models.h"
#include "engine/core/format.h"
#include "engine/io/folders.h"
#include "engine/io/json.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"

namespace Kerbside {
namespace {

using namespace Dorvel;
namespace Effects = ConstructorCarEffects;

constexpr Location Corners[] = {Location::FrontLeft, Location::FrontRight, Location::RearLeft,
                                Location::RearRight};
// Indexed by the value of a Location, so the names must stand in the order of that enum.
constexpr const char* CornerNames[] = {"FL", "FR", "RL", "RR"};
constexpr Color BrakeLight = Rgb(0xFF2A1C);
constexpr Color ReverseLight = Rgb(0xF4F0E8);

// The base of each car's paint. BuildConstructorCars also hands it to its caller, so the cars'
// copies and the caller's material share one name.
const SharedMaterial& BaseCarPaint() {
  static const SharedMaterial material = MakeMaterial({.Name = "CarPaint", .Gloss = 0.55f});
  return material;
}

const SharedMaterial& BaseRimPaint() {
  static const SharedMaterial material = MakeMaterial({.Name = "RimPaint", .Gloss = 0.65f});
  return material;
}

const SharedMaterial& PartMetal() {
  static const SharedMaterial material = MakeMaterial({.Name = "PartMetal", .Gloss = 0.35f});
  return material;
}

// A copy under the same name, so that painting by name finds it, in the car's own colour.
SharedMaterial Tinted(const SharedMaterial& base, const std::vector<uint8_t>& rgb) {
  // A copy, so the shared base keeps its own colour. The list must hold at least three values,
  // red, green and blue; the opacity is always full.
  Material material = *base;
  material.Tint = Unpack({rgb[0], rgb[1], rgb[2], 255});
  return MakeMaterial(std::move(material));
}

// The pose is relative to the parent, not to the world.
SceneObject& AddChildAt(SceneObject& parent, std::string name, const Pose& local) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(local.Position);
  child.SetLocalRotation(local.Rotation);
  return child;
}

// Throws in every case, so callers need no return after it. With a null part the message names
// only the car, for faults that belong to no single part.
[[noreturn]] void Blame(const CarRecord& car, const PartRecord* part, const std::string& fault) {
  const std::string place = part ? Format(", \"{0}\"", part->showedname) : "";
  throw JsonError(Format("The parts file '{0}' cannot be used. In the {1}{2}: {3}",
                         PartsFile::ResourcePath, car.CarName, place, fault));
}

// Everything of one car but its parts: the rigid body's frame with its wheels and dummies.
struct CarRig {
  Ref<SceneObject> Root, Body, Suspension, Engine;
  // In the order of Corners: front left, front right, rear left, rear right.
  std::vector<aWheel> Wheels;
  engine EngineRecord;
  Ref<SceneObject> SteeringWheelDummy;
  Ref<SceneObject> BeamAxleDummy;
  Ref<SceneObject> CameraDriverPosition;
  // In both pairs of lamps, 0 is the left one and 1 the right.
  Ref<SceneObject> Stoplights[2];
  Ref<SceneObject> Reverselights[2];
  Ref<ParticleEmitter> Exhaust;
};

bool HasPartOf(const CarRecord& car, EnginePartType kind) {
  // The shop counts too: a car sold without a driveshaft still needs the dummy for one that can be
  // bought.
  for (const std::vector<PartRecord>* list : {&car.Parts, &car.Shop}) {
    for (const PartRecord& part : *list) {
      if (part.parttype == PartType::EnginePart && part.engineparttype == kind) return true;
    }
  }
  return false;
}

// The first stock absorber at this corner, or null if the car has none there. The pointer leads
// into car.Parts, and so holds only while that list is left alone.
const PartRecord* StockAbsorber(const CarRecord& car, Location corner) {
  for (const PartRecord& part : car.Parts) {
    if (part.parttype == PartType::SuspensionPart &&
        part.suspensionparttype == SuspensionPartType::Absorber && part.location == corner) {
      return &part;
    }
  }
  return nullptr;
}

CarRig BuildRig(SceneObject& root, const CarLayout& layout, const CarRecord& car) {
  CarRig rig;
  rig.Root = root;
  rig.Body = root.AddChild("Body");
  rig.Suspension = root.AddChild("Suspension");
  rig.Engine = root.AddChild("Engine");

  for (const Location corner : Corners) {
    const std::string name = CornerNames[static_cast<int>(corner)];
    const bool isFront = CarLayout::IsFront(corner);
    SceneObject& mount = AddChildAt(root, "Wheel " + name, {layout.Mount(corner), Quat()});
    WheelCollider& collider = mount.Add<WheelCollider>();
    collider.Radius = layout.Design.WheelRadius;
    collider.SuspensionDistance = CarLayout::Travel;
    // The stock absorber overrides the travel set above. SpringHeight is in hundredths of the
    // scene's unit, so 20 gives 0.2. With no absorber at the corner, the layout's travel and the
    // collider's own spring remain.
    if (const PartRecord* absorber = StockAbsorber(car, corner)) {
      collider.SuspensionDistance = static_cast<float>(absorber->SpringHeight) / 100;
      collider.Suspension = {.Spring = static_cast<float>(absorber->SpringRate),
                             .Damper = static_cast<float>(absorber->AbsorberDamping)};
    }
    const Vec3 hub = layout.Hub(corner);
    const Vec3 pivot = layout.ArmPivot(corner);
    aWheel wheel;
    // A cast between two enums, which must number the corners alike.
    wheel.wheelLocation = static_cast<WheelLocation>(corner);
    wheel.WheelCollider = collider;
    // Front wheels steer and rear wheels take the handbrake, whichever axle is driven.
    wheel.steering = isFront;
    wheel.handbrake = !isFront;
    wheel.HubDummy = AddChildAt(root, "HubDummy " + name, {hub, Quat()});
    // Stands at the arm's inner pivot and faces the hub, so that something fixed to it points
    // along the arm.
    wheel.ArmDummy = AddChildAt(*rig.Suspension, "ArmDummy " + name, {pivot, Facing(hub - pivot)});
    wheel.WCRotationHolder =
        AddChildAt(root, "WCRotationHolder " + name, {layout.Mount(corner), Quat()});
    rig.Wheels.push_back(wheel);
  }

  rig.EngineRecord.EngineDummy = AddChildAt(root, "EngineDummy", layout.Engine);
  // Placed at the shaft's inner joint and turned towards its far end. These hang under the rig's
  // Engine object, while EngineDummy hangs under the root.
  const auto shaftDummy = [&](const char* name, Vec3 joint, Vec3 target) {
    return Ref<SceneObject>(AddChildAt(*rig.Engine, name, {joint, Facing(target - joint)}));
  };
  // A dummy is made only for a shaft that the car or its shop has; otherwise its field in the
  // record stays as it was.
  if (HasPartOf(car, EnginePartType::DriveshaftL)) {
    rig.EngineRecord.DriveshaftLDummy = shaftDummy("DriveshaftLDummy", layout.HalfShaftJoint(true),
                                                   layout.Disk(Location::FrontLeft));
  }
  if (HasPartOf(car, EnginePartType::DriveshaftR)) {
    rig.EngineRecord.DriveshaftRDummy = shaftDummy("DriveshaftRDummy", layout.HalfShaftJoint(false),
                                                   layout.Disk(Location::FrontRight));
  }
  if (HasPartOf(car, EnginePartType::DriveshaftRWD)) {
    rig.EngineRecord.DriveshaftRWDDummy =
        shaftDummy("DriveshaftRWDDummy", layout.PropShaftJoint(), layout.RearAxleMiddle());
  }

  const Vec3 rightHub = layout.Hub(Location::RearRight);
  // Starts at the right hub and faces the left one, so the beam lies along the line between them.
  rig.BeamAxleDummy = AddChildAt(*rig.Suspension, "BeamAxleDummy",
                                 {rightHub, Facing(layout.Hub(Location::RearLeft) - rightHub)});
  rig.SteeringWheelDummy = AddChildAt(*rig.Body, "SteeringWheelDummy", layout.SteeringWheel);
  rig.CameraDriverPosition = AddChildAt(root, "CameraDriverPosition", layout.DriverEye);

  for (int side = 0; side < 2; ++side) {
    // The layout gives the lamps for the left side, and the right ones are found by changing the
    // sign of x. A lamp at x = 0.6 has its twin at -0.6.
    const Vec3 mirror(side == 0 ? 1.0f : -1.0f, 1, 1);
    const char* sideName = side == 0 ? "Left" : "Right";
    rig.Stoplights[side] = Effects::AddLamp(root, Format("{0}Stoplight", sideName),
                                            layout.TailLamp * mirror, BrakeLight, {0.36f, 0.11f});
    rig.Reverselights[side] =
        Effects::AddLamp(root, Format("{0}Reverselight", sideName), layout.ReverseLamp * mirror,
                         ReverseLight, {0.1f, 0.08f});
  }
  rig.Exhaust =
      AddChildAt(root, "Exhaust", layout.Exhaust).Add<ParticleEmitter>(Effects::ExhaustSmoke());

  // What keeps the car off walls and other cars. The pointer's rays pass it by.
  const CarDesign& design = layout.Design;
  const float bottom = CarDesign::Floor + 0.1f;
  SceneObject& hull = root.AddChild("Hull");
  hull.SetLayer(UnseenLayer);
  // The box goes from 0.1 above the floor to the belt line. Its middle is the mean of the two
  // heights and its size their difference: from 0.3 to 0.9 gives a middle of 0.6 and a height of
  // 0.6. The cabin above the belt line is left out.
  hull.Add<Collider>(
      BoxShape{{0, (bottom + design.BeltHeight) / 2, 0},
               {design.Width - 0.1f, design.BeltHeight - bottom, design.Length - 0.1f}});
  return rig;
}

// What a part is put under on the car, as the garage places it; null while that is not built yet.
class Placer {
 public:
  // Keeps references to both, so the record and the rig have to outlive the placer.
  Placer(const CarRecord& car, const CarRig& rig) : _car(car), _rig(rig) {}

  // Null asks the caller to try again after more parts are built. The engine block hangs on the
  // rig itself, and the other engine parts wait for the block.
  Ref<SceneObject> ParentOf(const PartRecord& part) const {
    switch (part.parttype) {
      case PartType::BodyPart: return BodyParent(part);
      case PartType::EnginePart:
        return part.engineparttype == EnginePartType::EngineBlock
                   ? _rig.Engine
                   : Built(EnginePartType::EngineBlock);
      case PartType::SuspensionPart: return SuspensionParent(part);
    }
    return nullptr;
  }

  // Must follow each part that is mounted, or those that depend on it would wait for ever. A part
  // is filed under its name and under its kind; a later one with the same key takes the place of
  // the earlier.
  void Add(const PartRecord& part, SceneObject& object) {
    _built[part.showedname] = object;
    _kinds[{part.parttype, part.Kind(),
            part.parttype == PartType::SuspensionPart ? static_cast<int>(part.location) : 0}] =
        object;
  }

  Ref<SceneObject> Named(const std::string& name) const {
    const auto found = _built.find(name);
    return found == _built.end() ? nullptr : found->second;
  }

 private:
  using KindKey = std::tuple<PartType, int, int>;

  Ref<SceneObject> Built(EnginePartType kind) const {
    return Find({PartType::EnginePart, static_cast<int>(kind), 0});
  }
  Ref<SceneObject> Built(SuspensionPartType kind, Location corner) const {
    return Find({PartType::SuspensionPart, static_cast<int>(kind), static_cast<int>(corner)});
  }
  Ref<SceneObject> Find(const KindKey& key) const {
    const auto found = _kinds.find(key);
    return found == _kinds.end() ? nullptr : found->second;
  }

  // As the garage mounts it: on the part it depends on, when any one of several will do.
  Ref<SceneObject> BodyParent(const PartRecord& part) const {
    if (part.bodyparttype == BodyPartType::SteeringWheel) return _rig.SteeringWheelDummy;
    // A part that needs all of its list has no single one to hang on, so it goes on the body, as
    // does one that needs nothing.
    if (!part.Dependent || part.DependsOnAll) return _rig.Body;
    // When several of the named parts are built, the last in the list becomes the parent. With A
    // built and B still to come, both stock, the answer is null until B is there, and then it is
    // B.
    Ref<SceneObject> parent;
    for (const std::string& name : part.DependsOn) {
      if (const Ref<SceneObject> built = Named(name)) {
        parent = built;
      } else if (IsStock(name)) {
        return nullptr;
      }
    }
    // None of the named parts is on the car, so the part goes on the body.
    return parent ? parent : _rig.Body;
  }

  // A chain for each corner: the hub hangs on the rig, the disk on the hub, and the wheel or Wider
  // on the disk. So a wheel can only be mounted once both of the others are there.
  Ref<SceneObject> SuspensionParent(const PartRecord& part) const {
    using Kind = SuspensionPartType;
    switch (part.suspensionparttype) {
      case Kind::Hub: return _rig.Suspension;
      case Kind::BeamAxle: return _rig.BeamAxleDummy;
      case Kind::Absorber:
      case Kind::Caliper:
      case Kind::BrakeDisk:
      case Kind::Arm: return Built(Kind::Hub, part.location);
      case Kind::Wider:
      case Kind::Wheel: return Built(Kind::BrakeDisk, part.location);
      case Kind::Other:
      case Kind::NumberOfSuspensionPartTypes: break;
    }
    // Kinds with no place on the car end up here. A stock part of such a kind never finds a
    // parent, and BuildCar then reports it.
    return nullptr;
  }

  bool IsStock(const std::string& name) const {
    return std::ranges::find(_car.Parts, name, &PartRecord::showedname) != _car.Parts.end();
  }

  const CarRecord& _car;
  const CarRig& _rig;
  std::map<std::string, Ref<SceneObject>> _built;
  std::map<KindKey, Ref<SceneObject>> _kinds;
};

// Every field of the part but its DependsOn, which needs all parts made first.
void FillPart(CarPart& data, const PartRecord& part, const std::string& carName) {
  data.SpringHeight = part.SpringHeight;
  data.AbsorberDamping = part.AbsorberDamping;
  data.SpringRate = part.SpringRate;
  data.BrakingEfficiency = part.BrakingEfficiency;
  data.mass = part.mass;
  data.AddingPower = part.AddingPower;
  data.WiderOffset = part.WiderOffset;
  data.Price = part.Price;
  data.unMountable = part.unMountable;
  data.havingmass = part.havingmass;
  data.openable = part.openable;
  data.paintable = part.paintable;
  data.spinning = part.spinning;
  data.AddPower = part.AddPower;
  data.Dependent = part.Dependent;
  data.DependsOnAll = part.DependsOnAll;
  data.GearRatios = part.GearRatios;
  data.TopGear = part.TopGear;
  data.WheelColliderOffset = part.WheelColliderOffset;
  data.Description = part.Description;
  data.showedname = part.showedname;
  // All three carry the car's name, whatever type the part is.
  data.EngineType = data.SuspensionType = data.BodyType = carName;
  data.parttype = part.parttype;
  data.bodyparttype = part.bodyparttype;
  data.suspensionparttype = part.suspensionparttype;
  data.engineparttype = part.engineparttype;
  data.location = part.location;
  data.opendirection = part.opendirection;
  data.DriveType = part.DriveType;
  data.rotationAxis = part.rotationAxis;
}

// A template for the shop starts inactive, and waits there to be bought.
SceneObject& MakePart(SceneObject& parent, const PartRecord& part, const CarRecord& car,
                      const CarLayout& layout, const PartMaterials& materials, bool isTemplate) {
  // The model comes with the pose it needs relative to its parent, so the parent has to be the one
  // that Placer chose.
  const PartBuild build = BuildPartModel(layout, part, materials);
  SceneObject& object = AddChildAt(parent, part.showedname, build.Local);
  if (isTemplate) object.SetActive(false);
  // Only parts with a mass of 15 or more cast a shadow.
  const bool isLarge = part.mass >= 15;
  object.Add<Model>(build.Model, ModelSettings{.CastsShadow = isLarge});
  CarPart& data = object.Add<CarPart>();
  FillPart(data, part, car.CarName);
  if (part.parttype == PartType::BodyPart && part.bodyparttype == BodyPartType::CarBody) {
    // So that paint clicks reach the body, which has no other collider for the pointer: the cabin
    // and the nose below the bonnet, a little inside the shell, so that the panels on it are met
    // first.
    const CarDesign& design = layout.Design;
    constexpr float Inset = 0.06f;
    // The inset is taken off both sides, so the box is 0.12 narrower than the car.
    const float width = design.Width - 2 * Inset;
    // Back and front are places along the car, with the nose at the positive end. The box stands
    // on the floor and reaches up to top.
    const auto addBox = [&](float back, float front, float top) {
      object.Add<Collider>(BoxShape{{0, (CarDesign::Floor + top) / 2, (back + front) / 2},
                                    {width, top - CarDesign::Floor, front - back}},
                           ColliderKind::Trigger);
    };
    // The two boxes meet at the cowl: a tall one for the cabin and the tail behind it, and a low
    // one for the nose in front.
    addBox(-design.Nose() + 0.25f, design.Cowl, design.RoofHeight - Inset);
    addBox(design.Cowl, design.Nose() - 0.2f, design.NoseHeight - Inset);
  }
  if (part.parttype == PartType::EnginePart && part.engineparttype == EnginePartType::EngineBlock) {
    SoundSource& sound = object.Add<SoundSource>();
    const int hertz =
        (layout.DriveType == Drive::FWD ? 88 : 64) + (part.Style == PartStyle::Stock ? 0 : 16);
    sound.Clip = Effects::EngineLoop(hertz);
    sound.Loops = true;
    sound.Volume = 0.7f;
    data.EngineSound = sound;
  }
  // The pose as built is stored in the part itself. The world rotation is read only now, when the
  // object is already under its parent and turned.
  data.DefLocalPos = build.Local.Position;
  data.defRot = ToEuler(build.Local.Rotation);
  data.defWorldRot = object.Rotation();
  return object;
}

// The layout depends on the drive, so this is needed before anything is built. Only the stock list
// is searched: a block in the shop does not make a car complete.
Drive DriveOf(const CarRecord& car) {
  for (const PartRecord& part : car.Parts) {
    if (part.parttype == PartType::EnginePart &&
        part.engineparttype == EnginePartType::EngineBlock) {
      return part.DriveType;
    }
  }
  Blame(car, nullptr, "It has no engine block.");
}

void BuildCar(SceneObject& cars, SceneObject& shop, const CarRecord& car) {
  CarDesign design = CarDesign::Of(car.Look);
  const CarLayout layout(design, DriveOf(car));
  // Paint and rims are new materials for each car, so one car's colour does not reach another's.
  // Matt, metal and glass are shared.
  const PartMaterials materials{Tinted(BaseCarPaint(), car.Paint), Tinted(BaseRimPaint(), car.Rims),
                                Materials::Matt(), PartMetal(), Materials::Glass()};

  // Built whole before its components are created.
  SceneObject& root = cars.AddChild(car.CarName);
  root.SetActive(false);
  CarRig rig = BuildRig(root, layout, car);

  Placer placer(car, rig);
  std::vector<const PartRecord*> waiting;
  for (const PartRecord& part : car.Parts) waiting.push_back(&part);
  int mass = 0;
  // Each pass mounts what it can, so the file may list parts in any order. Wheel, disk, hub takes
  // three passes: the hub is mounted in the first, the disk in the second and the wheel in the
  // third. Hub, disk, wheel takes one.
  while (!waiting.empty()) {
    std::vector<const PartRecord*> later;
    for (const PartRecord* part : waiting) {
      const Ref<SceneObject> parent = placer.ParentOf(*part);
      if (!parent) {
        later.push_back(part);
        continue;
      }
      // Made known to the placer at once, so that parts further on in the same pass can already
      // hang on it.
      placer.Add(*part, MakePart(*parent, *part, car, layout, materials, false));
      // Only mounted parts count towards the car's weight. The templates made below are left out.
      if (part->havingmass) mass += part->mass;
    }
    // A pass that mounted nothing has changed nothing, so the next would end the same way. Without
    // this check the loop would never stop.
    if (later.size() == waiting.size()) {
      Blame(car, later.front(), "The car has nothing to mount it on: no block, hub or brake disk.");
    }
    waiting = std::move(later);
  }

  std::vector<std::pair<Ref<CarPart>, const PartRecord*>> templates;
  for (const PartRecord& part : car.Shop) {
    // Templates hang directly under the shop and do not go through the placer, so no stock part
    // can be mounted on one.
    SceneObject& object = MakePart(shop, part, car, layout, materials, true);
    templates.emplace_back(object.Find<CarPart>(), &part);
  }

  // A name that is on the car stands for its part there, and otherwise for the shop's.
  std::map<std::string, Ref<SceneObject>> shopNamed;
  for (const auto& [data, part] : templates) shopNamed[part->showedname] = data->Object();
  // Run only now that the stock parts and templates all exist, because a part may depend on one
  // that comes later in the file, or on one in the shop.
  const auto resolve = [&](CarPart& data, const PartRecord& part) {
    for (const std::string& name : part.DependsOn) {
      Ref<SceneObject> found = placer.Named(name);
      if (!found) found = shopNamed[name];
      data.DependsOn.push_back(found);
    }
  };
  for (const PartRecord& part : car.Parts) {
    resolve(*placer.Named(part.showedname)->Find<CarPart>(), part);
  }
  for (const auto& [data, part] : templates) resolve(*data, *part);

  RigidBody& body = root.Add<RigidBody>(static_cast<float>(mass));
  // Low down, and forward of the middle by 4 hundredths of the wheelbase: 0.1 for a wheelbase of
  // 2.5.
  body.CentreOfMass = Vec3(0, 0.28f, design.Wheelbase * 0.04f);
  ParametersKeeper& keeper = root.Add<ParametersKeeper>();
  // The keeper receives the wheels and the engine record as BuildRig filled them, so the rig must
  // be finished by now.
  keeper.Wheels = rig.Wheels;
  keeper.Engine = rig.EngineRecord;
  keeper.Body.SteeringWheelDummy = rig.SteeringWheelDummy;
  keeper.CarName = car.CarName;
  keeper.BeamAxleDummy = rig.BeamAxleDummy;
  keeper.CameraDriverPosition = rig.CameraDriverPosition;
  for (const VinylRecord& vinyl : car.Vinyls) {
    keeper.vinyls.push_back({vinyl.Name, VinylTexture(vinyl.Pattern)});
  }
  CarController& controller = root.Add<CarController>();
  controller.LeftStoplight = rig.Stoplights[0];
  controller.RightStoplight = rig.Stoplights[1];
  controller.LeftReverselight = rig.Reverselights[0];
  controller.RightReverselight = rig.Reverselights[1];
  controller.ExhaustParticle = rig.Exhaust;
  controller.SkidParticles = Effects::SkidSmoke();
  root.Add<AnimatedCarParts>();
  // Comes last, when parts, wheels, lamps and components are all in place and joined up.
  root.SetActive(true);
}

}  // namespace

// The records live only during this call, so nothing in the scene may keep a pointer to one;
// FillPart copies the fields for that reason. A fault in one car passes to the caller as an
// exception, and the cars after it are not built.
ConstructorCars BuildConstructorCars(SceneObject& cars, SceneObject& shop) {
  const PartsFile file = LoadPartsFile(Folders::Assets() / PartsFile::ResourcePath);
  for (const CarRecord& car : file.Cars) BuildCar(cars, shop, car);
  return {BaseCarPaint(), BaseRimPaint()};
}

}  // namespace Kerbside
