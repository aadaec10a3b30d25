#pragma once

#include <limits>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace Kerbside {

struct ModelPart {
  SharedMesh Shape;
  SharedMaterial Surface;
};

struct ModelSettings {
  // It never moves or changes while in play, so it is merged with its neighbours, has lamps baked
  // into it, and casts the shadows of quality 1. Keep each within some 50 m. Whenever one enters or
  // leaves play all are merged anew, which in a city takes a few frames' time.
  bool IsStatic = false;
  bool CastsShadow = true;
  // Metres from the camera beyond which it is left out.
  float DrawDistance = std::numeric_limits<float>::infinity();
};

// Draws meshes at its object while it is in play.
class Model : public Component {
 public:
  // Throws for a part without mesh or material.
  explicit Model(std::vector<ModelPart> parts, ModelSettings settings = {});
  Model(SharedMesh mesh, SharedMaterial material, ModelSettings settings = {})
      : Model({{std::move(mesh), std::move(material)}}, settings) {}
  Model(const Model& original);

  const std::vector<ModelPart>& Parts() const { return _parts; }
  const ModelSettings& Settings() const { return _settings; }
  Bounds WorldBounds() const;

  // Its materials, to be changed for this model alone. The first call replaces the shared ones by
  // copies, whose names end in " (Instance)".
  std::vector<SharedMaterial> OwnMaterials();

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<ModelPart> _parts;
  ModelSettings _settings;
  bool _ownsMaterials = false;
};

}  // namespace Kerbside
