/*
 * Draws flat figures on an upright plane. Each is laid out in distances along the plane, up it and
 * out from it, and At turns these into world points for the mesh. Panels, discs, strokes and the
 * sides of ledges all list their corners clockwise as seen from outside, so they share one
 * winding.
 */
#include "content/art/face.h"

namespace Kerbside {

Face Face::Of(const Rect& area, Side side) {
  const Vec2 size = area.Size();
  // Each side starts at its left end as seen from outside, because Along is Out turned a quarter
  // counter-clockwise: South has Out (0, -1), so it runs along (1, 0) from Min.
  switch (side) {
    case Side::South: return {area.Min, {0, -1}, size.x};
    case Side::East: return {{area.Max.x, area.Min.y}, {1, 0}, size.y};
    case Side::North: return {area.Max, {0, 1}, size.x};
    case Side::West: break;
  }
  return {{area.Min.x, area.Max.y}, {-1, 0}, size.y};
}

Rect Face::Ground(Vec2 along, Vec2 out) const {
  const Vec2 a = OnGround(At(along.x, 0, out.x));
  const Vec2 b = OnGround(At(along.y, 0, out.y));
  // North and West faces run towards smaller coordinates, so the corners are sorted to keep Min
  // below Max.
  return {glm::min(a, b), glm::max(a, b)};
}

void Face::Panel(MeshBuilder& mesh, const Rect& area, float out, const Rect& uv) const {
  const auto& [low, high] = area;
  mesh.Quad(At(low.x, low.y, out), At(low.x, high.y, out), At(high.x, high.y, out),
            At(high.x, low.y, out), uv);
}

void Face::Disc(MeshBuilder& mesh, Vec2 centre, float radius, float out, int sides) const {
  std::vector<Vec3> corners;
  for (int side = 0; side < sides; ++side) {
    const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
    corners.push_back(
        At(centre.x + radius * std::sin(angle), centre.y + radius * std::cos(angle), out));
  }
  mesh.Polygon(corners);
}

void Face::Stroke(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, float out) const {
  // Half the width, also added beyond both ends so that strokes sharing a point overlap there. The
  // points must differ, or there is no direction to normalize.
  const Vec2 ahead = glm::normalize(to - from) * width / 2.0f;
  const Vec2 left(-ahead.y, ahead.x);
  const auto at = [&](Vec2 point) { return At(point.x, point.y, out); };
  mesh.Quad(at(from - ahead - left), at(from - ahead + left), at(to + ahead + left),
            at(to + ahead - left));
}

void Face::Ledge(MeshBuilder& mesh, const Rect& area, float depth) const {
  const auto& [low, high] = area;
  const Vec2 corners[] = {low, {low.x, high.y}, high, {high.x, low.y}};
  Panel(mesh, area, depth);
  for (int i = 0; i < 4; ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % 4];
    mesh.Quad(At(a.x, a.y), At(b.x, b.y), At(b.x, b.y, depth), At(a.x, a.y, depth));
  }
}

void AddHalo(MeshBuilder& mesh, Vec3 centre, float size) {
  for (const Vec2& out : {Vec2(0, 1), Vec2(1, 0)}) {
    // The face starts at the centre itself, hence 0 along.
    Face{OnGround(centre), out}.Panel(mesh, Around({0, centre.y}, Vec2(size)));
  }
}

}  // namespace Kerbside
