/*
 * Builds up vertices and triangles from simple shapes, stamping the current paint and glow on what
 * it adds. Flat faces go through Quad and Polygon, which work out a normal and drop faces without
 * area. Cylinder, Ball and Extrude just prepare cross-sections for Loft, which settles which way
 * they face, lays the skin and closes the ends. Floor, SoftPatch and the smooth skin index shared
 * vertices directly. Add and ShadeBelow work on geometry that is already there, so shapes added
 * after ShadeBelow keep their full brightness.
 */
#include "engine/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <stdexcept>

#include "engine/render/triangulation.h"

namespace Kerbside {
namespace {

// Zero stays zero instead of becoming NaN, and callers use that to recognise a face without area.
Vec3 Direction(Vec3 vector) { return vector == Vec3(0) ? vector : glm::normalize(vector); }

// About Z.
Vec3 OnCircle(int step, int steps) {
  const float angle = glm::two_pi<float>() * static_cast<float>(step) / static_cast<float>(steps);
  return {std::cos(angle), std::sin(angle), 0};
}

Vec3 CentreOf(const std::vector<Vec3>& corners) {
  Vec3 sum;
  for (const Vec3& corner : corners) sum += corner;
  return sum / static_cast<float>(corners.size());
}

// Whether the sections run clockwise seen from behind the first.
bool FacesBackwards(const std::vector<std::vector<Vec3>>& sections) {
  float agreement = 0;
  for (size_t i = 0; i + 1 < sections.size(); ++i) {
    // Adding the areas of both sections lets a pair count even if one has shrunk to a point, as at
    // the poles of a ball.
    agreement += glm::dot(AreaVector(sections[i]) + AreaVector(sections[i + 1]),
                          CentreOf(sections[i + 1]) - CentreOf(sections[i]));
  }
  return agreement < 0;
}

}  // namespace

MeshBuilder& MeshBuilder::Paint(Color paint) {
  _paint = paint;
  return Glow(Colors::Black);
}

MeshBuilder& MeshBuilder::Glow(Color light) {
  _glow = light;
  return *this;
}

uint32_t MeshBuilder::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  _geometry.Vertices.push_back({position, normal, uv, Pack(_paint), Pack(_glow)});
  return static_cast<uint32_t>(_geometry.Vertices.size() - 1);
}

void MeshBuilder::AddQuadIndices(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  _geometry.Indices.insert(_geometry.Indices.end(), {a, b, c, a, c, d});
}

MeshBuilder& MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Rect& uv) {
  // The cross product of the diagonals still gives a normal when two neighbouring corners
  // coincide, so a quad may shrink to a triangle at the tip of a cone.
  const Vec3 normal = Direction(glm::cross(c - a, d - b));
  if (normal == Vec3(0)) return *this;
  const uint32_t first = AddVertex(a, normal, uv.Min);
  AddVertex(b, normal, {uv.Min.x, uv.Max.y});
  AddVertex(c, normal, uv.Max);
  AddVertex(d, normal, {uv.Max.x, uv.Min.y});
  AddQuadIndices(first, first + 1, first + 2, first + 3);
  return *this;
}

MeshBuilder& MeshBuilder::Polygon(std::span<const Vec3> corners) {
  const Vec3 normal = Direction(AreaVector(corners));
  if (normal == Vec3(0)) return *this;
  const auto first = static_cast<uint32_t>(_geometry.Vertices.size());
  // Turns the polygon to face along Z, so that X and Y of the turned corners can serve as texture
  // coordinates once scaled to run from 0 to 1.
  const Quat toPlane = glm::conjugate(Facing(-normal));
  Bounds extent;
  for (const Vec3& corner : corners) extent.Include(toPlane * corner);
  for (const Vec3& corner : corners)
    AddVertex(corner, normal, Vec2(toPlane * corner - extent.Min) / Vec2(extent.Size()));
  for (const auto& triangle : Triangulate(corners)) {
    for (const uint32_t corner : triangle) _geometry.Indices.push_back(first + corner);
  }
  return *this;
}

MeshBuilder& MeshBuilder::Floor(const Rect& area, float height, float cell) {
  // Cells are stretched to fit the area exactly, with at least one each way: 11 by 1 metres with a
  // cell of 4 gives 3 by 1 cells.
  const glm::uvec2 cells = glm::max(glm::round(area.Size() / cell), 1.0f);
  const uint32_t row = cells.x + 1;
  for (uint32_t z = 0; z <= cells.y; ++z) {
    for (uint32_t x = 0; x <= cells.x; ++x) {
      const Vec2 place = glm::mix(area.Min, area.Max, Vec2(x, z) / Vec2(cells));
      const uint32_t far = AddVertex({place.x, height, place.y}, Axis::Up, Vec2(x, z));
      // A cell is closed when its last corner is added: far - 1 is the vertex before it in this
      // row, and far - row the one below it in the previous row.
      if (x > 0 && z > 0) AddQuadIndices(far - row - 1, far - 1, far, far - row);
    }
  }
  return *this;
}

