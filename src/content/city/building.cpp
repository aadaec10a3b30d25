/*
 * Puts up one building as coloured meshes. AddBuilding first settles two heights, the bottom of
 * the windowed floors and the eaves, and passes them to the walls and the roof. Walls go out in a
 * mesh of their own with the facade's look, while the roof and the plain storey gather in a shell
 * drawn at far range and in details drawn at middle range. The random draws come from the site's
 * one Dice, so adding, dropping or reordering a draw changes the buildings that follow.
 */
#include "content/city/building.h"

#include "content/art/lettering.h"
#include "content/art/materials.h"
#include "content/city/frontages.h"

namespace Kerbside {
namespace {

constexpr Color Tiles[] = {Rgb(0x9A5040), Rgb(0x5A5870), Rgb(0x7A4A44), Rgb(0x4C5068)};

// Scaling the colour scales its opacity too, so that is set back to 1.
Color Darker(Color color, float share) { return WithOpacity(color * share, 1); }

void AddWindowedWalls(Site& site, const Building& building, float bottom, float top) {
  const Surfaces::Facade& facade = Surfaces::FacadeOf(building.Windows);
  MeshBuilder walls;
  walls.Paint(building.Walls);
  for (const Side side : AllSides) {
    const Face wall = Face::Of(building.Footprint, side);
    // Rounded to whole windows, which then stretch to fill the wall: if a cell were 3 m wide, a 10
    // m wall would get 3 cells of 3.33 m. A wall narrower than half a cell still gets one.
    const Vec2 cells(std::max(std::round(wall.Length / facade.CellSize.x), 1.0f), building.Floors);
    // Each wall starts at a random whole cell of the facade, so neighbours differ and no window is
    // cut in two. Dividing by the cell count turns cells into texture coordinates, which can pass
    // 1 on long walls, so the facade has to repeat.
    Vec2 first;
    for (int axis = 0; axis < 2; ++axis)
      first[axis] = static_cast<float>(site.Dice.Index(facade.Cells));
    const auto count = static_cast<float>(facade.Cells);
    wall.Panel(walls, {{0, bottom}, {wall.Length, top}}, 0,
               {first / count, (first + cells) / count});
  }
  site.Draw(walls.ShadeBelow(0, top, 0.18f), Range::Far, facade.Look);
}

// A prism over the area, with its ridge `share` of the way from the front to the back.
void AddPrism(MeshBuilder& mesh, const Face& front, float depth, Vec2 heights, float share,
              Color ends, Color slopes, float eaves) {
  const auto at = [&](float along, float height, float back) {
    return front.At(along, height, -back);
  };
  const float length = front.Length;
  const auto [low, high] = std::pair(heights.x, heights.y);
  const float ridge = depth * share;
  // How far the overhang drops to carry on the line of the longer slope. With a rise of 3, a depth
  // of 10 and the ridge at 1, eaves of 0.6 drop by 0.6 * 3 / 9 = 0.2. Eaves of 0 give no drop.
  const float droop = eaves * (high - low) / std::max(ridge, depth - ridge);
  mesh.Paint(slopes)
      .Quad(at(0, low - droop, -eaves), at(0, high, ridge), at(length, high, ridge),
            at(length, low - droop, -eaves))
      .Quad(at(length, low - droop, depth + eaves), at(length, high, ridge), at(0, high, ridge),
            at(0, low - droop, depth + eaves));
  mesh.Paint(ends)
      .Polygon(std::array{at(0, low, depth), at(0, high, ridge), at(0, low, 0)})
      .Polygon(std::array{at(length, low, 0), at(length, high, ridge), at(length, low, depth)});
}

void AddRoof(Site& site, const Building& building, float eaves, MeshBuilder& shell,
             MeshBuilder& details) {
  const Rect& area = building.Footprint;
  // The side's value serves as an index, so AllSides must keep the order of the enum. Fronts must
  // not be empty.
  const auto main = static_cast<int>(building.Fronts.front());
  const Face front = Face::Of(area, AllSides[main]);
  const Face flank = Face::Of(area, AllSides[(main + 1) % 4]);
  const Color tiles = site.OneOf(Tiles);

  if (building.Top == Roof::Sawtooth) {
    // Teeth of about 9 m: a 32 m front gets 4 of 8 m. Each is a prism seen from the flank and
    // moved in by its own depth, its ridge only 0.8 m behind its start, which makes one steep face
    // and one long slope.
    const float teeth = std::max(std::round(front.Length / 9), 1.0f);
    for (float tooth = 0; tooth < teeth; ++tooth) {
      AddPrism(shell, flank.Shifted(-tooth * front.Length / teeth), front.Length / teeth,
               {eaves, eaves + 3}, 0.1f, building.Walls, tiles, 0);
    }
    return;
  }

  const Color trim = glm::mix(building.Walls, Rgb(0xE8E0D8), 0.55f);
  if (building.Top == Roof::Flat) {
    shell.Paint(trim).Box(AtHeight(area.Centre(), eaves + 0.35f),
                          AtHeight(area.Size() + 0.5f, 0.7f));
    // One share for both axes, so the block on the roof keeps the proportions of the building.
    const Vec2 size = area.Size() * site.Dice.Between(0.25f, 0.5f);
    AddBlock(details.Paint(Darker(building.Walls, 0.7f)), Around(area.Centre(), size), eaves,
             eaves + site.Dice.Between(2, 4));
    return;
  }

  const bool isGabled = building.Top == Roof::Gabled;
  // The span is what the two slopes cross: the width of the front under a gable, the depth of the
  // building otherwise. Over 10 m a gabled ridge rises 5 m and a pitched one 3.6 m. Passing the
  // flank as the prism's front turns the triangular end to the street.
  const float span = isGabled ? front.Length : flank.Length;
  const float ridge = eaves + span * (isGabled ? 0.5f : 0.36f);
  AddPrism(shell, isGabled ? flank : front, span, {eaves, ridge}, 0.5f, building.Walls, tiles, 0);
  front.Ledge(details.Paint(trim), {{0, eaves - 0.25f}, {front.Length, eaves + 0.05f}}, 0.3f);
  if (isGabled) {
    front.Disc(details.Paint(trim), {front.Length / 2, eaves + span * 0.2f}, 0.7f, 0.04f, 8);
    front.Disc(details.Paint(Rgb(0x30304C)), {front.Length / 2, eaves + span * 0.2f}, 0.52f, 0.08f,
               8);
  } else {
    // Starts at the eaves, so its foot is hidden in the roof. On a building 10 m deep the slope
    // has risen about 2.6 m at this point and the chimney ends at 4.6 m, so 2 m of it shows.
    const Vec2 chimney = OnGround(front.At(0.9f, 0, -span * 0.36f));
    AddBlock(details.Paint(Rgb(0xA86850)), Around(chimney, Vec2(1.1f)), eaves, ridge + 1);
  }
}

}  // namespace

// A tower is stacked by calling this again with Base set to the height returned. The upper parts
// should have GroundFloor::Windows, as a shop or lobby storey would lift their windows and run its
// plain wall down to the ground.
float AddBuilding(Site& site, const Building& building) {
  const bool hasStorey =
      building.Entrance == GroundFloor::Shops || building.Entrance == GroundFloor::Lobby;
  const float bottom = building.Base + (hasStorey ? Frontages::StoreyHeight : 0);
  const float eaves = bottom + static_cast<float>(building.Floors) *
                                   Surfaces::FacadeOf(building.Windows).CellSize.y;
  AddWindowedWalls(site, building, bottom, eaves);

  MeshBuilder shell;
  MeshBuilder details;
  for (const Side side : AllSides) {
    const Face wall = Face::Of(building.Footprint, side);
    if (hasStorey)
      wall.Panel(shell.Paint(Darker(building.Walls, 0.72f)), {{0, 0}, {wall.Length, bottom}});
    if (std::ranges::count(building.Fronts, side) > 0) Frontages::Add(site, building, wall);
  }
  AddRoof(site, building, eaves, shell, details);
  site.Draw(shell, Range::Far);
  site.Draw(details, Range::Middle);
  // Upper parts stand within the footprint of the lowest, which alone is entered as a house and on
  // the map. Shrinking it by 0.6 m leaves a gap of 1.2 m on the map between houses that share a
  // wall.
  if (building.Base == 0) {
    site.House(building.Footprint, eaves);
    site.Chart(building.Footprint.Grown(-0.6f), MapColors::Building);
  }
  return eaves;
}

void AddNeonSign(Site& site, const Face& wall, std::string_view text, const Rect& room, Color light,
                 Range range) {
  MeshBuilder letters;
  AddLettering(letters.Paint(Colors::Black).Glow(glm::mix(light, Colors::White, 0.35f)), wall, text,
               room, 0.2f);
  site.Draw(letters, range);
  MeshBuilder haze;
  // The haze grows with the height of the letters: a room of 20 by 2.3 m gets nearly 3 m more on
  // each side. It is drawn at middle range whatever range the letters have.
  wall.Panel(haze.Paint(WithOpacity(light, 0.55f)), room.Grown(1.3f * room.Size().y), 0.3f);
  site.Draw(haze, Range::Middle, Materials::Halo());
}

}  // namespace Kerbside
