#pragma once

#include <span>
#include <tuple>
#include <vector>

#include "engine/core/facility.h"
#include "engine/render/camera.h"
#include "engine/render/lamp_light.h"
#include "engine/render/lighting.h"
#include "engine/render/occlusion.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/static_batches.h"

namespace Kerbside {

// One mesh to draw. The pointers are good until scripts run again.
struct DrawItem {
  const Mesh* Shape;
  const Material* Surface;
  const Mat4* Matrix;  // null for a mesh in world space
  float Distance;
  Vec3 LampLight;  // what has not been baked into it
  // The same for all items of one material. Unlike its address, it is also the same on every run.
  ptrdiff_t MaterialNumber = 0;
};

enum class Casters { Static, Moving };

// The components in play that make up the picture, and which of their meshes a view needs. Knows
// nothing of the graphics library, and costs nothing in a frame that is not drawn.
class RenderScene : public Facility<RenderScene> {
 public:
  // For the components themselves, as they enter and leave play.
  template <class T>
  static void Add(T& component) {
    Current().ListToChange(component).push_back(&component);
  }
  template <class T>
  static void Remove(T& component) {
    std::erase(Current().ListToChange(component), &component);
  }
  static void InvalidateStatics();

  // In the order of drawing, without those that a later one covers. Good until the next call.
  static std::span<Camera* const> VisibleCameras();

  RenderScene() { InvalidateStatics(); }

  const Atmosphere& Air() const;
  // Differs whenever the static models may differ, also between engines.
  uint64_t StaticRevision() const { return _staticRevision; }

  // Replaces `items` by what the camera sees: the opaque roughly from near to far, then the
  // transparent from far to near, then the lights.
  void CollectVisible(const Camera& camera, std::vector<DrawItem>& items);
  // Replaces `items` by what casts a shadow within the frustum, and is within its draw distance of
  // `eye`.
  void CollectCasters(Casters casters, const Frustum& frustum, Vec3 eye, LayerMask layers,
                      std::vector<DrawItem>& items);

 private:
  template <class T>
  std::vector<T*>& ListToChange(T&) {
    if constexpr (std::same_as<T, BakedLamp>) InvalidateStatics();
    return std::get<std::vector<T*>>(_lists);
  }
  std::vector<Model*>& ListToChange(Model& model);

  template <class T>
  const std::vector<T*>& All() const {
    return std::get<std::vector<T*>>(_lists);
  }

  // Both call `visit(item, bounds, settings)` for each mesh on these layers that touches the
  // frustum.
  template <class Visit>
  void VisitStatic(const Frustum& frustum, LayerMask layers, const Visit& visit);
  template <class Visit>
  void VisitMoving(const Frustum& frustum, LayerMask layers, const Visit& visit) const;

  std::tuple<std::vector<Camera*>, std::vector<Model*>, std::vector<ParticleEmitter*>,
             std::vector<Environment*>, std::vector<BakedLamp*>, std::vector<Occluder*>>
      _lists;
  std::vector<Model*> _staticModels;
  std::vector<Camera*> _camerasInOrder;
  std::vector<const Material*> _materials;
  Horizon _horizon;
  std::optional<LampLight> _lampLight;
  std::deque<StaticBatch> _batches;
  uint64_t _staticRevision = 0;
  uint64_t _batchedRevision = 0;
};

}  // namespace Kerbside
