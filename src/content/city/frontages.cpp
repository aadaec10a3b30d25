/*
 * Dresses the ground floor of one wall according to the building's kind of entrance. Add picks a
 * builder, which lays thin panels and ledges over the wall and gives the meshes to the site, finer
 * parts with a nearer draw range. Distance out from the wall decides what covers what, not the
 * order of calls: in a shop the surround is at 0.03, the pane at 0.055 and the goods at 0.07.
 * Parts that overlap therefore need different distances.
 */
#include "content/city/frontages.h"

#include "content/art/lettering.h"
#include "content/city/city_plan.h"
#include "content/city/props.h"

namespace Kerbside::Frontages {
namespace {

constexpr float Ground = CityPlan::KerbHeight;
constexpr Color DarkGlass = Rgb(0x30385C);
constexpr Color Joinery[] = {Rgb(0x2E6E5C), Rgb(0xA83838), Rgb(0x34509A),
                             Rgb(0x30303C), Rgb(0xC88830), Rgb(0x6A3C78)};
constexpr Color ShopLights[] = {Rgb(0xFFCC80), Rgb(0xFFE0A8), Rgb(0xF8B070), Rgb(0xC8E4D8)};
constexpr Color Neons[] = {Rgb(0xFFE8B0), Rgb(0xFF88A8), Rgb(0x88E8F0), Rgb(0xFFFFFF)};
constexpr std::string_view Trades[] = {"CAFE",  "BAR",   "BOOKS", "DELI",   "PIZZA",  "BAKERY",
                                       "KEYS",  "SHOES", "RADIO", "WINE",   "TAILOR", "FISH",
                                       "DINER", "TOYS",  "PAWN",  "CYCLES", "TEA",    "VINYL"};

// It shines by itself, more towards the top.
void AddLitPane(MeshBuilder& mesh, const Face& wall, const Rect& area, float out, Color light) {
  // A window from 0.8 to 3.1 is split at 0.8 + 0.82 * 2.3, about 2.69. The two parts meet there
  // without overlapping, so they can share one distance out.
  const float sill = glm::mix(area.Min.y, area.Max.y, 0.82f);
  wall.Panel(mesh.Paint(Colors::Black).Glow(light * 0.8f), {area.Min, {area.Max.x, sill}}, out);
  wall.Panel(mesh.Glow(light), {{area.Min.x, sill}, area.Max}, out);
}

// Shelves of goods, dark against the light.
void AddDisplay(Site& site, MeshBuilder& mesh, const Face& wall, const Rect& window, Color light) {
  // Goods are at most 0.65 tall, so the lower row ends under the board, whose underside is at 0.9.
  // The caller hands over the mesh painted black, and only glows are set here.
  for (const float shelf : {0.0f, 0.95f}) {
    const float height = window.Min.y + shelf;
    if (shelf > 0)
      wall.Panel(mesh.Glow(light * 0.35f), {{window.Min.x, height - 0.05f}, {window.Max.x, height}},
                 0.07f);
    // No piece is wider than 0.6, so the test for 0.7 ends the last one at least 0.1 short of the
    // window's edge.
    for (float along = window.Min.x + site.Dice.Between(0.1f, 0.8f); along + 0.7f < window.Max.x;) {
      const float width = site.Dice.Between(0.25f, 0.6f);
      const float tall = site.Dice.Between(0.25f, 0.65f);
      wall.Panel(mesh.Glow(glm::mix(site.OneOf(Joinery), light, 0.25f)),
                 {{along, height}, {along + width, height + tall}}, 0.07f);
      along += width + site.Dice.Between(0.5f, 1.4f);
    }
  }
}

void AddAwning(MeshBuilder& mesh, const Face& wall, Vec2 along, Color color) {
  // Always odd, so that both ends get the shop's colour. A length of 6 gives 3 * 2 + 1 = 7
  // stripes, each about 0.86 wide.
  const int stripes = static_cast<int>((along.y - along.x) / 1.6f) * 2 + 1;
  for (int stripe = 0; stripe < stripes; ++stripe) {
    const Vec2 at = glm::mix(Vec2(along.x), Vec2(along.y),
                             Vec2(stripe, stripe + 1) / static_cast<float>(stripes));
    const Vec3 corners[] = {wall.At(at.x, 2.7f, 1.3f), wall.At(at.x, 3.3f, 0.1f),
                            wall.At(at.y, 3.3f, 0.1f), wall.At(at.y, 2.7f, 1.3f)};
    mesh.Paint(stripe % 2 == 0 ? color * 1.25f : Rgb(0xF0E8DC))
        .Quad(corners[0], corners[1], corners[2], corners[3]);
    // The same corners in reverse, so that the underside shows to someone below even where back
    // faces are culled.
    mesh.Quad(corners[3], corners[2], corners[1], corners[0]);
  }
}

// The door is at the left and the window takes the rest, Length - 3.1 wide. A shut shop keeps its
// door and sign with their glow multiplied by 0, but has dark glass, no goods and no light.
void AddShop(Site& site, const Face& wall) {
  const Color joinery = site.OneOf(Joinery);
  const Color light = site.OneOf(ShopLights);
  const bool isOpen = site.Chance(0.75f);
  const Rect window{{2.3f, 0.8f}, {wall.Length - 0.8f, 3.1f}};
  const Rect door{{0.8f, Ground}, {1.95f, 2.6f}};

  // What shows from far down the street.
  MeshBuilder front;
  wall.Panel(front.Paint(joinery), {{0.45f, 0}, {wall.Length - 0.45f, 4.1f}}, 0.03f);
  isOpen ? AddLitPane(front, wall, window, 0.055f, light)
         : wall.Panel(front.Paint(DarkGlass), window, 0.055f);
  site.Draw(front, Range::Middle);

  MeshBuilder details;
  wall.Panel(details.Paint(joinery * 0.55f), door, 0.05f);
  wall.Panel(details.Paint(DarkGlass).Glow(light * (isOpen ? 0.62f : 0)),
             {door.Min + Vec2(0.16f, 0.9f), door.Max - 0.16f}, 0.07f);
  if (isOpen) AddDisplay(site, details.Paint(Colors::Black), wall, window, light);
  wall.Panel(details.Paint(joinery), Around(window.Centre(), {0.12f, window.Size().y}), 0.09f);
  if (site.Chance(0.45f)) AddAwning(details, wall, {window.Min.x, window.Max.x}, joinery);
  const Color neon = site.OneOf(Neons);
  AddLettering(details.Paint(neon * 0.6f).Glow(neon * (isOpen ? 0.8f : 0)), wall,
               site.OneOf(Trades), {{1, 3.42f}, {wall.Length - 1, 3.98f}}, 0.06f);
  site.Draw(details, Range::Near);
  if (isOpen) site.Light(wall.At(wall.Length / 2, 2.4f, 0.8f), light * 0.55f, 7);
}

void AddShops(Site& site, const Face& wall) {
  // Whole shops of about 9.5, and at least one, so that a short wall isn't left bare. A wall of 24
  // gives 2.53, rounded to 3 shops of 8 with nothing left over.
  const float count = std::max(std::round(wall.Length / 9.5f), 1.0f);
  for (float shop = 0; shop < count; ++shop)
    AddShop(site, wall.Part(shop * wall.Length / count, wall.Length / count));
  MeshBuilder cornice;
  wall.Ledge(cornice.Paint(Rgb(0xD8D0CC)), {{0, StoreyHeight - 0.2f}, {wall.Length, StoreyHeight}},
             0.18f);
  site.Draw(cornice, Range::Near);
}

// The door takes the place of one bay's window.
void AddHome(Site& site, const Building& building, const Face& wall) {
  // Bays as wide as the facade's cells, so that the door falls in line with the windows. There
  // must be at least one, as the next line divides by the count.
  const float bays = std::round(wall.Length / Surfaces::FacadeOf(building.Windows).CellSize.x);
  const float bay = wall.Length / bays;
  // The middle of a bay, not a line between two. It is 2.5 bays along for 5 bays, the wall's
  // centre, and also for 4, half a bay past it.
  const float middle = (std::floor(bays / 2) + 0.5f) * bay;
  MeshBuilder home;
  wall.Ledge(home.Paint(Rgb(0xB0A4A0)), {{0, 0}, {wall.Length, 0.55f}}, 0.05f);
  wall.Ledge(home.Paint(Rgb(0xE8E0D8)), {{middle - bay * 0.38f, 0}, {middle + bay * 0.38f, 2.95f}},
             0.1f);
  wall.Panel(home.Paint(site.OneOf(Joinery)), {{middle - 0.55f, Ground}, {middle + 0.55f, 2.3f}},
             0.12f);
  wall.Disc(home.Paint(Rgb(0xF0D070)), {middle + 0.38f, 1.15f}, 0.05f, 0.14f, 5);
  wall.Panel(home.Paint(Colors::Black).Glow(Props::LampLight),
             {{middle - 0.55f, 2.38f}, {middle + 0.55f, 2.72f}}, 0.12f);
  site.Draw(home, Range::Near);
}

void AddLobby(Site& site, const Face& wall) {
  const Color light = site.OneOf(ShopLights) * 0.85f;
  const float bays = std::round(wall.Length / 4.5f);
  MeshBuilder glass;
  AddLitPane(glass, wall, {{0.4f, 0.5f}, {wall.Length - 0.4f, 3.6f}}, 0.05f, light);
  site.Draw(glass, Range::Far);

  MeshBuilder piers;
  MeshBuilder details;
  // One more pier than bays, hence <= and the break after the last. A wall of 18.8 has 4 bays of
  // 4.5 and piers at 0.4, 4.9, 9.4, 13.9 and 18.4; each reaches 0.4 to either side, so the outer
  // two end flush with the wall.
  for (float bay = 0; bay <= bays; ++bay) {
    const float along = 0.4f + bay * (wall.Length - 0.8f) / bays;
    wall.Ledge(piers.Paint(Rgb(0x787890)), {{along - 0.4f, 0}, {along + 0.4f, StoreyHeight}},
               0.25f);
    if (bay == bays) break;
    const float middle = along + (wall.Length - 0.8f) / bays / 2;
    wall.Panel(details.Paint(Rgb(0x30303C)), {{middle - 0.04f, 0.5f}, {middle + 0.04f, 3.6f}},
               0.09f);
    if (site.Chance(0.5f)) {
      wall.Panel(details.Paint(Colors::Black).Glow(light * 0.4f),
                 {{middle - 1.2f, 0.5f}, {middle + 0.6f, 1.4f}}, 0.07f);
    }
    if (static_cast<int>(bay) % 3 == 1) site.Light(wall.At(middle, 2.6f, 0.8f), light * 0.5f, 8);
  }
  wall.Panel(details.Paint(Rgb(0x30303C)), {{0.4f, 2.7f}, {wall.Length - 0.4f, 2.78f}}, 0.09f);
  site.Draw(piers, Range::Middle);
  site.Draw(details, Range::Near);
}

void AddGates(Site& site, const Building& building, const Face& wall) {
  const float bays = std::round(wall.Length / Surfaces::FacadeOf(building.Windows).CellSize.x);
  const float bay = wall.Length / bays;
  MeshBuilder gates;
  MeshBuilder slats;
  // The second bay and each third one after it: 8 bays get gates in 1, 4 and 7, counted from 0,
  // and a single bay gets none.
  for (float i = 1; i < bays; i += 3) {
    const Rect gate{{(i + 0.16f) * bay, 0}, {(i + 0.94f) * bay, 4.15f}};
    const Color paint = glm::mix(site.OneOf(Joinery), Rgb(0xA0A0A8), 0.45f);
    wall.Panel(gates.Paint(Rgb(0x40404C)), gate.Grown(0.18f), 0.03f);
    wall.Panel(gates.Paint(paint), gate, 0.06f);
    wall.Panel(gates.Paint(Colors::Black).Glow(Rgb(0xFFE4B0)),
               Around({gate.Centre().x, 4.6f}, {0.7f, 0.16f}), 0.1f);
    for (float height = 0.6f; height < 4; height += 0.55f) {
      wall.Panel(slats.Paint(paint * 0.65f), {{gate.Min.x, height}, {gate.Max.x, height + 0.05f}},
                 0.08f);
    }
    site.Light(wall.At(gate.Centre().x, 4.4f, 1.2f), Props::LampLight * 0.7f, 8);
  }
  site.Draw(gates, Range::Middle);
  site.Draw(slats, Range::Near);
}

}  // namespace

void Add(Site& site, const Building& building, const Face& wall) {
  // Windows adds nothing to the wall. With no default, a compiler can warn of a GroundFloor value
  // that has no case here.
  switch (building.Entrance) {
    case GroundFloor::Windows: return;
    case GroundFloor::Homes: return AddHome(site, building, wall);
    case GroundFloor::Shops: return AddShops(site, wall);
    case GroundFloor::Lobby: return AddLobby(site, wall);
    case GroundFloor::Gates: return AddGates(site, building, wall);
  }
}

}  // namespace Kerbside::Frontages
