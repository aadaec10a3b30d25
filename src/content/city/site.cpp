/*
 * Turns each request into a child object of the root with a model, collider, lamp or occluder. Two
 * things gather up instead: the ground's triangles, which become one collider in Finish, and the
 * map's pixels, where a later Chart paints over an earlier one.
 */
#include "content/city/site.h"

#include "content/art/materials.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/occlusion.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

constexpr int MapSide = 640;  // pixels
// Solids reach this far below the ground, so that the shortest way out is never downwards.
constexpr float Footing = 2;

// `range` is the index into the distances, so they must stay in the order of the enum.
ModelSettings SettingsFor(Range range, bool castsShadow) {
  constexpr float Distances[] = {85, 190, std::numeric_limits<float>::infinity()};
  return {.IsStatic = true,
          .CastsShadow = castsShadow,
          .DrawDistance = Distances[static_cast<int>(range)]};
}

// A height of 3 gives a box 5 tall centred at 0.5, which spans -2 to 3.
BoxShape BoxOn(const Rect& area, float height) {
  return {AtHeight(area.Centre(), (height - Footing) / 2), AtHeight(area.Size(), height + Footing)};
}

}  // namespace

Site::Site(SceneObject& root, const Rect& mappedArea)
    : _root(root), _mappedArea(mappedArea), _map(std::make_shared<Texture>(PixelSize(MapSide))) {
  Chart(mappedArea, MapColors::Land);
}

SceneObject& Site::AddObject(int layer) {
  SceneObject& object = _root.AddChild("Scenery");
  object.SetLayer(layer);
  return object;
}

void Site::Draw(const MeshBuilder& mesh, Range range, const SharedMaterial& material) {
  const SharedMesh shape = mesh.Build();
  // An empty mesh adds no object at all.
  if (shape->Extent().IsEmpty()) return;
  // Flat ground fails the height test, so roads and pavements cast no shadow.
  const bool castsShadow = range == Range::Far && shape->Extent().Max.y > 1;
  AddObject().Add<Model>(shape, material ? material : Materials::Matt(),
                         SettingsFor(range, castsShadow));
}

void Site::Place(const Prop& prop, const Pose& pose, float scale) {
  SceneObject& object = AddObject(ClutterLayer);
  object.SetPose(pose.Position, pose.Rotation);
  object.SetLocalScale(Vec3(scale));
  // Unlike in Draw, a shadow is asked for at every range.
  object.Add<Model>(prop.Parts, SettingsFor(prop.Seen, true));
  if (prop.Bulk) object.Add<Collider>(*prop.Bulk, ColliderKind::Static);
}

void Site::Light(Vec3 position, Color light, float range) {
  SceneObject& object = AddObject();
  object.SetPosition(position);
  object.Add<BakedLamp>(light, range);
}

void Site::Wall(const Rect& area, float height) {
  AddObject().Add<Collider>(BoxOn(area, height), ColliderKind::Static);
}

void Site::Column(Vec2 place, float radius, float height, int layer) {
  HullShape hull;
  // Twelve directions, each with a point below and one above, make a twelve-sided prism. Its
  // corners lie on the radius, its flat sides slightly within it.
  for (float degrees = 0; degrees < 360; degrees += 30) {
    const Vec3 rim = FromEuler({0, degrees, 0}) * Axis::Forward * radius;
    hull.Points.insert(hull.Points.end(), {rim - Axis::Up * Footing, rim + Axis::Up * height});
  }
  SceneObject& object = AddObject(layer);
  object.SetPosition(AtHeight(place, 0));
  object.Add<Collider>(hull, ColliderKind::Static);
}

void Site::House(const Rect& area, float height) {
  SceneObject& object = AddObject();
  object.Add<Collider>(BoxOn(area, height), ColliderKind::Static);
  // The occluder starts at the ground, without the footing. What is drawn here should fill it, or
  // things in plain view behind would vanish.
  object.Add<Occluder>(Bounds{AtHeight(area.Min, 0), AtHeight(area.Max, height)});
}

void Site::Obstruct(const Rect& area) {
  constexpr float AboveAnyCar = 3;
  AddObject(ClutterLayer).Add<Collider>(BoxOn(area, AboveAnyCar), ColliderKind::Static);
}

void Site::Pave(const Rect& area, float height) {
  // Indices count from the points already there: the second area uses 4 to 7. The two triangles
  // share the diagonal from the first corner to the third.
  const auto first = static_cast<uint32_t>(_ground.Points.size());
  for (const Side side : AllSides) _ground.Points.push_back(Face::Of(area, side).At(0, height));
  for (const uint32_t corner : {0, 2, 1, 0, 3, 2}) _ground.Indices.push_back(first + corner);
}

void Site::Chart(const Rect& area, Color color) {
  const auto pixelOf = [&](Vec2 place) {
    // Clamping keeps the writes inside the texture, and an area wholly off the map shrinks to
    // nothing. A quarter of the way across is pixel 160.
    const Vec2 share = glm::clamp((place - _mappedArea.Min) / _mappedArea.Size(), 0.0f, 1.0f);
    return PixelSize(glm::round(share * float{MapSide}));
  };
  const PixelSize low = pixelOf(area.Min);
  const PixelSize high = pixelOf(area.Max);
  const std::span<PackedColor> pixels = _map->Edit();
  // The high edge is left out, so areas that share an edge neither overlap nor leave a gap.
  for (int y = low.y; y < high.y; ++y) {
    std::ranges::fill(pixels.subspan(y * MapSide + low.x, high.x - low.x), Pack(color));
  }
}

StreetMap Site::Finish() {
  // The triangles are moved out, so a Pave after this would not reach the collider.
  _root.AddChild("Ground").Add<Collider>(std::move(_ground), ColliderKind::Static);
  return {_map, _mappedArea};
}

void AddBlock(MeshBuilder& mesh, const Rect& area, float bottom, float top) {
  for (const Side side : AllSides) {
    const Face wall = Face::Of(area, side);
    // There is no underside, only four walls and a top.
    wall.Panel(mesh, {{0, bottom}, {wall.Length, top}});
  }
  mesh.Floor(area, top, 1000);
}

}  // namespace Kerbside
