/*
 * Merges geometry under a matrix, keeping normals and winding right when it mirrors or flattens,
 * and runs a mesh's recipe into a caller's scratch space.
 */
#include "engine/render/mesh.h"

#include <utility>

namespace Kerbside {

bool IsMirroring(const Mat4& matrix) { return glm::determinant(glm::mat3(matrix)) < 0; }

// From the cofactors, which unlike the inverse exist for a model that is squashed flat.
glm::mat3 NormalMatrix(const Mat4& matrix) {
  const glm::mat3 m(matrix);
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  // The cofactors carry the sign of the determinant, so under a mirroring matrix they would point
  // normals inwards.
  return IsMirroring(matrix) ? -cofactors : cofactors;
}

const Geometry& Mesh::ShapeUsing(Geometry& scratch) const {
  if (!_make) return _geometry;
  scratch.Vertices.clear();
  scratch.Indices.clear();
  _make(scratch);
  return scratch;
}

void Geometry::Append(const Geometry& other, const Mat4& matrix) {
  const auto first = static_cast<uint32_t>(Vertices.size());
  const glm::mat3 normalMatrix = NormalMatrix(matrix);
  for (Vertex vertex : other.Vertices) {
    vertex.Position = matrix * Vec4(vertex.Position, 1);
    const Vec3 normal = normalMatrix * Vec3(vertex.Normal);
    // Squashing Y to 0 turns a normal along X into zero, which can't be normalised, so such a
    // vertex keeps its old normal.
    if (normal != Vec3(0)) vertex.Normal = glm::normalize(normal);
    Vertices.push_back(vertex);
  }

  const bool isMirrored = IsMirroring(matrix);
  for (size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
    uint32_t corners[] = {other.Indices[i], other.Indices[i + 1], other.Indices[i + 2]};
    // Mirroring reverses the winding, and swapping two corners restores it.
    if (isMirrored) std::swap(corners[1], corners[2]);
    for (const uint32_t corner : corners) Indices.push_back(first + corner);
  }
}

}  // namespace Kerbside
