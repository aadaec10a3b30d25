/*
 * Surrounds the city, so that it doesn't end at its last street: rows of houses to the north and
 * east, a canal to the west and a harbour to the south. AddOutskirts derives two rectangles, one
 * with the quay and one without, and passes their faces on. Those faces look towards the city, so
 * in AddCanal, AddHarbour and AddCrane a negative distance leads away from it, over the water.
 * Last comes an unseen wall round the land.
 */
#include "content/city/outskirts.h"

#include "content/art/materials.h"
#include "content/city/districts.h"
#include "content/city/props.h"
#include "content/city/streets.h"

namespace Kerbside {
namespace {

constexpr float Ground = CityPlan::KerbHeight;
constexpr float WaterLevel = -1.6f;
constexpr float CanalWidth = 24;
constexpr float QuayWidth = 13.5f;
constexpr float Horizon = 900;
constexpr Color Stone = Rgb(0x9890A0);

// Seen from the land.
void AddRailing(Site& site, const Face& edge) {
  // Pieces of about 40, each with meshes of its own: a length of 330 gives 8.25, so 8 pieces of
  // 41.25.
  const float pieces = std::round(edge.Length / 40);
  for (float piece = 0; piece < pieces; ++piece) {
    const Face part = edge.Part(piece * edge.Length / pieces, edge.Length / pieces);
    MeshBuilder rails;
    MeshBuilder posts;
    part.Ledge(rails.Paint(Stone), {{0, 0}, {part.Length, 0.35f}}, 0.3f);
    for (const float height : {0.72f, 1.1f})
      part.Ledge(rails.Paint(Rgb(0x38485C)), {{0, height}, {part.Length, height + 0.05f}}, 0.05f);
    // The first post is at the piece's start and none is at its end, where the next piece's first
    // one stands.
    for (float post = 0; post < 16; ++post) {
      part.Ledge(posts.Paint(Rgb(0x38485C)), Around({post * part.Length / 16, 0.7f}, {0.08f, 1}),
                 0.08f);
    }
    site.Draw(rails, Range::Middle);
    site.Draw(posts, Range::Near);
  }
}

void AddWater(Site& site, const Rect& area, float cell) {
  site.Draw(MeshBuilder().Floor(area, WaterLevel, cell), Range::Far, Surfaces::Water());
  site.Chart(area, MapColors::Water);
}

void AddCanal(Site& site, const Face& bank) {
  AddWater(site, bank.Ground({0, bank.Length}, {-CanalWidth, 0}), 12);
  const Face farBank = bank.Shifted(-CanalWidth);
  MeshBuilder wall;
  farBank.Ledge(wall.Paint(Stone * 0.7f), {{0, WaterLevel}, {bank.Length, 0.1f}}, 1);
  site.Draw(wall, Range::Far);
  const float count = std::round(bank.Length / 11);
  for (float i = 0; i < count; ++i) {
    Building house = HouseOf(site, District::Terraces);
    // Houses about 11 wide fill the bank without gaps: a bank of 500 has 45 of them, each 11.1
    // wide.
    house.Footprint = farBank.Ground(Vec2(i, i + 1) * bank.Length / count, {-10, 0});
    house.Fronts = {Side::East};
    house.Top = Roof::Gabled;
    house.Entrance = GroundFloor::Windows;
    AddBuilding(site, house);
  }
}

// Astride the quay, with its jib out over the water.
void AddCrane(Site& site, const Face& quay) {
  constexpr Color Paint = Rgb(0xF08838);
  constexpr float Height = 26;
  // Points are given as place along the quay, height and distance out, where a negative distance
  // is over the water.
  const auto beam = [&](MeshBuilder& mesh, Vec3 from, Vec3 to, float radius) {
    mesh.Cylinder(quay.At(from.x, from.y, from.z), quay.At(to.x, to.y, to.z), radius, radius, 4,
                  Shading::Flat);
  };
  MeshBuilder crane;
  crane.Paint(Paint);
  for (const float side : {-5.0f, 5.0f}) {
    for (const float out : {1.5f, 11.0f}) {
      beam(crane, {side, 0, out}, {side, Height, out}, 0.65f);
      // Each leg is solid by itself, which leaves the way between them open.
      site.Wall(Around(OnGround(quay.At(side, 0, out)), Vec2(1.1f)), Height);
      if (side < 0) beam(crane, {-5, Height, out}, {5, Height, out}, 0.6f);
    }
    beam(crane, {side, 10, 1.5f}, {side, 10, 11}, 0.45f);
    beam(crane, {side, 10, 11}, {side, Height, 1.5f}, 0.35f);
    beam(crane, {side, Height, 1.5f}, {0, Height + 13, 3}, 0.4f);
  }
  // From 20 behind the quay's edge to 34 over the water, so the jib passes above AddShip's hull,
  // which lies about 6 to 26 out.
  beam(crane, {0, Height + 1, 20}, {0, Height + 1, -34}, 1.2f);
  for (const float out : {-28.0f, 19.0f})
    beam(crane, {0, Height + 13, 3}, {0, Height + 1, out}, 0.2f);
  crane.Paint(Rgb(0xE8E8EC)).Box(quay.At(0, Height + 3.5f, 14), {5, 3.5f, 8});
  site.Draw(crane, Range::Far);
  MeshBuilder glow;
  AddHalo(glow.Paint(Rgb(0xFF3020)), quay.At(0, Height + 13.5f, 3), 5);
  site.Draw(glow, Range::Far, Materials::Halo());
}

void AddShip(Site& site, Vec2 place) {
  constexpr Color Cargo[] = {Rgb(0xD05038), Rgb(0x3878C0), Rgb(0xE8A030), Rgb(0x48A078)};
  // The hull's outline at one height. Flare widens it and pushes the bow out: from 0 at the water
  // to 1 on deck, the bow goes from 58 to 63 and the greatest half width from 9 to 10.08.
  const auto deckAt = [&](float height, float flare) {
    std::vector<Vec3> outline;
    for (const Vec2& corner :
         {Vec2(-58, -8), Vec2(-58, 8), Vec2(42, 9), Vec2(58 + 5 * flare, 0), Vec2(42, -9)}) {
      outline.push_back(AtHeight(place + corner * Vec2(1, 1 + 0.12f * flare), height));
    }
    return outline;
  };
  MeshBuilder ship;
  ship.Paint(Rgb(0xB83830)).Loft({deckAt(WaterLevel, 0), deckAt(0.6f, 0.3f)});
  // Starts from the outline that the red part ends with. The two must stay the same, or a gap
  // opens between them.
  ship.Paint(Rgb(0x34487C)).Loft({deckAt(0.6f, 0.3f), deckAt(6, 1)});
  // Six stacks, 12 long and 0.6 apart, each one to three high. The first begins at -34, clear of
  // the building at the stern, which ends at -39.
  for (float along = -28; along < 40; along += 12.6f) {
    for (int level = site.Dice.Index(3); level >= 0; --level) {
      const float bottom = 6 + 2.6f * static_cast<float>(level);
      AddBlock(ship.Paint(site.OneOf(Cargo)), Around(place + Vec2(along, 0), {12, 15}), bottom,
               bottom + 2.6f);
    }
  }
  ship.Paint(Rgb(0xE8A030))
      .Cylinder(AtHeight(place - Vec2(50, 0), 18), AtHeight(place - Vec2(51, 0), 26), 2.2f, 1.9f,
                8);
  site.Draw(ship, Range::Far);
  AddBuilding(site, {.Footprint = Around(place - Vec2(46, 0), {14, 15}),
                     .Floors = 4,
                     .Windows = Surfaces::Windows::Ribbon,
                     .Base = 6});
  site.Chart(Around(place, {116, 18}), MapColors::Landmark);
}

void AddLighthouse(Site& site, Vec2 place) {
  constexpr float Height = 30;
  MeshBuilder tower;
  tower.Paint(Stone * 0.7f)
      .Cylinder(AtHeight(place, WaterLevel), AtHeight(place, 2), 13, 8, 7, Shading::Flat);
  for (int band = 0; band < 5; ++band) {
    const Vec2 share = Vec2(band, band + 1) / 5.0f;
    tower.Paint(band % 2 == 0 ? Rgb(0xF0E8E0) : Rgb(0xE04838))
        .Cylinder(AtHeight(place, Height * share.x), AtHeight(place, Height * share.y),
                  4 - 1.6f * share.x, 4 - 1.6f * share.y, 10);
  }
  tower.Paint(Rgb(0x38485C))
      .Cylinder(AtHeight(place, Height + 3), AtHeight(place, Height + 5.5f), 2.8f, 0.1f, 10);
  tower.Glow(Rgb(0xFFF0C0))
      .Cylinder(AtHeight(place, Height), AtHeight(place, Height + 3), 1.9f, 1.9f, 8);
  site.Draw(tower, Range::Far);
  MeshBuilder glow;
  AddHalo(glow.Paint(Rgb(0xFFF0C0)), AtHeight(place, Height + 1.5f), 26);
  site.Draw(glow, Range::Far, Materials::Halo());
}

void AddHarbour(Site& site, const Face& pavement) {
  const Face quay = pavement.Shifted(-QuayWidth);
  for (float piece = 0; piece < 6; ++piece) {
    AddYard(site, quay.Ground(Vec2(piece, piece + 1) * quay.Length / 6.0f, {0, QuayWidth}));
  }
  AddRailing(site, quay);
  AddWater(site, {{-Horizon, -Horizon}, {Horizon, quay.Start.y}}, 60);
  // The strip west of the quay, which joins the canal to the open water. -Length / 2 is the quay's
  // west end only while the city is centred on x = 0.
  AddWater(site, {{-Horizon, quay.Start.y}, {-pavement.Length / 2, pavement.Start.y}}, 60);
  for (const float x : {-150.0f, -105.0f, -40.0f}) AddCrane(site, {{x, quay.Start.y}, quay.Out});
  AddShip(site, {-105, quay.Start.y - 16});
  AddLighthouse(site, {80, quay.Start.y - 75});
}

}  // namespace

void AddOutskirts(Site& site) {
  constexpr float Depth = 14;
  const Rect edge = CityPlan::Outline().Grown(CityPlan::PavementWidth);
  const Rect land{edge.Min - Vec2(0, QuayWidth), edge.Max};
  // Each seen from within the city, so from left to right they run clockwise round it.
  const Face north = Face::Of(land, Side::North).Reversed();
  const Face east = Face::Of(land, Side::East).Reversed();
  // Starts 24 before the corner, to pass the canal's end and reach the far bank. Each row then
  // begins where the last one ended: at 170, then at 330.
  AddRow(site, District::Terraces, north.Part(-CanalWidth, 170 + CanalWidth), 10.5f);
  AddRow(site, District::OldTown, north.Part(170, 160), Depth);
  AddRow(site, District::Downtown, north.Part(330, north.Length - 330), 2 * Depth);
  AddRow(site, District::Downtown, east.Part(0, 330), 2 * Depth);
  AddRow(site, District::Works, east.Part(330, east.Length - 330), 2 * Depth);
  AddRailing(site, Face::Of(land, Side::West).Reversed());
  // Uses `edge`, so the canal stops level with the pavement, where the harbour's own water takes
  // over. The railing uses `land` and goes on along the quay's end.
  AddCanal(site, Face::Of(edge, Side::West).Reversed());
  AddHarbour(site, Face::Of(edge, Side::South).Reversed());

  // Unseen, and too high and thick for anything to get over or through.
  for (const Side side : AllSides) {
    // The 20 added at both ends makes the four walls overlap at the corners. Each begins 0.3
    // inside the rim, flush with the foot of the railing.
    const Face rim = Face::Of(land, side);
    site.Wall(rim.Ground({-20, rim.Length + 20}, {-0.3f, 20}), 80);
  }
}

}  // namespace Kerbside
