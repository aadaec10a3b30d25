/*
 * Puts a whole car together under a scene object, or gives a closed one as a plain list of parts.
 * BuildCar adds the mechanics first, since the wheel models are placed by the controller's wheels,
 * then the skin, the cabin, the lights and the sounds, and gathers in a Car what other code needs
 * to reach. The skin is built in the car's space; doors and lids become children at their hinges,
 * with their meshes shifted to match. The closed variants merge the same pieces and have no scene
 * objects.
 */
#include "content/cars/car_builder.h"

#include "content/art/materials.h"
#include "content/cars/car_fittings.h"
#include "content/cars/car_interior.h"
#include "content/cars/car_lights.h"
#include "content/cars/car_mechanics.h"
#include "content/sounds/car_effects.h"
#include "engine/tween/animator.h"
#include "gameplay/tags.h"
#include "packages/vehicle/car_appearance.h"

namespace Kerbside {
namespace {

using Detail = CarBody::Detail;

constexpr ModelSettings Outside{.DrawDistance = 260};
// The skin around these casts the shadow.
constexpr ModelSettings Inside{.CastsShadow = false, .DrawDistance = 35};

SceneObject& AddChildAt(SceneObject& parent, std::string name, Vec3 place) {
  SceneObject& child = parent.AddChild(std::move(name));
  child.SetLocalPosition(place);
  return child;
}

// Of a mesh in the car's space, for an object that stands at `origin` there.
SharedMesh SeenFrom(const MeshBuilder& mesh, Vec3 origin, Quat rotation = Quat()) {
  // Undoes the object's own placement: a point p becomes back * (p - origin). A corner at the
  // hinge lands on zero, so that turning the object swings the mesh about its hinge.
  const Quat back = glm::conjugate(rotation);
  return MeshBuilder().Add(mesh, back * -origin, back).Build();
}

SceneObject& AddLid(SceneObject& car, std::string name, const CarPanels& panels, Vec3 hinge,
                    BoxShape reach) {
  // Glass in `panels` is not drawn here; AddDoor makes an object of it.
  SceneObject& lid = AddChildAt(car, std::move(name), hinge);
  lid.Add<Model>(std::vector<ModelPart>{{SeenFrom(panels.Paint, hinge), Materials::Glossy()},
                                        {SeenFrom(panels.Trim, hinge), Materials::Matt()}},
                 Outside);
  // The box comes in the car's space, like the panels.
  reach.Centre -= hinge;
  lid.Add<Collider>(reach, ColliderKind::Trigger);
  return lid;
}

void AddDoor(SceneObject& root, const CarDesign& design, const CarPanels& panels, Car& car) {
  // The door's front edge on the left side. The hinge is upright, so its height doesn't matter and
  // is 0.
  const Vec3 hinge(-design.Width / 2, 0, design.DoorFront());
  const float middle = (design.DoorFront() + design.DoorBack()) / 2;
  const float height = design.RoofHeight - CarDesign::Floor;
  SceneObject& door =
      AddLid(root, "Door", panels, hinge,
             {{hinge.x + 0.1f, CarDesign::Floor + height / 2, middle}, {0.4f, height, 1.3f}});
  door.Add<Animator>().OnFlag(OpenFlag, {0.5f, [](SceneObject& self, float share) {
                                           self.SetLocalRotation(FromEuler({0, 68 * share, 0}));
                                         }});

  // The window turns with the door as its child, so its place is given from the hinge, though its
  // mesh is still in the car's space.
  const Vec3 pane(-design.Width * 0.4f, (design.BeltHeight + design.RoofHeight) / 2, middle - 0.1f);
  SceneObject& window = AddChildAt(door, "Window", pane - hinge);
  // Must be set before the mesh is made, which is turned back by this rotation.
  window.SetLocalRotation(Facing(Axis::Right));
  window.Add<Model>(SeenFrom(panels.Glass, pane, window.LocalRotation()), Materials::Glass(),
                    Outside);
  car.Door = door;
  car.Window = window;
}

void AddHood(SceneObject& root, const CarDesign& design, const CarPanels& panels, Car& car) {
  root.AddChild("EngineBay")
      .Add<Model>(CarInterior::EngineBay(design).Build(), Materials::Matt(), Inside);
  SceneObject& battery = AddChildAt(root, "Battery", CarInterior::BatteryPlace(design));
  battery.Add<Model>(CarInterior::Battery().Build(), Materials::Matt(), Inside);
  // It reaches above the body's own collider, and is easier to aim at than the battery is large.
  const Ref<Collider> grip =
      battery.Add<Collider>(BoxShape{{0.05f, 0.1f, 0}, {0.7f, 0.42f, 0.6f}}, ColliderKind::Trigger);
  // Off while the hood is shut, so the battery can't be aimed at through it.
  grip->SetEnabled(false);

  const Vec3 hinge(0, design.BeltHeight, design.Cowl);
  const float length = design.Nose() - design.Cowl;
  const float drop = design.BeltHeight - design.NoseHeight;
  // The box begins right at the hinge and ends 6 cm beyond the nose: its centre is 3 cm further
  // forward than the hood's, and it is 6 cm longer.
  SceneObject& hood = AddLid(root, "Hood", panels, hinge,
                             {hinge + Vec3(0, -drop / 2, length / 2 + 0.03f),
                              {design.Width * 0.92f, drop + 0.12f, length + 0.06f}});
  hood.Add<Animator>().OnFlag(OpenFlag, {0.7f, [grip](SceneObject& self, float share) {
                                           self.SetLocalRotation(FromEuler({-62 * share, 0, 0}));
                                           // Past 0.6 the hood stands at more than 37 of its 62
                                           // degrees. Closing it comes back through here and shuts
                                           // the grip off again. The Ref is tested because the
                                           // battery may be gone by then.
                                           if (grip) grip->SetEnabled(share > 0.6f);
                                         }});
  car.Hood = hood;
  car.Battery = battery;
}

void AddBody(SceneObject& root, const CarDesign& design, const CarOrder& order, Car& car) {
  CarBody body(design, Detail::Full);
  // Has to come before the pieces are split up, as fittings may belong to the door or the hood.
  CarFittings::AddOutside(design, body, Detail::Full);
  // A door that doesn't open joins the shell, glass included, and car.Door and car.Window stay
  // unset. The hood is treated alike, and then there is no engine bay or battery either.
  order.HasOpeningDoor ? AddDoor(root, design, body.Door, car) : body.Shell.Merge(body.Door);
  order.HasOpeningHood ? AddHood(root, design, body.Hood, car) : body.Shell.Merge(body.Hood);
  root.AddChild("Body").Add<Model>(
      std::vector<ModelPart>{{body.Shell.Paint.Build(), Materials::Glossy()},
                             {body.Shell.Trim.Build(), Materials::Matt()},
                             {body.Shell.Glass.Build(), Materials::Glass()}},
      Outside);
}

void AddCabin(SceneObject& root, const CarDesign& design, Car& car) {
  root.AddChild("Cabin").Add<Model>(CarInterior::Cabin(design).Build(), Materials::Matt(), Inside);
  // The camera's place below is a child of this, so the panel has to exist first.
  car.Dashboard = AddChildAt(root, "Dashboard", CarInterior::KneePanel(design));

  Enterable& cabin = root.Add<Enterable>();
  cabin.Reach = {design.Width / 2, design.RoofHeight, design.Nose()};
  // Stands back from the panel by the close-up distance, and is turned a little to look at it.
  cabin.CameraPosition =
      AddChildAt(*car.Dashboard, "CameraPosition", {-0.13f, 0.07f, -CarInterior::CloseUpDistance});
  cabin.CameraPosition->SetLocalRotation(FromEuler({3, 13, 0}));
  cabin.DriverFigure = root.AddChild("Driver");
  cabin.DriverFigure->Add<Model>(CarInterior::Driver(design, Rgb(0x2A3048)).Build(),
                                 Materials::Matt(), Inside);
  // Hidden until something sets it active.
  cabin.DriverFigure->SetActive(false);
  car.Cabin = cabin;
}

void AddWheelModels(SceneObject& root, const CarDesign& design, const VehicleController& controller,
                    CarAppearance& appearance) {
  // One mesh serves all the wheels.
  const SharedMesh mesh = CarFittings::Wheel(design, Detail::Full).Build();
  for (const Ref<WheelCollider>& wheel : controller.Wheels) {
    const Vec3 mount = wheel->Object().LocalPosition();
    // Across and along it follows the collider's mount, but its height is the wheel's radius,
    // which rests the tyre on the ground.
    SceneObject& model = AddChildAt(root, "Wheel", {mount.x, design.WheelRadius, mount.z});
    // The wheel is modelled for the right side, and the left ones are mirrored.
    model.SetLocalScale({mount.x < 0 ? -1 : 1, 1, 1});
    model.Add<Model>(mesh, Materials::Matt(), ModelSettings{.DrawDistance = 140});
    appearance.WheelModels.push_back(model);
    // Front wheels give no smoke, so TyreSmoke is shorter than WheelModels and their indices don't
    // match.
    if (mount.z > 0) continue;

    SceneObject& tread = AddChildAt(root, "TyreSmoke", {mount.x, 0.15f, mount.z});
    tread.SetLocalRotation(Facing(Axis::Up));
    appearance.TyreSmoke.push_back(
        tread.Add<ParticleEmitter>(ParticleSettings{.Rate = 24,
                                                    .PlaysWhenEnabled = false,
                                                    .MostParticles = 20,
                                                    .Lifetime = {0.4f, 0.7f},
                                                    .Speed = {0.5f, 1.2f},
                                                    .Spread = 60,
                                                    .StartSize = 0.5f,
                                                    .EndSize = 1.3f,
                                                    .StartColor = Rgb(0xC8BCCC, 0.4f),
                                                    .EndColor = Rgb(0xC8BCCC, 0)}));
  }
}

std::vector<ModelPart> ClosedCar(const CarDesign& design, Detail detail) {
  CarBody body(design, detail);
  CarFittings::AddOutside(design, body, detail);
  // The fittings are on by now, so nothing on the door or the bonnet is lost.
  body.Shell.Merge(body.Door);
  body.Shell.Merge(body.Hood);

  const MeshBuilder wheel = CarFittings::Wheel(design, detail);
  for (const float side : {-1.0f, 1.0f}) {
    for (const bool isFront : {false, true}) {
      // Here the wheels become part of the trim, mirrored on the left, and can't turn.
      body.Shell.Trim.Add(wheel, design.Hub(isFront, side), Quat(), {side, 1, 1});
    }
  }
  // The glass joins the paint's mesh and takes the glossy material, so a car is two parts and not
  // three, and its windows are not drawn with the Glass material.
  return {{body.Shell.Paint.Add(body.Shell.Glass, {}).Build(), Materials::Glossy()},
          {body.Shell.Trim.Build(), Materials::Matt()}};
}

}  // namespace

Car BuildCar(SceneObject& root, const CarOrder& order) {
  CarDesign design = CarDesign::Of(order.Model);
  // The order's paint goes into the design before anything is built, as the skin reads its colour
  // from there.
  design.Paint = order.Paint.value_or(design.Paint);
  const bool isPolice = design.Has == CarDesign::Extra::LightBar;

  Car car;
  // AddWheelModels reads the controller's wheels, so this can't move below it.
  car.Controller = AddCarMechanics(root, order.Model);
  car.Colliders = AddCarColliders(root, design, order.Tag);
  AddBody(root, design, order, car);
  AddCabin(root, design, car);

  CarAppearance& appearance = root.Add<CarAppearance>();
  // This and the next lines fill in the appearance, which has to be on the root by then.
  AddWheelModels(root, design, *car.Controller, appearance);
  appearance.Shadow = BlobShadow::AddTo(root, {design.Width + 0.1f, design.Length});
  AddCarLights(root, design, appearance);
  AddCarSounds(root, isPolice);
  return car;
}

std::vector<ModelPart> ParkedCarParts(const CarDesign& design) {
  // Without linings, and with three steps to a wheel arch instead of six.
  return ClosedCar(design, Detail::Scenery);
}

std::vector<ModelPart> ShowroomParts(const CarDesign& design) {
  return ClosedCar(design, Detail::Full);
}

}  // namespace Kerbside
