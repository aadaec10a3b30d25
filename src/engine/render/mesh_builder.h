#pragma once

#include <span>
#include <vector>

#include "engine/core/plane_geometry.h"
#include "engine/render/mesh.h"

namespace Kerbside {

// Whether the sides of a round or lofted shape show their edges.
enum class Shading { Flat, Smooth };

// Makes a mesh from simple shapes, in metres:
//
//   MeshBuilder().Paint(brick).Box({0, 5, 0}, {8, 10, 8}).ShadeBelow(0, 3, 0.4f).Build();
class MeshBuilder {
 public:
  // These hold for the shapes that follow. Paint also puts out the glow.
  MeshBuilder& Paint(Color paint);
  MeshBuilder& Glow(Color light);

  // Corners run clockwise seen from the front. A quad's start at the bottom left of the part
  // `uv` of its texture.
  MeshBuilder& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Rect& uv = {{0, 0}, {1, 1}});
  // Flat, and possibly concave. A texture spans it once.
  MeshBuilder& Polygon(std::span<const Vec3> corners);
  // Level, at `height`, over `area` of X and Z. Cut into squares of about `cell`, which lamps need
  // to show on it and the texture repeats on.
  MeshBuilder& Floor(const Rect& area, float height, float cell);
  // A level patch of `size` that fades to nothing over a further `softness`: shade or a pool of
  // light.
  MeshBuilder& SoftPatch(Vec3 centre, Vec2 size, float softness);

  MeshBuilder& Box(Vec3 centre, Vec3 size);
  // With two radii, a cone.
  MeshBuilder& Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides,
                        Shading shading = Shading::Smooth);
  MeshBuilder& Ball(Vec3 centre, Vec3 radii, int sides, Shading shading = Shading::Smooth);
  // The solid that a flat outline sweeps out along `sweep`.
  MeshBuilder& Extrude(const std::vector<Vec3>& outline, Vec3 sweep);
  // A skin over a row of cross-sections, closed at both ends. They have the same number of corners
  // and run the same way round, whichever that is.
  MeshBuilder& Loft(std::vector<std::vector<Vec3>> sections, Shading shading = Shading::Flat);

  // Another builder's shapes, placed like an object. A negative scale mirrors them.
  MeshBuilder& Add(const MeshBuilder& part, Vec3 position, Quat rotation = Quat(),
                   Vec3 scale = Vec3(1));

  // Bakes the shade that gathers near the ground into all shapes so far: `darkness`, from 0 to 1,
  // at height `bottom` and below, fading out towards `top`.
  MeshBuilder& ShadeBelow(float bottom, float top, float darkness);

  SharedMesh Build() const { return std::make_shared<Mesh>(_geometry); }

 private:
  uint32_t AddVertex(Vec3 position, Vec3 normal, Vec2 uv = Vec2(0));
  void AddQuadIndices(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  void AddSmoothSkin(const std::vector<std::vector<Vec3>>& sections);

  Geometry _geometry;
  Color _paint = Colors::White;
  Color _glow = Colors::Black;
};

}  // namespace Kerbside
