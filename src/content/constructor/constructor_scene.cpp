#include "content/constructor/constructor_scene.h"

#include <cmath>

#include "constructor/car_constructor_core.h"
#include "constructor/car_controller.h"
#include "content/art/dusk.h"
#include "content/constructor/constructor_art.h"
#include "content/constructor/constructor_cars.h"
#include "content/constructor/constructor_sounds.h"
#include "content/constructor/garage_room.h"
#include "content/constructor/race_track.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"

namespace Kerbside {
namespace {

using namespace Dorvel;

// What only the shop's camera sees.
constexpr int PreviewLayer = 8;
// Far beyond the fog, so that nothing else is ever seen behind a part in the shop, nor it from
// the garage.
constexpr Vec3 TurntablePlace{-2600, 60, -2600};
constexpr Color Studio = Rgb(0x1A1D2E);
constexpr float PreviewFieldOfView = 36;  // degrees

// The city's evening, with the fog drawn out over the open ground of the track.
constexpr Atmosphere TrackDusk = DuskWithFog(40, 800);
constexpr float ViewDistance = 1000;  // metres

// Keeps the shop's camera as far from the turntable as makes the part on it fill a good share of
// the screen, whatever its size, on the side where the sun lights it.
class PreviewFraming final : public Component {
 public:
  PreviewFraming(Ref<SceneObject> turntable, Vec3 towards)
      : _turntable(std::move(turntable)), _towards(towards) {}

 private:
  // Of the screen's height, the most that the part spans, seen from any side.
  static constexpr float Fill = 0.5f;

  void OnCameraStep() override {
    if (!_turntable) return;
    // A new part is the last child: the one it replaces is gone only at the end of the frame.
    const int children = _turntable->ChildCount();
    const Ref<SceneObject> part =
        children > 0 ? Ref<SceneObject>(_turntable->Child(children - 1)) : nullptr;
    if (part && part != _framed) {
      _framed = part;
      Bounds bounds;
      for (const Ref<Model>& model : part->FindAllInChildren<Model>()) {
        const Bounds each = model->WorldBounds();
        if (each.IsEmpty()) continue;
        bounds.Include(each.Min);
        bounds.Include(each.Max);
      }
      const float reach = bounds.IsEmpty() ? 0.5f : glm::length(bounds.Size()) / 2;
      _distance = std::max(0.6f, reach / (Fill * std::tan(glm::radians(PreviewFieldOfView / 2))));
    }
    Object().SetPose(_turntable->Position() + _towards * _distance, Facing(-_towards));
  }

