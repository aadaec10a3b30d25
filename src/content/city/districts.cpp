/*
 * Fills the ordinary blocks with buildings that vary by district. HouseOf draws a house at random
 * but leaves its footprint and fronts to the caller, and AddRow, AddHouses, AddTower and AddWorks
 * place such houses on the lot. The random picks are taken in a fixed order, which the layout of
 * the city depends on.
 */
#include "content/city/districts.h"

#include "content/art/materials.h"
#include "content/city/props.h"
#include "content/city/streets.h"

namespace Kerbside {
namespace {

using Surfaces::Windows;

constexpr Color Pastels[] = {Rgb(0xF4C8B8), Rgb(0xB8D8E8), Rgb(0xF4E4A8),
                             Rgb(0xC0E0C0), Rgb(0xF0ECE4), Rgb(0xE0C0DC)};
constexpr Color Bricks[] = {Rgb(0xC87458), Rgb(0xE0B888), Rgb(0xA85C50),
                            Rgb(0xDCCCB4), Rgb(0xCC9060), Rgb(0x98A4A8)};
constexpr Color Concretes[] = {Rgb(0xD8D4D0), Rgb(0xB8B4C4), Rgb(0xD8C4A8)};
constexpr Color Glazings[] = {Rgb(0x68A0D0), Rgb(0x58A8A8), Rgb(0x7880C0), Rgb(0xB09078)};
constexpr Color Sheds[] = {Rgb(0xB06850), Rgb(0x8898A8), Rgb(0xA8A088), Rgb(0x789088)};
constexpr Color Neons[] = {Rgb(0xFF4878), Rgb(0x38D8F0), Rgb(0xFFB13D), Rgb(0x78F098)};
constexpr std::string_view Firms[] = {"HOTEL", "BANK",   "CINEMA", "NEWS",
                                      "PLAZA", "CASINO", "TRUST"};

Side SideOf(const Face& face) {
  // Undoes Face::Of, and holds only for faces square to the map. Out is a direction on the ground,
  // so its y is north.
  if (face.Out.x == 0) return face.Out.y < 0 ? Side::South : Side::North;
  return face.Out.x < 0 ? Side::West : Side::East;
}

// The width a house aims for along the street; AddRow stretches or squeezes it to fit.
float WidthIn(District district) {
  return district == District::Terraces ? 9.5f : district == District::OldTown ? 12 : 26;
}

void AddTower(Site& site, const Rect& plot, std::vector<Side> fronts) {
  Building tower = HouseOf(site, District::Downtown);
  tower.Footprint = plot;
  tower.Fronts = std::move(fronts);
  const float shoulder = AddBuilding(site, tower);
  if (site.Chance(0.4f)) {
    const Face wall = Face::Of(plot, tower.Fronts.front());
    // Centred 7.2 m up on the main front. The board behind is 0.6 m larger on each side, so 13.2
    // by 3.4 m.
    const Rect room = Around({wall.Length / 2, 7.2f}, {12, 2.2f});
    MeshBuilder board;
    wall.Ledge(board.Paint(Rgb(0x28283C)), room.Grown(0.6f), 0.15f);
    site.Draw(board, Range::Middle);
    // Picked before the call, because C++ does not fix the order in which arguments are evaluated,
    // and two picks in one call could swap.
    const Color neon = site.OneOf(Neons);
    AddNeonSign(site, wall, site.OneOf(Firms), room, neon, Range::Middle);
  }
  if (site.Chance(0.35f)) return;

  // The upper part keeps the colour, windows and fronts of the lower one and starts at its eaves.
  // The entrance has to be reset, or a second lobby storey would be added up there.
  tower.Footprint = plot.Grown(-site.Dice.Between(2.5f, 5));
  tower.Base = shoulder;
  tower.Floors = 4 + site.Dice.Index(9);
  tower.Entrance = GroundFloor::Windows;
  AddBuilding(site, tower);
}

}  // namespace

// Values in braces are evaluated in the order written, so the picks are made in the same order
// with any compiler. Moving a field that draws changes the houses. Districts without a case of
// their own get a shed.
Building HouseOf(Site& site, District district) {
  switch (district) {
    case District::Terraces:
      return {.Floors = 2 + site.Dice.Index(2),
              .Windows = Windows::Shuttered,
              .Walls = site.OneOf(Pastels),
              .Top = site.Chance(0.4f) ? Roof::Gabled : Roof::Pitched,
              .Entrance = GroundFloor::Homes};
    case District::OldTown:
      return {.Floors = 2 + site.Dice.Index(3),
              .Windows = Windows::Sash,
              .Walls = site.OneOf(Bricks),
              .Top = site.Chance(0.55f) ? Roof::Flat : Roof::Pitched,
              .Entrance = GroundFloor::Shops};
    case District::Downtown: {
      const bool isGlazed = site.Chance(0.55f);
      return {.Floors = 4 + site.Dice.Index(8),
              .Windows = isGlazed ? Windows::CurtainWall : Windows::Ribbon,
              .Walls = isGlazed ? site.OneOf(Glazings) : site.OneOf(Concretes),
              .Entrance = GroundFloor::Lobby};
    }
    default:
      return {.Floors = 1 + site.Dice.Index(2),
              .Windows = Windows::Factory,
              .Walls = site.OneOf(Sheds),
              .Top = site.Chance(0.6f) ? Roof::Sawtooth : Roof::Flat,
              .Entrance = GroundFloor::Gates};
  }
}

void AddRow(Site& site, District district, const Face& front, float depth) {
  // A whole number of equal houses with no gaps: 30 m in the old town is 2.5 widths, which rounds
  // to 3 houses of 10 m. A short front still gets one.
  const float count = std::max(std::round(front.Length / WidthIn(district)), 1.0f);
  for (float i = 0; i < count; ++i) {
    Building house = HouseOf(site, district);
    house.Footprint = front.Ground(Vec2(i, i + 1) * front.Length / count, {-depth, 0});
    house.Fronts = {SideOf(front)};
    AddBuilding(site, house);
  }
}

void AddHouses(Site& site, const Rect& lot, District district) {
  // Also the side of the square corner houses, so each side of the lot must be longer than twice
  // this: 21 m for terraces, 26 m for the old town.
  const float depth = WidthIn(district) + 1;
  for (int i = 0; i < 4; ++i) {
    const Face front = Face::Of(lot, AllSides[i]);
    Building corner = HouseOf(site, district);
    corner.Footprint = front.Ground({0, depth}, {-depth, 0});
    // Each side builds the corner at its start, which it shares with the side before it, hence i +
    // 3. Its row then stops one depth short of the far end, where the next side builds its own
    // corner. The middle of the lot stays open.
    corner.Fronts = {AllSides[i], AllSides[(i + 3) % 4]};
    AddBuilding(site, corner);
    AddRow(site, district, front.Part(depth, front.Length - 2 * depth), depth);
  }
}

void AddTowers(Site& site, const Rect& lot) {
  // All four plots meet at this one point, so they cover the lot without gaps or overlaps. The
  // braces keep the two draws in order. The main fronts below are south, east, north and west,
  // which gives each side of the block one tower that may carry a sign.
  const Vec2 split =
      lot.Min + lot.Size() * Vec2{site.Dice.Between(0.42f, 0.58f), site.Dice.Between(0.42f, 0.58f)};
  AddTower(site, {lot.Min, split}, {Side::South, Side::West});
  AddTower(site, {{split.x, lot.Min.y}, {lot.Max.x, split.y}}, {Side::East, Side::South});
  AddTower(site, {split, lot.Max}, {Side::North, Side::East});
  AddTower(site, {{lot.Min.x, split.y}, {split.x, lot.Max.y}}, {Side::West, Side::North});
}

// Two sheds, and between them a yard that can be driven through.
void AddWorks(Site& site, const Rect& lot) {
  constexpr float ShedDepth = 21;
  for (const auto& [street, yard] :
       {std::pair(Side::West, Side::East), std::pair(Side::East, Side::West)}) {
    const Face front = Face::Of(lot, street);
    Building shed = HouseOf(site, District::Works);
    // The yard is what two sheds of 21 m leave, so the lot must be wider than 42 m; one of 56 m
    // has a yard of 14 m.
    shed.Footprint = front.Ground({0, front.Length}, {-ShedDepth, 0});
    shed.Fronts = {street, yard, Side::South, Side::North};
    AddBuilding(site, shed);
    // The goods stand 1.6 m out from the wall on the yard side. Opposite faces run in opposite
    // directions, so 0.3 and 0.85 here lie across from 0.7 and 0.15 of the other shed, and the
    // piles do not narrow the way through at the same spot.
    for (const float share : {0.3f, 0.85f})
      Props::AddGoods(site,
                      front.At(front.Length * share, CityPlan::KerbHeight, -ShedDepth - 1.6f));
  }
  AddYard(site, {lot.Min + Vec2(ShedDepth, 0), lot.Max - Vec2(ShedDepth, 0)});
}

}  // namespace Kerbside
