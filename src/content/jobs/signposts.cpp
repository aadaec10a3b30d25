/*
 * Makes the markers that guide the player: a bobbing arrow, a glowing ring and the arrival zone
 * that uses the ring. The first two add a child to a given parent, so they move, show and hide
 * with it, while the zone is a template to be spawned.
 */
#include "content/jobs/signposts.h"

#include "content/art/materials.h"
#include "content/city/city_plan.h"
#include "engine/physics/queries.h"
#include "engine/render/model.h"
#include "engine/tween/animator.h"
#include "gameplay/world/zone_trigger.h"

namespace Kerbside::Signposts {

SceneObject& AddArrow(SceneObject& parent, float height, Color color) {
  MeshBuilder arrow;
  // The first cylinder has no radius at its foot, which makes a point at the origin, so `height`
  // is where the tip hovers.
  arrow.Paint(color * 0.6f)
      .Glow(color * 0.7f)
      .Cylinder({}, {0, 0.5f, 0}, 0, 0.42f, 4, Shading::Flat)
      .Cylinder({0, 0.5f, 0}, {0, 0.9f, 0}, 0.17f, 0.17f, 4, Shading::Flat);
  SceneObject& object = parent.AddChild("Arrow");
  object.Add<Model>(arrow.Build(), Materials::Matt(), ModelSettings{.CastsShadow = false});
  // The arrow has four sides and turns 90 degrees in a loop, so it looks the same at the end as at
  // the start and repeats without a jump. The sine also ends where it began; it peaks 0.15 up at a
  // quarter.
  const auto bob = [height](SceneObject& self, float share) {
    self.SetLocalPosition({0, height + 0.15f * std::sin(share * glm::two_pi<float>()), 0});
    self.SetLocalRotation(FromEuler({0, 90 * share, 0}));
  };
  object.Add<Animator>().Looping({1.2f, bob, Easing::Linear});
  return object;
}

SceneObject& AddRing(SceneObject& parent, float radius, Color color) {
  constexpr uint32_t Sides = 32;
  // Its cross-section, as inset, height and strength: a line on the ground, and a fading wall.
  constexpr Vec3 Profile[] = {{0.5f, 0.03f, 0}, {0, 0.03f, 0.95f}, {0, 0.5f, 0.35f}, {0, 1.8f, 0}};
  constexpr uint32_t Row = std::size(Profile);
  Geometry ring;
  for (uint32_t side = 0; side < Sides; ++side) {
    const Vec3 outwards =
        FromEuler({0, 360.0f * static_cast<float>(side) / Sides, 0}) * Axis::Forward;
    for (const Vec3& point : Profile) {
      // The inset is taken off the radius: in a ring of 4.5, the innermost point lies at 4. The
      // strength becomes the opacity, which fades the wall out towards its top.
      ring.Vertices.push_back({outwards * (radius - point.x) + Axis::Up * point.y,
                               outwards,
                               {},
                               Pack(WithOpacity(color, point.z))});
    }
    for (uint32_t i = 0; i + 1 < Row; ++i) {
      const uint32_t a = side * Row + i;
      // The remainder joins the last side to the first: for side 31, `b` is simply `i`.
      const uint32_t b = (side + 1) % Sides * Row + i;
      ring.Indices.insert(ring.Indices.end(), {a, a + 1, b + 1, a, b + 1, b});
    }
  }
  SceneObject& object = parent.AddChild("Ring");
  // The ring is seen from within as well as from outside, hence the two-sided material.
  object.Add<Model>(
      std::make_shared<Mesh>(std::move(ring)),
      MakeMaterial(
          {.Name = "Ring", .Blending = Blend::Transparent, .IsLit = false, .IsTwoSided = true}));
  return object;
}

ObjectTemplate ArrivalZone() {
  return {"Zone", [](SceneObject& root) {
            constexpr float Radius = 3.8f;
            constexpr float Street = CityPlan::RoadWidth + 2 * CityPlan::PavementWidth;
            root.SetLayer(UnseenLayer);
            // The trigger is as long as the ring is wide, 7.6, but takes its width from the road
            // and both pavements, so an arrival is not limited to the ring itself.
            root.Add<Collider>(BoxShape{{0, 1, 0}, {Street, 3, 2 * Radius}}, ColliderKind::Trigger);
            root.Add<ZoneTrigger>();
            AddRing(root, Radius, JobColor);
          }};
}

}  // namespace Kerbside::Signposts
