#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/space_geometry.h"
#include "engine/core/tracked.h"

namespace Kerbside {

// A direction in a byte for each axis, which makes a city a fifth smaller.
class PackedNormal {
 public:
  PackedNormal(Vec3 direction = {})
      : _axes(glm::round(glm::min(glm::max(Vec3(-1), direction), Vec3(1)) * 127.0f), 0) {}
  operator Vec3() const { return Vec3(_axes) / 127.0f; }

 private:
  glm::i8vec4 _axes;
};

struct Vertex {
  Vec3 Position;
  PackedNormal Normal;
  Vec2 Uv;
  PackedColor Paint;  // multiplies the material's colour
  PackedColor Glow;   // light of its own: lit windows, and what lamps have been baked into it
};

// Triangles, which run clockwise seen from the front.
struct Geometry {
  // Adds `other`, moved by `matrix`.
  void Append(const Geometry& other, const Mat4& matrix);

  std::vector<Vertex> Vertices;
  std::vector<uint32_t> Indices;
};

// Geometry that can be drawn. MeshBuilder makes one.
class Mesh final : public Tracked {
 public:
  // For geometry that is only ever drawn: it is made when the graphics device first needs it, and
  // takes up no memory besides.
  struct Recipe {
    Bounds Extent;
    size_t IndexCount = 0;
    std::function<void(Geometry& empty)> Make;
  };

  Mesh() = default;
  explicit Mesh(Recipe recipe)
      : _make(std::move(recipe.Make)), _bounds(recipe.Extent), _indexCount(recipe.IndexCount) {}
  explicit Mesh(Geometry geometry) {
    Edit([&](Geometry& own) { own = std::move(geometry); });
  }

  // Empty when it has a recipe.
  const Geometry& Shape() const { return _geometry; }
  // The same, or else `scratch` filled by the recipe.
  const Geometry& ShapeUsing(Geometry& scratch) const;
  size_t IndexCount() const { return _indexCount; }
  const Bounds& Extent() const { return _bounds; }
  uint64_t Revision() const { return _revision; }

  template <class Change>
  void Edit(const Change& change) {
    change(_geometry);
    _bounds = {};
    for (const Vertex& vertex : _geometry.Vertices) _bounds.Include(vertex.Position);
    _indexCount = _geometry.Indices.size();
    ++_revision;
  }

 private:
  Geometry _geometry;
  std::function<void(Geometry&)> _make;
  Bounds _bounds;
  size_t _indexCount = 0;
  uint64_t _revision = 1;
};

using SharedMesh = std::shared_ptr<const Mesh>;

// Whether the matrix turns clockwise triangles anticlockwise.
bool IsMirroring(const Mat4& matrix);
// What the matrix does to normals, which then need normalising.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace Kerbside
