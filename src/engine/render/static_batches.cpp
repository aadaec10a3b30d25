/*
 * Sorts the parts of static models into groups that can share one draw, and turns each group into
 * a mesh recipe. A group shares its cell, material, layer and settings for shadow and distance, so
 * the settings of its first model can stand for all. The extents are worked out at once, while
 * merging and baking wait in the recipe.
 */
#include "engine/render/static_batches.h"

#include <map>
#include <tuple>

#include "engine/render/lamp_light.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

// Metres. Larger cells need fewer draws, and smaller ones cull better.
constexpr float CellSize = 40;

struct Piece {
  const Mesh* Shape;
  Mat4 Matrix;
};

struct Gathering {
  const ModelPart* First;
  const Model* Owner;
  std::vector<Piece> Pieces;
};

Mesh::Recipe RecipeFor(std::vector<Piece> pieces, const Material& material,
                       const LampLight& lamps) {
  Mesh::Recipe recipe;
  // Read before the pieces are moved into the recipe below. Knowing the extent and index count
  // needs no merged geometry.
  for (const auto& [shape, matrix] : pieces) {
    const Bounds bounds = shape->Extent().Transformed(matrix);
    recipe.Extent.Include(bounds.Min);
    recipe.Extent.Include(bounds.Max);
    recipe.IndexCount += shape->IndexCount();
  }
  recipe.Make = [pieces = std::move(pieces), &material, &lamps](Geometry& merged) {
    for (const auto& [shape, matrix] : pieces) {
      // Marks where the vertices of this piece begin, so that the lamps are baked into these alone
      // and not again into earlier ones.
      const size_t first = merged.Vertices.size();
      merged.Append(shape->Shape(), matrix);
      if (!material.IsLit) continue;
      lamps.Bake(std::span(merged.Vertices).subspan(first), shape->Extent().Transformed(matrix),
                 material);
    }
  };
  return recipe;
}

}  // namespace

std::deque<StaticBatch> BuildStaticBatches(std::span<Model* const> models, const LampLight& lamps) {
  std::vector<Gathering> gatherings;
  std::map<std::tuple<float, float, const Material*, int, bool, float, const Model*>, size_t>
      indexes;
  for (const Model* model : models) {
    const SceneObject& object = model->Object();
    const ModelSettings& settings = model->Settings();
    const Bounds bounds = model->WorldBounds();
    // By the centre of the whole model, so a batch may reach past its cell. A centre at x = 95
    // falls in cell 2, and one at -10 in cell -1. Height plays no part in the key.
    const Vec3 cell = glm::floor(bounds.Centre() / CellSize);
    for (const ModelPart& part : model->Parts()) {
      if (part.Shape->Extent().IsEmpty()) continue;
      // Glass must be sorted pane by pane.
      const bool staysApart = part.Surface->Blending == Blend::Transparent &&
                              !IsFlat(part.Shape->Extent().Transformed(object.Matrix()));
      // A null model in the key lets models share a group; a real one keeps the pane to its own
      // model. The batches follow the order of the vector, not that of the map, which depends on
      // addresses.
      const auto [entry, isNew] = indexes.try_emplace(
          {cell.x, cell.z, part.Surface.get(), object.Layer(), settings.CastsShadow,
           settings.DrawDistance, staysApart ? model : nullptr},
          gatherings.size());
      if (isNew) gatherings.push_back({&part, model});
      gatherings[entry->second].Pieces.push_back({part.Shape.get(), object.Matrix()});
    }
  }

  std::deque<StaticBatch> batches;
  for (auto& [part, model, pieces] : gatherings) {
    batches.push_back({Mesh(RecipeFor(std::move(pieces), *part->Surface, lamps)), part->Surface,
                       model->Object().Layer(), model->Settings()});
  }
  return batches;
}

}  // namespace Kerbside
