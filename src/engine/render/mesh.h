#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/space_geometry.h"
#include "engine/core/tracked.h"

namespace Kerbside {

struct Vertex {
  Vec3 Position;
  Vec3 Normal;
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
  Mesh() = default;
  explicit Mesh(Geometry geometry) {
    Edit([&](Geometry& own) { own = std::move(geometry); });
  }

  const Geometry& Shape() const { return _geometry; }
  const Bounds& Extent() const { return _bounds; }
  uint64_t Revision() const { return _revision; }

  template <class Change>
  void Edit(const Change& change) {
    change(_geometry);
    _bounds = {};
    for (const Vertex& vertex : _geometry.Vertices) _bounds.Include(vertex.Position);
    ++_revision;
  }

 private:
  Geometry _geometry;
  Bounds _bounds;
  uint64_t _revision = 1;
};

using SharedMesh = std::shared_ptr<const Mesh>;

// Whether the matrix turns clockwise triangles anticlockwise.
bool IsMirroring(const Mat4& matrix);
// What the matrix does to normals, which then need normalising.
glm::mat3 NormalMatrix(const Mat4& matrix);

}  // namespace Kerbside
