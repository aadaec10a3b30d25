#include "engine/render/static_batches.h"

#include <map>
#include <tuple>

#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

// Metres. Larger cells need fewer draws, and smaller ones cull better.
constexpr float CellSize = 40;

struct PlacedLamp {
  const BakedLamp* Lamp;
  Vec3 Position;
};

void BakeLamps(std::span<Vertex> vertices, const Bounds& bounds, const Material& material,
               std::span<const PlacedLamp> lamps) {
  for (const auto& [lamp, position] : lamps) {
    if (bounds.DistanceTo(position) >= lamp->Range()) continue;
    for (Vertex& vertex : vertices) {
      const Vec3 light = lamp->LightAt(vertex.Position - position, vertex.Normal);
      vertex.Glow =
          Pack(Unpack(vertex.Glow) + Color(light, 0) * Unpack(vertex.Paint) * material.Tint);
    }
  }
}

}  // namespace

std::deque<StaticBatch> BuildStaticBatches(std::span<Model* const> models,
                                           std::span<BakedLamp* const> lamps) {
  std::vector<PlacedLamp> placedLamps;
  for (const BakedLamp* lamp : lamps) placedLamps.push_back({lamp, lamp->Object().Position()});

  std::deque<StaticBatch> batches;
  std::vector<Geometry> merged;
  std::map<std::tuple<float, float, const Material*, int, bool, float, const Model*>, size_t>
      indexes;
  for (const Model* model : models) {
    const SceneObject& object = model->Object();
    const ModelSettings& settings = model->Settings();
    const Bounds bounds = model->WorldBounds();
    const Vec3 cell = glm::floor(bounds.Centre() / CellSize);

    for (const auto& [mesh, material] : model->Parts()) {
      // Glass must be sorted pane by pane.
      const bool staysApart = material->Blending == Blend::Transparent && !IsFlat(bounds);
      const auto [entry, isNew] =
          indexes.try_emplace({cell.x, cell.z, material.get(), object.Layer(), settings.CastsShadow,
                               settings.DrawDistance, staysApart ? model : nullptr},
                              batches.size());
      if (isNew) {
        batches.push_back({Mesh(), material, object.Layer(), settings});
        merged.emplace_back();
      }
      Geometry& geometry = merged[entry->second];
      const size_t first = geometry.Vertices.size();
      geometry.Append(mesh->Shape(), object.Matrix());
      if (material->IsLit) {
        BakeLamps(std::span(geometry.Vertices).subspan(first), bounds, *material, placedLamps);
      }
    }
  }

  for (size_t i = 0; i < batches.size(); ++i) {
    batches[i].Shape.Edit([&](Geometry& geometry) { geometry = std::move(merged[i]); });
  }
  return batches;
}

}  // namespace Kerbside
