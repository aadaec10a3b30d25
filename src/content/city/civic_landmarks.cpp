/*
 * Builds the crown tower, the station and the market, each to fill the lot it is given. They
 * measure from the faces of the lot, where a negative distance outwards leads into it, and use
 * AddBuilding for ordinary parts and meshes of their own for the rest. Shapes made here by hand
 * are entered with the site separately, as AddBuilding does that only for its own buildings.
 */
#include "content/art/materials.h"
#include "content/city/districts.h"
#include "content/city/landmarks.h"
#include "content/city/props.h"
#include "content/city/streets.h"

namespace Kerbside::Landmarks {
namespace {

using Surfaces::Windows;

constexpr float Ground = CityPlan::KerbHeight;
constexpr Color Sandstone = Rgb(0xE4C8A0);
constexpr Color Copper = Rgb(0x58A890);

void AddClock(MeshBuilder& mesh, const Face& wall, Vec2 centre, float radius) {
  // Rim, dial and hands stand 0.15, 0.3 and 0.45 m out from the wall, so each shows in front of
  // the one before.
  wall.Disc(mesh.Paint(Rgb(0x38303C)), centre, radius * 1.12f, 0.15f, 16);
  wall.Disc(mesh.Paint(Colors::Black).Glow(Rgb(0xFFF0C8)), centre, radius, 0.3f, 16);
  mesh.Paint(Rgb(0x20202C));
  wall.Stroke(mesh, centre, centre + Vec2(-0.42f, -0.3f) * radius, radius * 0.11f, 0.45f);
  wall.Stroke(mesh, centre, centre + Vec2(0, 0.8f) * radius, radius * 0.08f, 0.45f);
}

// Four triangles that share a tip above the centre. There is no underside, so the base has to rest
// on something, and the colour and glow are whatever the mesh was last given.
void AddSpire(MeshBuilder& mesh, const Rect& base, float bottom, float top) {
  for (const Side side : AllSides) {
    const Face edge = Face::Of(base, side);
    mesh.Polygon(
        std::array{edge.At(0, bottom), AtHeight(base.Centre(), top), edge.At(edge.Length, bottom)});
  }
}

// Half an ellipse on a wall, from its left foot to its right.
std::vector<Vec3> Arch(const Face& wall, Vec2 foot, Vec2 radii, float out) {
  // The foot is the middle of the base, not its left end. Step 0 gives foot.x - radii.x, step 5
  // the crown and step 10 foot.x + radii.x. A polygon made of these points closes along the base.
  constexpr int Steps = 10;
  std::vector<Vec3> corners;
  for (int step = 0; step <= Steps; ++step) {
    const float angle = glm::pi<float>() * static_cast<float>(step) / Steps;
    corners.push_back(
        wall.At(foot.x - radii.x * std::cos(angle), foot.y + radii.y * std::sin(angle), out));
  }
  return corners;
}

void AddClockTower(Site& site, Vec2 place) {
  constexpr float Belfry = 31;
  const Rect shaft = Around(place, Vec2(7));
  MeshBuilder tower;
  AddBlock(tower.Paint(Sandstone * 0.85f), shaft.Grown(0.5f), 0, 4);
  AddBlock(tower.Paint(Sandstone), shaft, 4, Belfry);
  // The belfry is 8.2 m wide on a shaft of 7 m, so it stands out by 0.6 m on each side. The clocks
  // below are shifted by that same 0.6 m and would be buried in it otherwise; change the two
  // together.
  tower.Box(AtHeight(place, Belfry + 3.6f), {8.2f, 7.2f, 8.2f});
  AddSpire(tower.Paint(Copper), shaft.Grown(1), Belfry + 7.2f, Belfry + 19);
  for (const Side side : AllSides) {
    const Face wall = Face::Of(shaft, side);
    AddClock(tower, wall.Shifted(0.6f), {3.5f, Belfry + 3.6f}, 2.7f);
    // Windows at 7, 13, 19 and 25 m, which stop short of the belfry.
    for (float height = 7; height < Belfry - 3; height += 6) {
      wall.Panel(tower.Paint(Colors::Black).Glow(Props::LampLight * 0.8f),
                 Around({3.5f, height + 1}, {0.9f, 3}), 0.08f);
    }
    site.Light(wall.At(3.5f, 5, 5), Props::LampLight * 0.6f, 16);
  }
  site.Draw(tower, Range::Far);
  site.Wall(shaft.Grown(0.5f), Belfry);
  site.Chart(shaft.Grown(1), MapColors::Landmark);
}

void AddStall(Site& site, Vec2 place) {
  constexpr Color Canvases[] = {Rgb(0xE04840), Rgb(0x3C9870), Rgb(0xF0B030), Rgb(0x4878D0)};
  constexpr Color Produce[] = {Rgb(0xF08830), Rgb(0xD83838), Rgb(0x88C048), Rgb(0xF0D850)};
  const Rect area = Around(place, {4, 2.4f});
  MeshBuilder stall;
  AddBlock(stall.Paint(Rgb(0xA87850)), area.Grown(-0.2f), 0, 1);
  for (const Side side : AllSides) {
    // Taking the start of each side gives each of the four corners once, as the sides run round
    // the area in one direction.
    const Vec3 foot = Face::Of(area.Grown(-0.25f), side).At(0, 1);
    stall.Paint(Rgb(0x584840)).Cylinder(foot, foot + Axis::Up * 1.5f, 0.04f, 0.04f, 3);
  }
  for (const float along : {-1.2f, 0.0f, 1.2f}) {
    AddBlock(stall.Paint(site.OneOf(Produce)), Around(place + Vec2(along, 0), {1, 1.6f}), 1, 1.18f);
  }
  const Color canvas = site.OneOf(Canvases);
  AddSpire(stall.Paint(canvas).Glow(canvas * 0.25f), area.Grown(0.3f), 2.6f, 3.5f);
  // Closes the canopy from below, since the spire has no underside. It spans 2.39 to 2.61 m, which
  // covers both the tops of the posts at 2.5 m and the foot of the spire at 2.6 m.
  stall.Box(AtHeight(place, 2.5f), AtHeight(area.Size() + 0.6f, 0.22f));
  site.Draw(stall, Range::Middle);
  site.Light(AtHeight(place, 2.2f), Props::LampLight * 0.7f, 6);
  site.Obstruct(area.Grown(-0.2f));
}

}  // namespace

void AddCrownTower(Site& site, const Rect& lot) {
  constexpr Color Gold = Rgb(0xFFC048);
  AddPaving(site, lot, Rgb(0xC0B4B0));
  Building tier{.Footprint = Around(lot.Centre(), Vec2(32)),
                .Fronts = {std::begin(AllSides), std::end(AllSides)},
                .Floors = 15,
                .Windows = Windows::CurtainWall,
                .Walls = Rgb(0x8878C8),
                .Entrance = GroundFloor::Lobby};
  site.Chart(tier.Footprint.Grown(1), MapColors::Landmark);
  MeshBuilder crown;
  for (const int floors : {15, 10, 7}) {
    tier.Floors = floors;
    // The height returned becomes the base of the next tier, and after the last one it is the top
    // of the tower. The tiers are 32, 25 and 18 m wide.
    tier.Base = AddBuilding(site, tier);
    AddBlock(crown.Paint(Colors::Black).Glow(Gold), tier.Footprint.Grown(0.5f), tier.Base - 0.6f,
             tier.Base + 0.8f);
    tier.Footprint = tier.Footprint.Grown(-3.5f);
    tier.Entrance = GroundFloor::Windows;
  }
  // The loop shrinks the footprint once more after the last tier, and this undoes it, back to the
  // 18 m that was built.
  const Rect top = tier.Footprint.Grown(3.5f);
  for (const Side side : AllSides) {
    const Face edge = Face::Of(top, side);
    // Share 0 puts a spire of 12 m at a corner and share 0.5 one of 8 m at the middle of the side.
    // The far corner belongs to the next side, so it is not built twice. Being 4 m wide and
    // centred 2 m in, they end flush with the edge.
    for (const float share : {0.0f, 0.5f}) {
      const Vec2 point = OnGround(edge.At(2 + share * (edge.Length - 4), 0, -2));
      AddSpire(crown, Around(point, Vec2(4)), tier.Base, tier.Base + (share == 0 ? 12 : 8));
    }
    const Face rim = Face::Of(lot.Grown(-4), side);
    Props::AddTree(site, rim.At(0, Ground));
    for (const float share : {0.3f, 0.7f})
      Props::AddLantern(site, rim.At(rim.Length * share, Ground));
  }
  site.Draw(crown, Range::Far);
  MeshBuilder glow;
  AddHalo(glow.Paint(WithOpacity(Gold, 0.5f)), AtHeight(lot.Centre(), tier.Base + 5), 60);
  site.Draw(glow, Range::Far, Materials::Halo());
}

// Its great arch looks south, down the street that ends at it.
void AddStation(Site& site, const Rect& lot) {
  // From south to north come the forecourt and then the buildings, with the vaulted hall between
  // two wings. On a lot 140 m wide the wings take 0 to 49 and 91 to 140 m, and the hall the 42 m
  // between them. The lot has to be wider than the hall and deeper than the forecourt.
  constexpr float Forecourt = 14;
  constexpr float Eaves = 11;
  constexpr Vec2 Vault{21, 15};
  const Face street = Face::Of(lot, Side::South);
  const Face front = street.Shifted(-Forecourt);
  const float middle = front.Length / 2;
  const float depth = lot.Size().y - Forecourt;
  AddPaving(site, street.Ground({0, street.Length}, {-Forecourt, 0}), Rgb(0xC0B4B0));

  for (const Vec2& along : {Vec2(0, middle - Vault.x), Vec2(middle + Vault.x, front.Length)}) {
    // The wing that starts at 0 is the west one, which tells its outer end from the end that
    // adjoins the hall. That inner end gets no frontage.
    AddBuilding(site, {.Footprint = front.Ground(along, {-depth, 0}),
                       .Fronts = {Side::South, Side::North, along.x == 0 ? Side::West : Side::East},
                       .Floors = 2,
                       .Walls = Sandstone,
                       .Entrance = GroundFloor::Shops});
  }
  // Reaches 1.5 m further south than the wings, so the great arch stands out between them.
  const Rect hall = front.Ground(middle + Vec2(-Vault.x, Vault.x), {-depth, 1.5f});
  MeshBuilder mesh;
  AddBlock(mesh.Paint(Sandstone), hall, 0, Eaves);
  for (const Side side : {Side::South, Side::North}) {
    const Face end = Face::Of(hall, side);
    mesh.Paint(Sandstone).Polygon(Arch(end, {Vault.x, Eaves}, Vault, 0));
    mesh.Paint(Colors::Black)
        .Glow(Rgb(0xF0B468))
        .Polygon(Arch(end, {Vault.x, Eaves + 0.5f}, Vault - 2.5f, 0.1f));
    // Stroke takes distances along the wall and heights, not points in the city. A face at the
    // origin that looks south gives just those as x and y, so the same curve serves as the tips of
    // the spokes at both ends.
    const std::vector<Vec3> spokes = Arch({{}, {0, -1}}, {Vault.x, Eaves + 0.5f}, Vault - 2.5f, 0);
    for (const Vec3& tip : spokes)
      end.Stroke(mesh.Paint(Rgb(0x484050)), {Vault.x, Eaves + 0.5f}, tip, 0.4f, 0.2f);
    AddClock(mesh, end.Shifted(0.2f), {Vault.x, Eaves + 3.6f}, 3);
    // Doors at 6, 13.5, 21, 28.5 and 36 m, with the third right under the middle of the vault.
    for (float along = 6; along < end.Length; along += 7.5f) {
      mesh.Paint(Colors::Black)
          .Glow(Rgb(0xFFCC80))
          .Polygon(Arch(end, {along, 3.6f}, Vec2(2.2f), 0.1f));
      end.Panel(mesh, {{along - 2.2f, 0}, {along + 2.2f, 3.6f}}, 0.1f);
      for (const float bar : {-0.75f, 0.75f})
        end.Stroke(mesh.Paint(Rgb(0x484050)), {along + bar, 0}, {along + bar, 5.6f}, 0.12f, 0.16f);
      site.Light(end.At(along, 3, 2), Props::LampLight * 0.6f, 10);
    }
    end.Ledge(mesh.Paint(Rgb(0x30384C)), Around({Vault.x, 8.4f}, {22, 3.2f}), 0.15f);
    AddNeonSign(site, end, "STATION", Around({Vault.x, 8.4f}, {20, 2.3f}), Rgb(0x88D8FF));
  }
  // The roof is pushed out towards +Z, which is north, so its outline must be taken from the south
  // end. It starts 0.4 m behind that wall and is 0.8 m shorter than the hall, so it also ends 0.4
  // m before the north wall.
  const Face end = Face::Of(hall, Side::South);
  mesh.Paint(Copper).Extrude(Arch(end, {Vault.x, Eaves}, Vault + 0.6f, -0.4f),
                             {0, 0, hall.Size().y - 0.8f});
  site.Draw(mesh, Range::Far);
  site.House(hall, Eaves);
  site.Chart(hall, MapColors::Landmark);
  for (float along = 12; along < street.Length; along += 20)
    Props::AddLantern(site, street.At(along, Ground, -6));
}

void AddMarket(Site& site, const Rect& lot) {
  constexpr float RowDepth = 13;
  // The houses take a strip of 13 m on the east, and the paving, tower, stalls and lanterns are
  // placed within what is left.
  const Rect square{lot.Min, lot.Max - Vec2(RowDepth, 0)};
  AddPaving(site, square, Rgb(0xC8A898));
  const Face east = Face::Of(lot, Side::East);
  for (float i = 0; i < 4; ++i) {
    Building house = HouseOf(site, District::OldTown);
    house.Footprint = east.Ground(Vec2(i, i + 1) * east.Length / 4.0f, {-RowDepth, 0});
    // West comes first because the main front looks onto the square, and AddRoof turns the gable
    // to the main front. The street behind gets a frontage too.
    house.Fronts = {Side::West, Side::East};
    house.Top = Roof::Gabled;
    AddBuilding(site, house);
  }
  // In the north-west corner, clear of the stalls. In a square 58 m deep the last row of stalls is
  // centred 36 m from the south, and the foot of the tower begins at 46 m.
  AddClockTower(site, {square.Min.x + 8, square.Max.y - 8});
  for (const float x : {0.3f, 0.52f, 0.74f}) {
    for (const float z : {0.14f, 0.34f, 0.62f})
      AddStall(site, square.Min + square.Size() * Vec2(x, z));
  }
  for (const Vec2& share :
       {Vec2(0.1f, 0.1f), Vec2(0.1f, 0.48f), Vec2(0.55f, 0.88f), Vec2(0.9f, 0.48f)}) {
    Props::AddLantern(site, AtHeight(square.Min + square.Size() * share, Ground));
  }
}

}  // namespace Kerbside::Landmarks