MeshBuilder& MeshBuilder::SoftPatch(Vec3 centre, Vec2 size, float softness) {
  constexpr int StepsPerCorner = 3;
  constexpr uint32_t RimCount = 4 * (StepsPerCorner + 1);
  constexpr Vec2 Corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
  // The fade is in two stretches, steep and then long, as light falls off.
  constexpr Vec2 ReachAndOpacity[] = {{0, 1}, {0.45f, 0.33f}, {1, 0}};
  constexpr uint32_t Rings = std::size(ReachAndOpacity);

  const auto first = static_cast<uint32_t>(_geometry.Vertices.size());
  for (int corner = 0; corner < 4; ++corner) {
    for (int step = 0; step <= StepsPerCorner; ++step) {
      // The last step at one corner has the same angle as the first at the next (0 * 3 + 3 = 1 * 3
      // + 0), so the fade keeps an even width along the straight sides.
      const Vec2 outwards = OnCircle(corner * StepsPerCorner + step, 4 * StepsPerCorner);
      for (const Vec2& ring : ReachAndOpacity) {
        // On the innermost ring the reach is 0, so the four points of a corner coincide there and
        // the fade fans out from it.
        const Vec2 offset = Corners[corner] * size / 2.0f + outwards * softness * ring.x;
        AddVertex(centre + Vec3(offset.x, 0, offset.y), Axis::Up);
        _geometry.Vertices.back().Paint = Pack(WithOpacity(_paint, _paint.a * ring.y));
      }
    }
  }

  // Vertices were added ring by ring within each rim point. The remainder joins the last rim
  // point, 15, back to point 0.
  const auto at = [&](uint32_t rim, uint32_t ring) {
    return first + rim % RimCount * Rings + ring;
  };
  for (uint32_t rim = 0; rim < RimCount; ++rim) {
    for (uint32_t ring = 0; ring + 1 < Rings; ++ring) {
      AddQuadIndices(at(rim, ring), at(rim + 1, ring), at(rim + 1, ring + 1), at(rim, ring + 1));
    }
  }
  constexpr uint32_t Quarter = RimCount / 4;
  // Fills the middle from one inner point per corner: rim points 0, 12, 8 and 4. The rim runs
  // anticlockwise seen from above, so they are taken backwards to face up.
  AddQuadIndices(at(0, 0), at(3 * Quarter, 0), at(2 * Quarter, 0), at(Quarter, 0));
  return *this;
}

MeshBuilder& MeshBuilder::Box(Vec3 centre, Vec3 size) {
  // Each face's outward direction, and the way its texture stands.
  constexpr std::pair<Vec3, Vec3> Faces[] = {
      {{1, 0, 0}, Axis::Up},  {{-1, 0, 0}, Axis::Up},     {{0, 0, 1}, Axis::Up},
      {{0, 0, -1}, Axis::Up}, {{0, 1, 0}, Axis::Forward}, {{0, -1, 0}, Axis::Forward}};
  // A negative size would mirror the corners but not their order, and turn faces inside out.
  size = glm::abs(size);
  for (const auto& [outwards, upwards] : Faces) {
    const Vec3 middle = centre + outwards * size / 2.0f;
    const Vec3 up = upwards * size / 2.0f;
    const Vec3 right = glm::cross(outwards, upwards) * size / 2.0f;
    Quad(middle - right - up, middle - right + up, middle + right + up, middle + right - up);
  }
  return *this;
}

// Needs three or more sides, or Loft throws. A radius of zero shrinks that end to a point, whose
// cap Polygon then leaves out.
MeshBuilder& MeshBuilder::Cylinder(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides,
                                   Shading shading) {
  const Quat along = Facing(to - from);
  std::vector<std::vector<Vec3>> ends(2);
  for (int side = 0; side < sides; ++side) {
    const Vec3 outwards = along * OnCircle(side, sides);
    ends[0].push_back(from + outwards * fromRadius);
    ends[1].push_back(to + outwards * toRadius);
  }
  return Loft(std::move(ends), shading);
}

