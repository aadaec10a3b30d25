/*
 * Fills three lots with industry: a foundry with chimneys, a mill with silos, and docks with
 * containers. Each entry point paves a yard and sets its parts out in it, mostly at fixed
 * distances that don't scale with the lot, so the lot has to be large enough for them. Shape and
 * collision are separate calls on the site, so a change to a part's size has to be made in both.
 */
#include "content/art/materials.h"
#include "content/city/building.h"
#include "content/city/landmarks.h"
#include "content/city/props.h"
#include "content/city/streets.h"

namespace Kerbside::Landmarks {
namespace {

using Surfaces::Windows;

constexpr float Ground = CityPlan::KerbHeight;
constexpr Color Brick = Rgb(0xB05C48);

void AddChimney(Site& site, Vec2 place, float height) {
  constexpr int Bands = 7;
  MeshBuilder chimney;
  for (int band = 0; band < Bands; ++band) {
    // The two ends of the band as shares of the height. The radius falls from 2.6 at the foot to
    // 1.5 at the top, and each band starts with the radius that the last one ended with, so the
    // sides are unbroken.
    const Vec2 share = Vec2(band, band + 1) / float{Bands};
    const Vec2 radii = 2.6f - 1.1f * share;
    chimney.Paint(band < 3        ? Brick
                  : band % 2 == 0 ? Rgb(0xE04838)
                                  : Rgb(0xF0E8E0))
        .Cylinder(AtHeight(place, height * share.x), AtHeight(place, height * share.y), radii.x,
                  radii.y, 8);
  }
  site.Draw(chimney, Range::Far);
  MeshBuilder glow;
  AddHalo(glow.Paint(Rgb(0xFF6020)), AtHeight(place, height + 1), 12);
  site.Draw(glow, Range::Far, Materials::Halo());
  // As wide as the foot all the way up, though the chimney narrows.
  site.Column(place, 2.6f, height);
}

void AddSilo(Site& site, Vec2 place, float radius, float height) {
  MeshBuilder silo;
  silo.Paint(Rgb(0xD0CCC8))
      .Cylinder(AtHeight(place, 0), AtHeight(place, height), radius, radius, 12);
  silo.Paint(Rgb(0x8890A0))
      .Cylinder(AtHeight(place, height), AtHeight(place, height + radius / 2), radius * 1.04f, 0.4f,
                12);
  site.Draw(silo.ShadeBelow(0, height, 0.25f), Range::Far);
  site.Column(place, radius, height);
  site.Chart(Around(place, Vec2(1.7f * radius)), MapColors::Landmark);
}

void AddSignOnRoof(Site& site, const Rect& roof, Side side, float height, std::string_view text,
                   Color light) {
  const Face edge = Face::Of(roof, side);
  // Each character gets 3.2, the space included: FOUNDRY is 22.4 wide and OLD MILL 25.6. Grown by
  // 0.8, the board has its lower edge 0.5 above `height`.
  const Rect room =
      Around({edge.Length / 2, height + 2.9f}, {static_cast<float>(text.size()) * 3.2f, 3.2f});
  MeshBuilder board;
  edge.Shifted(-0.3f).Ledge(board.Paint(Rgb(0x28283C)), room.Grown(0.8f), 0.4f);
  // The back of the board. Reversed counts from the other end, but the board is centred on the
  // edge and so lands in the same place.
  edge.Shifted(-0.3f).Reversed().Panel(board, room.Grown(0.8f));
  site.Draw(board, Range::Far);
  AddNeonSign(site, edge, text, room, light);
}

void AddContainerStack(Site& site, Vec2 place) {
  constexpr Color Liveries[] = {Rgb(0xD05038), Rgb(0x3878C0), Rgb(0xE8A030),
                                Rgb(0x48A078), Rgb(0xC8C8CC), Rgb(0x884898)};
  constexpr float Height = 2.6f;
  const Rect area = Around(place, {12, 2.5f});
  const int count = 1 + site.Dice.Index(3);
  MeshBuilder boxes;
  MeshBuilder ribs;
  for (int level = 0; level < count; ++level) {
    const float bottom = Ground + Height * static_cast<float>(level);
    const Color livery = site.OneOf(Liveries);
    AddBlock(boxes.Paint(livery), area, bottom, bottom + Height - 0.05f);
    for (const Side side : AllSides) {
      const Face wall = Face::Of(area, side);
      // Nine ribs on a side of 12 and two on an end of 2.5. The limit keeps the last one off the
      // corner.
      for (float along = 0.5f; along < wall.Length - 0.4f; along += 1.35f) {
        wall.Panel(ribs.Paint(livery * 0.72f),
                   {{along, bottom + 0.2f}, {along + 0.2f, bottom + Height - 0.25f}}, 0.02f);
      }
    }
  }
  site.Draw(boxes, Range::Far);
  site.Draw(ribs, Range::Near);
  site.Wall(area, Height * static_cast<float>(count));
  site.Chart(area, MapColors::Building);
}

}  // namespace

void AddFoundry(Site& site, const Rect& lot) {
  constexpr float YardWidth = 44;
  // A lot 100 wide leaves 28 on either side of the yard.
  const float wing = (lot.Size().x - YardWidth) / 2;
  const Rect yard{lot.Min + Vec2(wing, 0), lot.Max - Vec2(wing, 0)};
  AddYard(site, yard);
  for (const Rect& area :
       {Rect{lot.Min, {yard.Min.x, lot.Max.y}}, Rect{{yard.Max.x, lot.Min.y}, lot.Max}}) {
    const float eaves =
        AddBuilding(site, {.Footprint = area,
                           .Fronts = {Side::North, Side::East, Side::South, Side::West},
                           .Floors = 2,
                           .Windows = Windows::Factory,
                           .Walls = Brick,
                           .Top = Roof::Sawtooth,
                           .Entrance = GroundFloor::Gates});
    // True only for the first wing, so the foundry has one sign.
    if (area.Min == lot.Min)
      AddSignOnRoof(site, area.Grown(0.4f), Side::North, eaves - 0.6f, "FOUNDRY", Rgb(0xFF7030));
  }
  for (const float along : {-13.0f, 0.0f, 13.0f}) {
    // 54 high in the middle and 54 - 13 * 0.6 = 46.2 at the ends.
    AddChimney(site, yard.Centre() + Vec2(0, along), 54 - std::abs(along) * 0.6f);
    Props::AddGoods(site, AtHeight(yard.Centre() + Vec2(YardWidth / 2 - 2, along * 1.4f), Ground));
    site.Light(AtHeight(yard.Centre() + Vec2(7, along), 5), Rgb(0xFF7030), 16);
  }
}

void AddMill(Site& site, const Rect& lot) {
  constexpr float Depth = 20;
  const Rect mill{{lot.Min.x, lot.Max.y - Depth}, lot.Max};
  const float eaves =
      AddBuilding(site, {.Footprint = mill,
                         .Fronts = {Side::South, Side::North, Side::East, Side::West},
                         .Floors = 5,
                         .Windows = Windows::Factory,
                         .Walls = Rgb(0xC88868),
                         .Entrance = GroundFloor::Gates});
  site.Chart(mill, MapColors::Landmark);
  for (const Side side : {Side::South, Side::North})
    AddSignOnRoof(site, mill, side, eaves, "OLD MILL", Rgb(0xFFD060));

  const Rect yard{lot.Min, {lot.Max.x, mill.Min.y}};
  AddYard(site, yard);
  // Silos 10.5 apart and 9.6 across leave 0.9 between them. The last one ends 32.8 in, so the yard
  // must be at least that deep.
  for (const float along : {7.0f, 17.5f, 28.0f})
    AddSilo(site, {yard.Max.x - 6, yard.Min.y + along}, 4.8f, 22);
  for (const float along : {6.0f, 22.0f})
    Props::AddGoods(site, {yard.Min.x + along, Ground, yard.Max.y - 2});
  Props::AddStreetLamp(site, AtHeight(yard.Centre() + Vec2(12, 0), Ground), Facing(-Axis::Right));
}

// Rows of containers, with lanes between them.
void AddDocks(Site& site, const Rect& lot) {
  AddYard(site, lot);
  for (const float x : {0.14f, 0.5f, 0.86f}) {
    for (const float z : {0.1f, 0.5f, 0.9f}) {
      const Vec2 place = lot.Min + lot.Size() * Vec2(x, z);
      // Two stacks, each 2.5 deep and centred 1.35 to either side of the place, which leaves 0.2
      // between them.
      for (const float row : {-1.35f, 1.35f}) AddContainerStack(site, place + Vec2(0, row));
      // The stacks end 2.6 from the place, so a lamp at 3.4 stands clear of them in the lane.
      if (z == 0.5f) Props::AddStreetLamp(site, AtHeight(place + Vec2(0, 3.4f), Ground), Quat());
    }
  }
}

}  // namespace Kerbside::Landmarks
