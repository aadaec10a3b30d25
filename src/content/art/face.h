#pragma once

#include "engine/render/mesh_builder.h"

namespace Kerbside {

enum class Side { South, East, North, West };
inline constexpr Side AllSides[] = {Side::South, Side::East, Side::North, Side::West};

// An upright plane to draw on, such as a wall or the nose of a car. Seen from in front, `along`
// runs to the right from its start, `height` upwards, and `out` towards the viewer. A Rect on it is
// along and height.
struct Face {
  // One side of an area of the ground, seen from outside. North is Z.
  static Face Of(const Rect& area, Side side);

  Vec2 Along() const { return {-Out.y, Out.x}; }
  Vec3 At(float along, float height, float out = 0) const {
    return AtHeight(Start + Along() * along + Out * out, height);
  }
  // Turns Z to where it looks.
  Quat Outwards() const { return Facing(AtHeight(Out, 0)); }
  // The ground between two distances along it and two distances out, for a face along an axis.
  Rect Ground(Vec2 along, Vec2 out) const;

  // A part of it, which begins `from` along.
  Face Part(float from, float length) const { return {Start + Along() * from, Out, length}; }
  Face Shifted(float out) const { return {Start + Out * out, Out, Length}; }
  // The same plane seen from behind.
  Face Reversed() const { return {Start + Along() * Length, -Out, Length}; }

  void Panel(MeshBuilder& mesh, const Rect& area, float out = 0,
             const Rect& uv = {{0, 0}, {1, 1}}) const;
  void Disc(MeshBuilder& mesh, Vec2 centre, float radius, float out = 0, int sides = 12) const;
  // A line of some width between two points of it.
  void Stroke(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, float out = 0) const;
  // A box that stands `depth` out from it, with no back.
  void Ledge(MeshBuilder& mesh, const Rect& area, float depth) const;

  Vec2 Start;
  Vec2 Out;
  float Length = 0;
};

constexpr Rect Around(Vec2 centre, Vec2 size) {
  return {centre - size / 2.0f, centre + size / 2.0f};
}

// Two crossed quads for Materials::Halo, so that the glow is seen from all sides.
void AddHalo(MeshBuilder& mesh, Vec3 centre, float size);

}  // namespace Kerbside