  Ref<SceneObject> _turntable;
  Vec3 _towards;
  Ref<SceneObject> _framed;
  float _distance = 3;
};

SceneObject& AddPoint(const char* name, const Pose& pose) {
  SceneObject& point = SceneObject::Create(name);
  point.SetPose(pose.Position, pose.Rotation);
  return point;
}

Camera& AddPreview(SceneObject& turntable) {
  // Light from over the shoulder: the sun, turned a little aside, and from above.
  const Vec3 sun = TrackDusk.SunDirection();
  const Vec3 aside = FromEuler({0, 35, 0}) * glm::normalize(Vec3(sun.x, 0, sun.z));
  const Vec3 towards = glm::normalize(aside + Axis::Up * 0.45f);

  SceneObject& object = SceneObject::Create("PreviewCamera");
  Camera& camera = object.Add<Camera>();
  camera.Layers = LayerBit(PreviewLayer);
  camera.Order = 1;
  camera.Background = Studio;
  camera.FieldOfView = PreviewFieldOfView;
  camera.Near = 0.05f;
  camera.Far = 80;
  object.Add<PreviewFraming>(turntable, towards);
  object.SetPose(turntable.Position() + towards * 3.0f, Facing(-towards));
  // The shop brings it into play.
  object.SetActive(false);
  return camera;
}

void SetArt(CarConstructorCore& core) {
  namespace Art = ConstructorArt;
  core.BodyIcon = Art::BodyIcon();
  core.SuspIcon = Art::SuspensionIcon();
  core.EngineIcon = Art::EngineIcon();
  core.MountIcon = Art::MountIcon();
  core.TuneIcon = Art::TuneIcon();
  core.PaintIcon = Art::PaintIcon();
  core.MountCursor = Art::MountCursor();
  core.TuneCursor = Art::TuneCursor();
  core.PaintCursor = Art::PaintCursor();
  core.BodyColors.assign(Art::BodyColors().begin(), Art::BodyColors().end());
  core.BodyColorsIcons = Art::BodyColorSwatches();
  core.BoxStyleForParts = Art::PartRowStyle();
  core.LabelStyleForDescription = Art::DescriptionStyle();
  core.BoxStyleForBackground = Art::ShopBackdropStyle();
}

void SetSounds(CarConstructorCore& core, const GarageSounds& sounds) {
  core.unMountSound = sounds.Unmount;
  core.MountSound = sounds.Mount;
  core.ErrorSound = sounds.Error;
  core.DoorCloseSound = sounds.DoorClose;
  core.DoorOpenSound = sounds.DoorOpen;
  core.SkidSound = sounds.Skid;
  core.Buy = sounds.Buy;
  core.Spray = sounds.Spray;
}

}  // namespace

void BuildCarConstructorScene() {
  SceneObject& world = SceneObject::Create("World");
  world.Add<Environment>().Air = TrackDusk;
  Site site(world, {{-420, -80}, {780, 460}});
  const GarageRoom garage = AddGarageRoom(site);
  const RaceTrack track = AddRaceTrack(site, garage.Area);
  site.Finish();

  SceneObject& shop = SceneObject::Create("ShopGO");
  SceneObject& owned = SceneObject::Create("GarageGO");
  SceneObject& cars = SceneObject::Create("CarsContainer");
  const ConstructorCars looks = BuildConstructorCars(cars, shop);
  SceneObject& turntable = AddPoint("PreviewPartDummy", {TurntablePlace, Quat()});

  SceneObject& eye = SceneObject::Create("MainCamera");
  eye.SetPose(garage.CarStand.Position + Vec3(2, 1.2f, 3.5f), FromEuler({10, -150, 0}));
  Camera& camera = eye.Add<Camera>();
  camera.Layers = AllLayers & ~LayerBit(PreviewLayer);
  camera.Near = 0.15f;
  camera.Far = ViewDistance;
  CarConstructorCore& core = eye.Add<CarConstructorCore>();
  // The cars are some four metres long: the body camera keeps the whole of one in view, and starts
  // a little nearer than it goes.
  CamControl& orbit = eye.Add<CamControl>();
  orbit.BodyMinDistance = 4;
  orbit.BodyMaxDistance = 5.5f;
  orbit.DistanceCam = orbit.DistanceCam1 = 5;
  core.ShopGO = shop;
  core.GarageGO = owned;
  core.CarsContainer = cars;
  core.GaragePoint = AddPoint("GaragePoint", garage.CarStand);
  core.RaceTrackPoint = AddPoint("RaceTrackPoint", track.Start);
  core.PreviewPartDummy = turntable;
  core.PreviewCamera = AddPreview(turntable);
  core.CarPaintMaterial = looks.CarPaint;
  core.RimPaintMaterial = looks.RimPaint;
  SetArt(core);
  const GarageSounds sounds = AddGarageSounds(eye);
  SetSounds(core, sounds);

  for (const Ref<CarController>& car : cars.FindAllInChildren<CarController>(Inactive::Include)) {
    car->Speedometer = ConstructorArt::Speedometer();
    car->Tahometer = ConstructorArt::Tahometer();
    car->Pointer = ConstructorArt::Pointer();
    car->skidSound = sounds.Skid;
  }
}

}  // namespace Kerbside
