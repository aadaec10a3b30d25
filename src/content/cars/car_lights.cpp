/*
 * Adds a car's lamps as models that are switched on and off rather than rebuilt. Each set goes on
 * a child of the car, while the light it throws on the ground, if any, hangs from the shadow's
 * object. The brake and reversing lamps are handed out through `appearance` for others to switch.
 * The headlights follow a flag on their own object, and a light bar runs on a looping animation.
 */
#include "content/cars/car_lights.h"

#include "content/art/materials.h"

#include "content/cars/car_fittings.h"
#include "engine/scene/scene_object.h"
#include "gameplay/tags.h"
#include "gameplay/world/headlight_controller.h"

namespace Kerbside {
namespace {

constexpr ModelSettings Glow{.CastsShadow = false};

// They start switched off.
Ref<Model> AddLamps(SceneObject& object, const CarFittings::LitLamps& lamps) {
  // Lenses and halos are two parts of one model, so one switch works both.
  Model& model =
      object.Add<Model>(std::vector<ModelPart>{{lamps.Lenses.Build(), Materials::Light()},
                                               {lamps.Halos.Build(), Materials::Halo()}},
                        Glow);
  model.SetEnabled(false);
  return model;
}

// On the shadow's object, which keeps to the ground, and high enough to fall on a pavement too.
Ref<Model> AddPool(SceneObject& ground, Color light, const Rect& area) {
  constexpr float Lift = 0.15f;
  MeshBuilder pool;
  pool.Paint(light).Floor(area, Lift, 100);
  Model& model = ground.AddChild("Light").Add<Model>(pool.Build(), Materials::Halo(), Glow);
  model.SetEnabled(false);
  return model;
}

void AddLightBar(SceneObject& root, const CarDesign& design, SceneObject& ground) {
  for (const float side : {-1.0f, 1.0f}) {
    SceneObject& beacon = root.AddChild("Beacon");
    const Ref<Model> lamp = AddLamps(beacon, CarFittings::Beacon(design, side));
    const Ref<Model> pool =
        AddPool(ground, side < 0 ? Rgb(0xFF2A2A, 0.6f) : Rgb(0x2A6BFF, 0.8f), Rect().Grown(6.5f));
    // Two flashes from each side in turn.
    const auto flash = [lamp, pool, side](SceneObject&, float share) {
      // The left side has the first half of the 0.9 s, the right side the second. `share * 4`
      // makes two flashes in each half: the left is on from 0 to 0.175 and from 0.25 to 0.425.
      const bool isOn = (share < 0.5f) == (side < 0) && glm::fract(share * 4) < 0.7f;
      lamp->SetEnabled(isOn);
      pool->SetEnabled(isOn);
    };
    beacon.Add<Animator>().Looping({0.9f, flash, Easing::Linear});
  }
}

}  // namespace

void AddCarLights(SceneObject& root, const CarDesign& design, CarAppearance& appearance) {
  // Read at once, which is why the shadow has to be set before this is called.
  SceneObject& ground = appearance.Shadow->Object();
  appearance.BrakeLights = AddLamps(root.AddChild("BrakeLights"), CarFittings::BrakeLamps(design));
  appearance.ReverseLights =
      AddLamps(root.AddChild("ReverseLights"), CarFittings::ReversingLamps(design));
  if (design.Has == CarDesign::Extra::LightBar) AddLightBar(root, design, ground);

  SceneObject& headlights = root.AddChild("Headlights");
  const Ref<Model> lamps = AddLamps(headlights, CarFittings::DrivingLamps(design));
  const Ref<Model> pool =
      AddPool(ground, Rgb(0xFFE8B8, 0.75f), {{-5, design.Nose() - 2}, {5, design.Nose() + 20}});
  headlights.Add<Animator>().OnFlag(OpenFlag, {0.15f, [lamps, pool](SceneObject&, float share) {
                                                 // The share serves only as a threshold: lamps and
                                                 // pool switch together when it passes half, without
                                                 // fading.
                                                 lamps->SetEnabled(share > 0.5f);
                                                 pool->SetEnabled(share > 0.5f);
                                               }});
  headlights.Add<HeadlightController>();
}

}  // namespace Kerbside
