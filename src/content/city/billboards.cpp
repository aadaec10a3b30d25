#include "content/city/billboards.h"

#include "content/art/materials.h"
#include "content/city/city_plan.h"
#include "content/city/props.h"
#include "services/ingame_ads/in_game_placement.h"

namespace Kerbside {
namespace {

constexpr Vec2 FaceSize{8, 4};   // metres
constexpr float FaceHeight = 7;  // of its middle, above the pavement
constexpr float LegApart = 2.6f;
constexpr float LampsAt[] = {-2.8f, 0, 2.8f};  // metres along the top
constexpr Color Steel = Rgb(0x5E6270);
constexpr Color Casing = Rgb(0x262833);

struct Board {
  const char* Id;
  Vec2 Place;
  float Bearing;  // degrees from north towards east, to where the face looks
};

// Each faces drivers coming up a street: at the ends of the streets that meet the park and the
// foundry yard, across from where the first level starts, and on two corners by the garage.
constexpr Board Boards[] = {
    {"park-south", {-81, 13}, 180},       {"park-north", {-81, 69}, 0},
    {"foundry-yard", {158, -174}, 0},     {"works-yard", {40, -173.5f}, 0},
    {"car-park-corner", {-14, -66}, 135}, {"docks-corner", {-13, -173}, 45},
};

// About the foot of the board, with the face looking along Z.
MeshBuilder Structure() {
  const float bottom = FaceHeight - FaceSize.y / 2;
  const float top = FaceHeight + FaceSize.y / 2;
  MeshBuilder mesh;
  mesh.Paint(Casing).Box({0, FaceHeight, -0.2f}, {FaceSize.x + 0.5f, FaceSize.y + 0.5f, 0.36f});
  mesh.Paint(Steel)
      .Box({0, top + 0.3f, -0.05f}, {FaceSize.x + 0.6f, 0.12f, 0.55f})
      .Box({0, bottom - 0.3f, 0.3f}, {FaceSize.x, 0.08f, 1})
      .Box({0, bottom + 0.35f, 0.78f}, {FaceSize.x, 0.05f, 0.05f})
      .Box({0, FaceHeight, -0.5f}, {FaceSize.x - 1, 0.25f, 0.25f})
      .Box({0, bottom + 0.4f, -0.5f}, {2 * LegApart, 0.2f, 0.2f});
  for (float x = -FaceSize.x / 2 + 0.2f; x < FaceSize.x / 2; x += 1.9f)
    mesh.Box({x, bottom + 0.05f, 0.78f}, {0.05f, 0.65f, 0.05f});
  for (const float side : {-1.0f, 1.0f}) {
    const float x = side * LegApart;
    mesh.Paint(Steel).Cylinder({x, 0, -0.5f}, {x, top, -0.5f}, 0.22f, 0.16f, 8);
    mesh.Paint(Rgb(0xA8A4A0)).Box({x, 0.25f, -0.5f}, {0.8f, 0.5f, 0.8f});
  }
  for (const float x : LampsAt) {
    mesh.Paint(Steel).Box({x, top + 0.45f, 0.45f}, {0.08f, 0.08f, 1.1f});
    mesh.Paint(Rgb(0x30303A)).Glow(Rgb(0xFFE6B8)).Box({x, top + 0.4f, 1.0f}, {0.6f, 0.12f, 0.3f});
    mesh.Glow(Colors::Black);
  }
  return mesh;
}

MeshBuilder Glows() {
  MeshBuilder mesh;
  mesh.Paint(WithOpacity(Props::LampLight, 0.6f));
  for (const float x : LampsAt) AddHalo(mesh, {x, FaceHeight + FaceSize.y / 2 + 0.3f, 1.0f}, 1.6f);
  return mesh;
}

}  // namespace

void AddBillboards(Site& site) {
  const MeshBuilder structure = Structure();
  const MeshBuilder glows = Glows();
  for (const auto& [id, place, bearing] : Boards) {
    const Quat facing =
        Facing({std::sin(glm::radians(bearing)), 0, std::cos(glm::radians(bearing))});
    const Vec3 foot = AtHeight(place, CityPlan::KerbHeight);
    site.Draw(MeshBuilder().Add(structure, foot, facing), Range::Middle);
    site.Draw(MeshBuilder().Add(glows, foot, facing), Range::Middle, Materials::Halo());
    for (const float side : {-1.0f, 1.0f}) {
      const Vec3 leg = foot + facing * Vec3(side * LegApart, 0, -0.5f);
      site.Column(OnGround(leg), 0.4f, FaceHeight, ClutterLayer);
    }
    SceneObject& board = site.Root().AddChild("Billboard");
    board.SetPose(foot + Axis::Up * FaceHeight, facing);
    board.Add<InGameAdPlacement>(id, FaceSize);
  }
}

}  // namespace Kerbside