MeshBuilder& MeshBuilder::Ball(Vec3 centre, Vec3 radii, int sides, Shading shading) {
  // Eight sides give four bands, so five rings from pole to pole, 45 degrees apart.
  const int bands = std::max(2, (sides + 1) / 2);
  std::vector<std::vector<Vec3>> rings(bands + 1);
  for (int band = 0; band <= bands; ++band) {
    const Vec3 latitude = OnCircle(band, 2 * bands);
    // The sine of a rounded pi is not quite zero, so the last ring is set to zero to shrink to a
    // point as the first does.
    const float width = band == bands ? 0 : latitude.y;
    for (int side = 0; side < sides; ++side) {
      const Vec3 around = OnCircle(side, sides) * width;
      rings[band].push_back(centre + Vec3(around.x, latitude.x, around.y) * radii);
    }
  }
  return Loft(std::move(rings), shading);
}

MeshBuilder& MeshBuilder::Extrude(const std::vector<Vec3>& outline, Vec3 sweep) {
  std::vector<Vec3> swept = outline;
  for (Vec3& corner : swept) corner += sweep;
  return Loft({outline, swept});
}

MeshBuilder& MeshBuilder::Loft(std::vector<std::vector<Vec3>> sections, Shading shading) {
  const size_t corners = sections.size() < 2 ? 0 : sections[0].size();
  const auto differs = [&](const std::vector<Vec3>& section) { return section.size() != corners; };
  // With fewer than two sections, corners is 0 and this throws, so an empty list is not read.
  if (corners < 3 || std::ranges::any_of(sections, differs)) {
    throw std::invalid_argument(
        "A loft needs two or more sections with the same three or more corners.");
  }
  // Reversing the order of the sections, and not their corners, is enough to turn the skin
  // outwards. Callers may thus sweep an outline either way.
  if (!FacesBackwards(sections)) std::ranges::reverse(sections);

  if (shading == Shading::Smooth) {
    AddSmoothSkin(sections);
  } else {
    for (size_t s = 0; s + 1 < sections.size(); ++s) {
      for (size_t c = 0; c < corners; ++c) {
        const size_t next = (c + 1) % corners;
        // Quad gives each face vertices and a normal of its own, which is what makes the edges
        // show.
        Quad(sections[s][c], sections[s + 1][c], sections[s + 1][next], sections[s][next]);
      }
    }
  }
  // The first section already runs clockwise seen from outside, but the last does so only when
  // reversed. This has to follow the skin, which pairs corners of neighbouring sections by index.
  std::ranges::reverse(sections.back());
  return Polygon(sections.front()).Polygon(sections.back());
}

void MeshBuilder::AddSmoothSkin(const std::vector<std::vector<Vec3>>& sections) {
  const size_t last = sections.size() - 1;
  const size_t corners = sections[0].size();
  const auto row = static_cast<uint32_t>(corners + 1);  // the seam is doubled for the texture
  for (size_t s = 0; s <= last; ++s) {
    // At either end the section stands in for its missing neighbour, so the slope there comes from
    // one side alone.
    const std::vector<Vec3>& before = sections[s > 0 ? s - 1 : s];
    const std::vector<Vec3>& after = sections[std::min(s + 1, last)];
    for (size_t c = 0; c <= corners; ++c) {
      // Neighbouring sections join in, so that a section shrunk to a point has normals too.
      Vec3 around;
      for (const std::vector<Vec3>* section : {&before, &sections[s], &after}) {
        around += (*section)[(c + 1) % corners] - (*section)[(c + corners - 1) % corners];
      }
      const Vec3 along = after[c % corners] - before[c % corners];
      const uint32_t far = AddVertex(sections[s][c % corners], Direction(glm::cross(along, around)),
                                     Vec2(c, s) / Vec2(corners, last));
      if (s > 0 && c > 0) AddQuadIndices(far - row - 1, far - 1, far, far - row);
    }
  }
}

// The part is scaled first, then turned, then moved, so the scale follows the part's own axes.
MeshBuilder& MeshBuilder::Add(const MeshBuilder& part, Vec3 position, Quat rotation, Vec3 scale) {
  const Mat4 matrix =
      glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
  _geometry.Append(Geometry(part._geometry), matrix);  // a copy, since the part may be this
  return *this;
}

MeshBuilder& MeshBuilder::ShadeBelow(float bottom, float top, float darkness) {
  for (Vertex& vertex : _geometry.Vertices) {
    // With bottom 0, top 3 and darkness 0.4, paint is multiplied by 0.6 at height 0, by 0.8 at 1.5
    // and by 1 from 3 up. Opacity and glow are left alone, and a second call darkens further.
    const float light = 1 - darkness * (1 - glm::smoothstep(bottom, top, vertex.Position.y));
    vertex.Paint = Pack(Unpack(vertex.Paint) * Color(Vec3(light), 1));
  }
  return *this;
}

}  // namespace Kerbside
