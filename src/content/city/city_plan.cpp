/*
 * Derives the street plan from two lists of grid lines and a map drawn in letters. Junctions are
 * numbered row by row from the south-west, and the roads and stretches rely on that numbering.
 * Blocks, roads and addresses all ask JoinsWest where two squares are one block, so they agree on
 * which streets are left out.
 */
#include "content/city/city_plan.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace Kerbside {

Rect Block::Lot() const { return Kerb.Grown(-CityPlan::PavementWidth); }

namespace CityPlan {
namespace {

constexpr int Lines = Squares + 1;
// Both lists must ascend, since neighbouring values become the lower and upper corners of a
// square.
constexpr float Eastings[Lines] = {-240, -162, -82, 0, 80, 158, 240};
constexpr float Northings[Lines] = {-240, -160, -80, 0, 82, 162, 240};
constexpr float HalfRoad = RoadWidth / 2;

// North is up. A square with a dash is of one block with the square west of it.
constexpr std::string_view Map[Squares] = {
    "ttS-dd",  //
    "ttodCd",  //
    "tP-odd",  //
    "ooLMod",  //
    "ooGoIw",  //
    "whhwF-",  //
};
constexpr std::pair<char, District> Legend[] = {
    {'t', District::Terraces}, {'o', District::OldTown}, {'d', District::Downtown},
    {'w', District::Works},    {'h', District::Docks},   {'P', District::Park},
    {'M', District::Market},   {'S', District::Station}, {'C', District::Crown},
    {'F', District::Foundry},  {'I', District::Mill},    {'L', District::CarPark},
    {'G', District::Garage}};

// The map's first string is the northernmost row, while rows count from the south: column 2, row 2
// reads Map[3][2], the 'L'.
char SymbolAt(int column, int row) { return Map[Squares - 1 - row][column]; }
// The check on the column lets callers ask about the square past the east edge. The row is not
// checked here, so it must be valid already.
bool JoinsWest(int column, int row) { return column < Squares && SymbolAt(column, row) == '-'; }
Vec2 JunctionAt(int column, int row) { return {Eastings[column], Northings[row]}; }

Rect KerbOf(int column, int row, int columns = 1) {
  return Rect{JunctionAt(column, row), JunctionAt(column + columns, row + 1)}.Grown(-HalfRoad);
}

std::vector<Block> DrawBlocks() {
  std::vector<Block> blocks;
  for (int row = 0; row < Squares; ++row) {
    for (int column = 0; column < Squares; ++column) {
      if (JoinsWest(column, row)) continue;
      // Each letter on the map needs an entry in the legend, because the result is used without a
      // check.
      const auto* entry =
          std::ranges::find(Legend, SymbolAt(column, row), &std::pair<char, District>::first);
      blocks.push_back({entry->second, KerbOf(column, row, JoinsWest(column + 1, row) ? 2 : 1)});
    }
  }
  return blocks;
}

std::vector<Vec2> JunctionPoints() {
  std::vector<Vec2> points;
  for (int i = 0; i < Lines * Lines; ++i) points.push_back(JunctionAt(i % Lines, i / Lines));
  return points;
}

std::vector<RoadNetwork::Road> RoadList() {
  std::vector<RoadNetwork::Road> roads;
  for (size_t i = 0; i < Lines * Lines; ++i) {
    const int column = static_cast<int>(i % Lines);
    const int row = static_cast<int>(i / Lines);
    // One number on is the next junction east, and Lines numbers on is the next one north. The
    // road north of a junction is the west side of its square, so it is dropped where that square
    // has a dash.
    if (column < Squares) roads.push_back({i, i + 1});
    if (row < Squares && !JoinsWest(column, row)) roads.push_back({i, i + Lines});
  }
  return roads;
}

}  // namespace

const std::vector<Block>& Blocks() {
  static const std::vector<Block> blocks = DrawBlocks();
  return blocks;
}

Rect Outline() { return Rect{JunctionAt(0, 0), JunctionAt(Squares, Squares)}.Grown(HalfRoad); }

std::vector<Rect> Stretches() {
  const std::vector<Vec2> points = JunctionPoints();
  std::vector<Rect> stretches;
  for (const auto& [from, to] : RoadList()) {
    // Moves in along the road and out across it. The first road, from (-240, -240) to (-162,
    // -240), becomes the area from (-233.5, -246.5) to (-168.5, -233.5), which just meets the
    // junctions at its ends.
    const Vec2 inset = Vec2(to == from + 1 ? Vec2(1, -1) : Vec2(-1, 1)) * HalfRoad;
    stretches.push_back({points[from] + inset, points[to] - inset});
  }
  return stretches;
}

std::vector<Rect> Junctions() {
  std::vector<Rect> junctions;
  for (const Vec2& point : JunctionPoints()) junctions.push_back(Around(point, Vec2(RoadWidth)));
  return junctions;
}

std::shared_ptr<const RoadNetwork> Roads() {
  static const auto roads = std::make_shared<const RoadNetwork>(JunctionPoints(), RoadList());
  return roads;
}

bool Exists(const Address& address) {
  const auto& [column, row, side] = address;
  // Must come first, as the lines below read the map by row and column.
  if (std::min(column, row) < 0 || std::max(column, row) >= Squares) return false;
  return !(side == Side::West && JoinsWest(column, row)) &&
         !(side == Side::East && JoinsWest(column + 1, row));
}

Pose ParkedAt(const Address& address) {
  if (!Exists(address)) throw std::out_of_range("The city has no street at that address.");
  const auto& [column, row, side] = address;
  // The kerb of a single square, even within a double block, so the place stays midway between two
  // grid lines, where IsKeptFree looks for it.
  const Face kerb = Face::Of(KerbOf(column, row), side);
  return ParkedAt(kerb, kerb.Length / 2);
}

Pose ParkedAt(const Face& kerb, float along) {
  // The middle of the car is 6.5 - 5.2 = 1.3 m out from the kerb.
  return {kerb.At(along, 0, HalfRoad - ParkedOffCentre), Facing(AtHeight(-kerb.Along(), 0))};
}

bool IsKeptFree(Vec2 place) {
  const auto isNearMiddle = [](std::span<const float> lines, float at) {
    // Looks for two neighbouring lines whose midpoint is near. Between -162 and -82 that is -122,
    // so -131.5 to -112.5 is kept free. Either coordinate is enough, which suits places along a
    // kerb but also takes in points inside a block.
    return std::ranges::adjacent_find(lines, [&](float low, float high) {
             return std::abs((low + high) / 2 - at) < KeptFree;
           }) != lines.end();
  };
  return isNearMiddle(Eastings, place.x) || isNearMiddle(Northings, place.y);
}

}  // namespace CityPlan
}  // namespace Kerbside
