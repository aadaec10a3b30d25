/*
 * Holds the meshes and materials drawn at an object, and is listed in the render scene while
 * enabled. Materials are shared between models until OwnMaterials swaps in copies, and from then
 * on copying the model copies them too.
 */
#include "engine/render/model.h"

#include <stdexcept>

#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

Model::Model(std::vector<ModelPart> parts, ModelSettings settings)
    : _parts(std::move(parts)), _settings(settings) {
  for (const ModelPart& part : _parts) {
    if (!part.Shape || !part.Surface)
      throw std::invalid_argument("A model lacks a mesh or a material.");
  }
}

Model::Model(const Model& original)
    : Component(original),
      _parts(original._parts),
      _settings(original._settings),
      _ownsMaterials(original._ownsMaterials) {
  // Shared materials stay shared with the copy. Owned ones are cloned, so that changing one model
  // does not recolour the other.
  if (!_ownsMaterials) return;
  for (ModelPart& part : _parts) part.Surface = MakeMaterial(*part.Surface);
}

Bounds Model::WorldBounds() const {
  Bounds bounds;
  for (const ModelPart& part : _parts) {
    const Bounds& extent = part.Shape->Extent();
    if (extent.IsEmpty()) continue;
    bounds.Include(extent.Min);
    bounds.Include(extent.Max);
  }
  // The parts are joined in the object's own space first, so the matrix is applied just once.
  return bounds.Transformed(Object().Matrix());
}

std::vector<SharedMaterial> Model::OwnMaterials() {
  if (!_ownsMaterials) {
    for (ModelPart& part : _parts) {
      part.Surface = MakeMaterial(*part.Surface);
      part.Surface->Name += " (Instance)";
    }
    // Later calls return these same copies, so changes made through them last.
    _ownsMaterials = true;
    // A static model is merged with its neighbours, so swapping its materials calls for a new
    // merge.
    if (_settings.IsStatic) RenderScene::InvalidateStatics();
  }
  std::vector<SharedMaterial> materials;
  for (const ModelPart& part : _parts) materials.push_back(part.Surface);
  return materials;
}

void Model::OnEnable() { RenderScene::Add(*this); }

void Model::OnDisable() { RenderScene::Remove(*this); }

}  // namespace Kerbside
