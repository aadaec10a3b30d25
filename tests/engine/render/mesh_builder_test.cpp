/*
 * Builds solids of known volume and measures them from their triangles, which reveals holes and
 * wrongly turned faces together. Sections of unequal length must be refused with an exception.
 */
#include "engine/render/mesh_builder.h"

#include <gmock/gmock.h>

#include <numbers>

namespace Kerbside {
namespace {

// The volume comes out right only if the skin is closed and every triangle faces outwards.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwards) {
  constexpr float Pi = std::numbers::pi_v<float>;
  // An L-shaped outline with an area of 3 + 1 = 4, so a depth of 2 gives 8. Extruding it the other
  // way and mirroring by a negative scale would both turn the triangles inside out unless their
  // order is reversed.
  const std::vector<Vec3> concave = {{0, 0, 0}, {3, 0, 0}, {3, 1, 0}, {2, 1, 0},
                                     {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
  // The loft is a block of 4 under a pyramid of 4 * 3 / 3 = 4. Its last section shrinks to a
  // point, so some triangles may have no area.
  const auto square = [](float half, float y) {
    return std::vector<Vec3>{
        {-half, y, -half}, {half, y, -half}, {half, y, half}, {-half, y, half}};
  };
  const std::tuple<const char*, SharedMesh, float> cases[] = {
      {"box", MeshBuilder().Box({5, 6, 7}, {1, 2, 3}).Build(), 6},
      {"cylinder", MeshBuilder().Cylinder({1, 1, 1}, {1, 3, 1}, 1, 1, 64).Build(), 2 * Pi},
      {"cone", MeshBuilder().Cylinder({3, 0, 0}, {}, 1, 0, 64, Shading::Flat).Build(), Pi},
      {"ball", MeshBuilder().Ball({1, 2, 3}, {1, 3, 1}, 64).Build(), 4 * Pi},
      {"extrusion", MeshBuilder().Extrude(concave, {0, 0, 2}).Build(), 8},
      {"backwards", MeshBuilder().Extrude(concave, {0, 0, -2}).Build(), 8},
      {"loft", MeshBuilder().Loft({square(1, 1), square(1, 2), square(0, 5)}).Build(), 8},
      {"mirrored",
       MeshBuilder()
           .Add(MeshBuilder().Box({}, Vec3(1)), {4, 0, 0}, FromEuler({10, 20, 30}), {-2, 1, 1})
           .Build(),
       2},
  };
  for (const auto& [name, mesh, expected] : cases) {
    const auto& [vertices, indices] = mesh->Shape();
    float volume = 0;
    for (size_t i = 0; i < indices.size(); i += 3) {
      const Vertex& a = vertices.at(indices[i]);
      const Vec3 front = glm::cross(vertices.at(indices[i + 1]).Position - a.Position,
                                    vertices.at(indices[i + 2]).Position - a.Position);
      // Each triangle spans a tetrahedron with the origin, whose signed volume this is. On a
      // closed skin the parts outside the solid cancel out.
      volume += glm::dot(a.Position, front) / 6;
      // The vertex normal may lean up to about 26° from the face, which leaves room for smooth
      // shading.
      ASSERT_GE(glm::dot(front, Vec3(a.Normal)), 0.9f * glm::length(front)) << name;
    }
    // One percent allows for round shapes being built from 64 flat sides.
    EXPECT_NEAR(volume, expected, expected * 0.01f) << name;
  }
}

TEST(MeshBuilder, RefusesALoftWhoseSectionsDoNotMatch) {
  EXPECT_THROW(MeshBuilder().Loft({std::vector<Vec3>(3), std::vector<Vec3>(4)}),
               std::invalid_argument);
}

}  // namespace
}  // namespace Kerbside
