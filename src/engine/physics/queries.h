#pragma once

#include <optional>

#include "engine/core/space_geometry.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

// Rays pass through what is on this layer, unless they ask for it.
constexpr int UnseenLayer = 2;
constexpr LayerMask SeenLayers = AllLayers & ~LayerBit(UnseenLayer);

enum class Sees {
  Everything,
  Solids,     // no triggers
  Obstacles,  // nor anything that belongs to a rigid body
};

struct QueryFilter {
  LayerMask Layers = SeenLayers;
  Kerbside::Sees Sees = Sees::Everything;
  // When set, the colliders of this object and of those below it are passed over.
  const SceneObject* Apart = nullptr;
};

struct RayHit {
  Ref<Collider> Target;
  Vec3 Point;
  Vec3 Normal;
  float Distance = 0;
};

// Questions about the colliders in play, each as its object stands now.
namespace Physics {

// The nearest hit. A ray does not hit a shape that it starts in. `length` may be infinite.
std::optional<RayHit> CastRay(const Ray& ray, float length, const QueryFilter& filter = {});
// The same for a ball that is moved along the ray. The distance is that of its centre.
std::optional<RayHit> CastSphere(const Ray& ray, float radius, float length,
                                 const QueryFilter& filter = {});
// For an upright capsule in the world: the shortest move out of the collider that it is deepest
// in. Nothing when it touches none.
std::optional<Vec3> WayOut(const CapsuleShape& capsule, const QueryFilter& filter = {});

}  // namespace Physics
}  // namespace Kerbside
