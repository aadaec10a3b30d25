/*
 * Builds a garage set back behind a yard, with a shed at either side and a row of houses at its
 * back, so that the lot is filled. AddGarage works out the footprint; AddWalls gives it the shell
 * and the storey overhead, AddWorkshop the inside, and AddDoorway the moving door. Collision is
 * shared out too: at ground level AddWalls makes only the front piers solid and AddWorkshop the
 * other three walls. The two triggers are handed back to the caller.
 */
#include "content/city/garage.h"

#include "content/art/lettering.h"
#include "content/art/materials.h"
#include "content/city/districts.h"
#include "content/city/props.h"
#include "content/city/streets.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/theme.h"
#include "gameplay/world/garage_door.h"
#include "gameplay/world/solid_when_shut.h"

namespace Kerbside {
namespace {

constexpr float Ground = CityPlan::KerbHeight;
constexpr Vec2 Room{20, 20};
constexpr float Forecourt = 13;
constexpr Vec2 Opening{9, 4.4f};
constexpr float Ceiling = 5;
constexpr float Height = 10.5f;
constexpr float WallThickness = 0.6f;
constexpr Color Cladding = Rgb(0x4C6C8C);

void AddWalls(Site& site, const Rect& area) {
  const Face front = Face::Of(area, Side::South);
  // For a front of 20 and an opening of 9 this is 5.5, so the piers run from 0 to 5.5 and from
  // 14.5 to 20.
  const float jamb = (front.Length - Opening.x) / 2;
  const Rect lintel = front.Ground({jamb, jamb + Opening.x}, {-WallThickness, 0});
  MeshBuilder walls;
  for (const Vec2& along : {Vec2(0, jamb), Vec2(front.Length - jamb, front.Length)}) {
    const Rect pier = front.Ground(along, {-WallThickness, 0});
    AddBlock(walls.Paint(Cladding), pier, 0, Height);
    site.Wall(pier, Height);
    const float edge = along.x == 0 ? jamb - 0.5f : along.x;
    for (float band = 0; band < 8; ++band) {
      front.Panel(walls.Paint(static_cast<int>(band) % 2 == 0 ? Theme::Accent : Rgb(0x24242C)),
                  {{edge, band * Opening.y / 8}, {edge + 0.5f, (band + 1) * Opening.y / 8}}, 0.03f);
    }
    site.Light(front.At((along.x + along.y) / 2, 5, 3), Props::LampLight * 1.1f, 13);
  }
  // Fills the front from the opening's top to the roof: 4.4 to 10.5, so centred at 7.45 and 6.1
  // high. It gets no wall of its own, as the Ceiling collider below spans the same heights over
  // the whole area.
  walls.Paint(Cladding).Box(AtHeight(lintel.Centre(), (Height + Opening.y) / 2),
                            AtHeight(lintel.Size(), Height - Opening.y));
  for (const Side side : {Side::East, Side::North, Side::West}) {
    Face::Of(area, side).Panel(walls, {{0, 0}, {Face::Of(area, side).Length, Height}});
  }
  walls.Floor(area, Height, 100);
  const Rect board = Around({front.Length / 2, 7.2f}, {15, 3.4f});
  front.Ledge(walls.Paint(Rgb(0x20202C)), board, 0.15f);
  front.Ledge(walls.Paint(Rgb(0xD8D0CC)), {{0, Height - 0.5f}, {front.Length, Height}}, 0.3f);
  site.Draw(walls, Range::Far);
  AddNeonSign(site, front, "GARAGE", board.Grown(-0.6f), Theme::Accent);

  // The storey over the workshop, which the chase camera must keep under.
  const BoxShape above{AtHeight(area.Centre(), (Height + Opening.y) / 2),
                       AtHeight(area.Size(), Height - Opening.y)};
  site.Root().AddChild("Ceiling").Add<Collider>(above, ColliderKind::Static);
  site.Chart(area, Theme::DeepAccent * Color(0.6f, 0.6f, 0.6f, 1));
}

void AddWorkshop(Site& site, const Rect& room) {
  MeshBuilder inside;
  inside.Paint(Rgb(0x5C6470)).Floor(room.Grown(WallThickness), Ground, 2.5f);
  inside.Paint(Rgb(0x606478)).Box(AtHeight(room.Centre(), Ceiling), AtHeight(room.Size(), 0.1f));
  for (const Side side : {Side::East, Side::North, Side::West}) {
    // Reversed to face the room. A negative distance is then outwards, so the solid wall below
    // fills the gap between the room and the outer cladding.
    const Face wall = Face::Of(room, side).Reversed();
    for (float piece = 0; piece < 5; ++piece) {
      const Vec2 along = Vec2(piece, piece + 1) * wall.Length / 5.0f;
      wall.Panel(inside.Paint(Cladding), {{along.x, 0}, {along.y, 1.5f}});
      wall.Panel(inside.Paint(Rgb(0x9CA49C)), {{along.x, 1.5f}, {along.y, Ceiling}});
    }
    site.Wall(wall.Ground({0, wall.Length}, {-WallThickness, 0}), Height);

    wall.Ledge(inside.Paint(Rgb(0xC83830)), {{3, 0}, {4.6f, 1.5f}}, 0.7f);
    wall.Ledge(inside.Paint(Rgb(0xB08858)), {{7, 0.85f}, {12, 1}}, 0.9f);
    wall.Ledge(inside.Paint(Rgb(0x44485C)), {{7.2f, 0}, {11.8f, 0.85f}}, 0.75f);
    wall.Panel(inside.Paint(Rgb(0x8C7458)), {{7, 1.6f}, {12, 2.8f}}, 0.03f);
    for (float tool = 7.5f; tool < 12; tool += 0.5f) {
      wall.Stroke(inside.Paint(Rgb(0x30303C)), {tool, 2.6f}, {tool, site.Dice.Between(1.8f, 2.3f)},
                  0.08f, 0.06f);
    }
    for (float tyre = 0; tyre < 4; ++tyre) {
      inside.Paint(Rgb(0x2C2C34))
          .Cylinder(wall.At(14.5f, Ground + tyre * 0.27f, 0.5f),
                    wall.At(14.5f, Ground + tyre * 0.27f + 0.24f, 0.5f), 0.38f, 0.38f, 8);
    }
    // One block for everything along this wall. The deepest things are the bench top at 0.9 and
    // the tyres at 0.5 + 0.38 = 0.88.
    site.Obstruct(wall.Ground({3, 15}, {0, 0.9f}));
  }
  for (const float x : {-4.0f, 4.0f}) {
    for (const float z : {-4.5f, 4.5f}) {
      const Vec3 tube = AtHeight(room.Centre() + Vec2(x, z), Ceiling - 0.15f);
      inside.Paint(Colors::Black).Glow(Rgb(0xF0F4FF)).Box(tube, {0.25f, 0.1f, 3});
      site.Light(tube - Axis::Up * 0.6f, Rgb(0xFFF0D8) * 0.75f, 10);
    }
  }
  site.Draw(inside, Range::Middle);
}

// The doorway is scaled, so that the small way that its script moves the door is the whole opening.
SceneObject& AddDoorway(const Face& front, float behind) {
  // Moving the child by OpenHeight in the doorway's space lifts it by Opening.y in the world.
  // Whatever is measured in world units must undo this scale, as the trigger does by dividing and
  // the door by its own scale of 1 / Scale.
  constexpr float Scale = Opening.y / GarageDoor::OpenHeight;
  SceneObject& doorway = SceneObject::Create("GarageDoor");
  doorway.SetPosition(front.At(front.Length / 2, 0, -WallThickness / 2));
  doorway.SetLocalScale(Vec3(Scale));
  // The trigger reaches from `behind` inside to 1 past the pavement. The doorway isn't turned, so
  // its +z leads into the workshop and -z to the street, which holds only while the garage opens
  // to the south.
  const float ahead = Forecourt + CityPlan::PavementWidth + 1;
  const BoxShape approach{Vec3(0, 2, (behind - ahead) / 2) / Scale,
                          Vec3(Room.x, 4, behind + ahead) / Scale};
  doorway.Add<Collider>(approach, ColliderKind::Trigger);

  MeshBuilder slats;
  constexpr int Slats = 8;
  constexpr float Slat = Opening.y / Slats;
  for (int i = 0; i < Slats; ++i) {
    const Color paint = i == 0 ? Theme::Accent : i % 2 == 0 ? Rgb(0xB8BCC8) : Rgb(0xA4A8B8);
    slats.Paint(paint).Box({0, Slat * (static_cast<float>(i) + 0.5f), 0}, {Opening.x, Slat, 0.2f});
  }
  // Must stay the first child, as Garage::Doorway promises.
  SceneObject& door = doorway.AddChild("Door");
  door.SetLocalScale(Vec3(1 / Scale));
  door.Add<Model>(slats.Build(), Materials::Matt(), ModelSettings{.DrawDistance = 190});
  door.Add<Collider>(BoxShape{{0, Opening.y / 2, 0}, {Opening, 0.3f}});
  door.Add<SolidWhenShut>().Width = Opening.x;
  return doorway;
}

}  // namespace

Garage AddGarage(Site& site, const Rect& lot) {
  const Face street = Face::Of(lot, Side::South);
  const float middle = street.Length / 2;
  const Vec2 along = middle + Vec2(-Room.x, Room.x) / 2.0f;
  // Distances are negative behind the street's edge: the garage starts 13 in and ends 33 in. A lot
  // 60 wide puts it from 20 to 40 along.
  const Rect area = street.Ground(along, {-Forecourt - Room.y, -Forecourt});
  AddYard(site, street.Ground({0, street.Length}, {-Forecourt, 0}));
  AddWalls(site, area);
  AddWorkshop(site, area.Grown(-WallThickness));

  for (const Vec2& beside : {Vec2(0, along.x), Vec2(along.y, street.Length)}) {
    Building shed = HouseOf(site, District::Works);
    shed.Footprint = street.Ground(beside, {-Forecourt - Room.y, -Forecourt});
    shed.Fronts = {Side::South, beside.x == 0 ? Side::West : Side::East};
    shed.Floors = 1;
    AddBuilding(site, shed);
    Props::AddGoods(site,
                    street.At(beside.x == 0 ? 3 : street.Length - 3, Ground, 1.5f - Forecourt));
  }
  const Face north = Face::Of(lot, Side::North);
  // What is left behind the 33 taken by the yard and the garage, so the lot must be deeper than
  // that.
  AddRow(site, District::OldTown, north, lot.Size().y - Forecourt - Room.y);

  SceneObject& doorway = AddDoorway(Face::Of(area, Side::South), Room.y - 1);
  SceneObject& bay = site.Root().AddChild("Garage");
  bay.SetPosition(AtHeight(area.Centre() + Vec2(0, 1), Ground));
  // The box is 11 deep and centred 2.5 behind the garage's middle, so it runs from 7 to 18 in from
  // the front and stays clear of the door.
  bay.Add<Collider>(BoxShape{{0, 1.5f, 1.5f}, {Room.x - 2, 3, 11}}, ColliderKind::Trigger);
  for (SceneObject* trigger : {&doorway, &bay}) trigger->SetLayer(UnseenLayer);
  return {doorway, bay};
}

}  // namespace Kerbside
