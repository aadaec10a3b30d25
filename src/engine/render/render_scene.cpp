/*
 * Keeps the lists of components in play and picks, sorts and hands out what a view has to draw.
 * Static models are merged into batches, which are thrown away on a change and built again when
 * next visited; moving models are gone through part by part. Both ways end in a visitor that
 * applies the tests of the caller, either for a camera or for shadows. CollectVisible also surveys
 * the occluders first, as its visitor asks the horizon.
 */
#include "engine/render/render_scene.h"

#include <algorithm>

namespace Kerbside {
namespace {

// Shared by all scenes, so that no two of them get the same number. The first is 1, which differs
// from the initial _batchedRevision and so forces a first build.
uint64_t newestStaticRevision = 0;

bool IsOpaque(const DrawItem& item) { return item.Surface->Blending == Blend::Opaque; }

const SceneObject& TopOf(const SceneObject& object) {
  return object.Parent() ? TopOf(*object.Parent()) : object;
}

// Within a band of distances, draws of one material come together.
float BandOf(float distance) {
  return distance < 15 ? 0 : distance < 45 ? 1 : distance < 120 ? 2 : 3;
}

}  // namespace

void RenderScene::InvalidateStatics() {
  Current()._staticRevision = ++newestStaticRevision;
  // The batches go before the lamp light, because their recipes refer to it. Building waits for
  // the next visit, so many changes in a row cost one build.
  Current()._batches.clear();
  Current()._lampLight.reset();
}

std::vector<Model*>& RenderScene::ListToChange(Model& model) {
  // Read on adding and again on removing, so it must not change in between, or the model would be
  // sought in the wrong list.
  if (!model.Settings().IsStatic) return std::get<std::vector<Model*>>(_lists);
  InvalidateStatics();
  return _staticModels;
}

std::span<Camera* const> RenderScene::VisibleCameras() {
  std::vector<Camera*>& cameras = Current()._camerasInOrder;
  cameras.clear();
  for (Camera* camera : Current().All<Camera>()) {
    // The upper bound keeps cameras of equal order in the order in which they came into play.
    cameras.insert(std::ranges::upper_bound(cameras, camera->Order, {}, &Camera::Order), camera);
  }
  // Searches from the back for the last camera that fills the screen. Of full, inset, full, inset,
  // only the last two are returned; base() points one past the camera found, hence the - 1.
  const auto covering =
      std::find_if(cameras.rbegin(), cameras.rend(), std::mem_fn(&Camera::FillsScreen));
  return {covering == cameras.rend() ? cameras.begin() : covering.base() - 1, cameras.end()};
}

const Atmosphere& RenderScene::Air() const {
  static const Atmosphere dusk;
  return All<Environment>().empty() ? dusk : All<Environment>().back()->Air;
}

template <class Visit>
void RenderScene::VisitStatic(const Frustum& frustum, LayerMask layers, const Visit& visit) {
  if (_batchedRevision != _staticRevision) {
    // The light is put in its member first, since the recipes keep a reference to it.
    _batches = BuildStaticBatches(_staticModels, _lampLight.emplace(All<BakedLamp>()));
    _batchedRevision = _staticRevision;
  }
  for (const StaticBatch& batch : _batches) {
    const Bounds& bounds = batch.Shape.Extent();
    if (!(layers & LayerBit(batch.Layer)) || !frustum.Touches(bounds)) continue;
    visit(DrawItem{&batch.Shape, batch.Surface.get()}, bounds, batch.Settings);
  }
}

template <class Visit>
void RenderScene::VisitMoving(const Frustum& frustum, LayerMask layers, const Visit& visit) const {
  for (const Model* model : All<Model>()) {
    if (!(layers & LayerBit(model->Object().Layer()))) continue;
    const Mat4& matrix = model->Object().Matrix();
    // The same for all the pieces of one thing, or their joints would show.
    const Vec3 light =
        _lampLight ? _lampLight->OnStreet(OnGround(TopOf(model->Object()).Position())) : Vec3(0);
    for (const auto& [mesh, material] : model->Parts()) {
      const Bounds bounds = mesh->Extent().Transformed(matrix);
      if (frustum.Touches(bounds)) {
        visit(DrawItem{mesh.get(), material.get(), &matrix, 0, light}, bounds, model->Settings());
      }
    }
  }
}

void RenderScene::CollectVisible(const Camera& camera, std::vector<DrawItem>& items) {
  const Frustum frustum(camera.WorldToClip());
  const Vec3 eye = camera.Object().Position();
  _horizon.Survey(eye, frustum, All<Occluder>());
  const auto add = [&](DrawItem item, const Bounds& bounds, const ModelSettings& settings) {
    const float nearest = bounds.DistanceTo(eye);
    if (!(nearest <= settings.DrawDistance) || _horizon.Hides(bounds)) return;
    // Flat static things are sorted as if beyond the far plane: transparent ones then come before
    // what stands on them, and opaque ones after most of what may cover them.
    const bool isFlat = !item.Matrix && IsFlat(bounds);
    item.Distance = isFlat           ? nearest + camera.Far
                    : IsOpaque(item) ? nearest
                                     : glm::distance(eye, bounds.Centre());
    items.push_back(item);
  };

  items.clear();
  // The static models come first, because this visit may create the lamp light that the moving
  // ones read.
  VisitStatic(frustum, camera.Layers, add);
  VisitMoving(frustum, camera.Layers, add);
  for (ParticleEmitter* emitter : All<ParticleEmitter>()) {
    if (emitter->ParticleCount() == 0 || !(camera.Layers & LayerBit(emitter->Object().Layer())))
      continue;
    // The mesh has to be built before the frustum test, which needs its extent.
    const Mesh& mesh = emitter->Facing(camera.Object());
    if (!frustum.Touches(mesh.Extent())) continue;
    items.push_back({&mesh, &emitter->Settings.Look, nullptr, mesh.Extent().DistanceTo(eye)});
  }

  _materials.clear();
  for (DrawItem& item : items) {
    item.MaterialNumber = std::ranges::find(_materials, item.Surface) - _materials.begin();
    if (item.MaterialNumber == std::ssize(_materials)) _materials.push_back(item.Surface);
  }
  // Opaque items at 20 and 40 share a band, so the material number decides between them, and
  // distance only within one material. Transparent ones at 12 and 30 rank as -12 and -30, so the
  // farther is drawn first.
  std::ranges::sort(items, {}, [](const DrawItem& item) {
    const Blend blend = item.Surface->Blending;
    const float rank = blend == Blend::Opaque        ? BandOf(item.Distance)
                       : blend == Blend::Transparent ? -item.Distance
                                                     : 0;
    return std::tuple(blend, rank, item.MaterialNumber, item.Distance);
  });
}

void RenderScene::CollectCasters(Casters casters, const Frustum& frustum, Vec3 eye,
                                 LayerMask layers, std::vector<DrawItem>& items) {
  const auto add = [&](const DrawItem& item, const Bounds& bounds, const ModelSettings& settings) {
    // The horizon is not asked, since a thing hidden from the eye can still throw its shadow into
    // view.
    if (settings.CastsShadow && IsOpaque(item) && bounds.DistanceTo(eye) <= settings.DrawDistance) {
      items.push_back(item);
    }
  };
  items.clear();
  if (casters == Casters::Static) {
    VisitStatic(frustum, layers, add);
  } else {
    VisitMoving(frustum, layers, add);
  }
}

}  // namespace Kerbside
