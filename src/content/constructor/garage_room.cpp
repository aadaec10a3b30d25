/*
 * Builds the garage out of boxes, panels and cylinders at fixed places, and lights it.
 * AddGarageRoom runs one helper for each area; each helper fills mesh builders and hands them to
 * the Site, which also takes the lights and the solid walls. Things along a wall are placed
 * through a Face, in metres along it, up it and out from it, while things on the floor use the
 * room's own axes. The constants for the room, its footprint and the door tie the helpers
 * together, and some heights are drawn from the site's dice, so the order of the draws shapes the
 * result.
 */
#include "content/constructor/garage_room.h"

#include <cmath>

#include "content/art/materials.h"
#include "content/city/building.h"
#include "engine/ui/theme.h"

namespace Kerbside {
namespace {

// Metres. The room is wide enough for the orbit camera, 4 m from the car, to stay inside it, and
// high enough for it to look down on the car from above.
constexpr Rect Room{{-8, -7}, {8, 7}};
// Footprint is Room grown by this much on every side, with its numbers written out, so the three
// have to change together.
constexpr float WallThickness = 0.3f;
constexpr Rect Footprint{{-8.3f, -7.3f}, {8.3f, 7.3f}};  // the room and its walls
// The ceiling must stay above the door's 4 m with room for the rolled-up door, whose top is at
// 4.68. The eaves are higher still, which leaves space outside for the sign.
constexpr float Ceiling = 4.8f;
constexpr float Eaves = 6;
constexpr Vec2 Door{6.4f, 4};  // wide and high
constexpr float Dado = 1.2f;   // where the dark lower band of the walls ends
constexpr float PlateRadius = 3;

constexpr Color Concrete = Rgb(0x5E626C);
constexpr Color LowerWall = Rgb(0x384656);
constexpr Color UpperWall = Rgb(0x9AA2AA);
constexpr Color Cladding = Rgb(0x4C6C8C);
constexpr Color Steel = Rgb(0x2A2C36);
constexpr Color Metal = Rgb(0x6C717C);
constexpr Color Hazard = Rgb(0xF2C230);
constexpr Color Tyre = Rgb(0x26262E);
constexpr Color Rim = Rgb(0x9A9EA8);
constexpr Color Wood = Rgb(0xB08858);
constexpr Color ToolRed = Rgb(0xC83830);
// Tube is the glow of the lamp's own surface, TubeLight the warmer colour of the light it casts.
constexpr Color Tube = Rgb(0xF4F6FF);
constexpr Color TubeLight = Rgb(0xFFF0D8);

// A level quad, seen from above whichever way its corners run.
void Level(MeshBuilder& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
  // The cross product of the diagonals points up when the corners already run the right way for a
  // quad seen from above. Otherwise b and d change places, which reverses the winding. Corners
  // (0,0), (0,1), (1,1), (1,0) in X and Z give a Y of 2 and are kept as they are.
  if (glm::cross(c - a, d - b).y >= 0) {
    mesh.Quad(a, b, c, d);
  } else {
    mesh.Quad(a, d, c, b);
  }
}

// A band of a wall between two heights, less the door's opening where the wall has one.
void WallBand(MeshBuilder& mesh, const Face& face, Vec2 heights, bool hasDoor, float out = 0) {
  // heights holds the bottom and the top of the band. A band that starts at or above the door's
  // top never meets the opening, so one panel does.
  if (!hasDoor || heights.x >= Door.y) {
    face.Panel(mesh, {{0, heights.x}, {face.Length, heights.y}}, out);
    return;
  }
  // The opening is centred on the face, so it lines up inside and out though the faces differ in
  // length: the jamb is 4.8 m on the 16 m inner wall and 5.1 m on the 16.6 m outer one.
  const float jamb = (face.Length - Door.x) / 2;
  face.Panel(mesh, {{0, heights.x}, {jamb, heights.y}}, out);
  face.Panel(mesh, {{jamb + Door.x, heights.x}, {face.Length, heights.y}}, out);
  // A band that passes the door's top needs a lintel too. The upper wall, from 1.32 to 4.8, gets
  // two full-height sides and a piece from 4 to 4.8 between them.
  if (heights.y > Door.y) face.Panel(mesh, {{jamb, Door.y}, {jamb + Door.x, heights.y}}, out);
}

void AddShell(Site& site) {
  MeshBuilder inside;
  for (const Side side : AllSides) {
    // Reversed, so that the wall is seen from within the room; the outer walls below use their
    // faces as they come.
    const Face wall = Face::Of(Room, side).Reversed();
    const bool hasDoor = side == Side::North;
    WallBand(inside.Paint(LowerWall), wall, {0, Dado}, hasDoor);
    WallBand(inside.Paint(Theme::Accent), wall, {Dado, Dado + 0.12f}, hasDoor);
    WallBand(inside.Paint(UpperWall), wall, {Dado + 0.12f, Ceiling}, hasDoor);
  }
  // Boxes are placed by their centres, so this slab, 0.1 thick and raised by 0.05, has its
  // underside exactly at the ceiling.
  inside.Paint(Rgb(0x454955))
      .Box(AtHeight(Room.Centre(), Ceiling + 0.05f), AtHeight(Room.Size(), 0.1f));
  for (const float z : {-4.5f, -1.5f, 1.5f, 4.5f}) {
    // Half of the beam's 0.3 depth below the ceiling, so its top is flush with it and its
    // underside is at 4.5, just clear of the lamp fittings.
    inside.Paint(Steel).Box({0, Ceiling - 0.15f, z}, {Room.Size().x, 0.3f, 0.22f});
  }
  site.Draw(inside, Range::Middle);

  MeshBuilder outside;
  for (const Side side : AllSides) {
    const Face wall = Face::Of(Footprint, side);
    WallBand(outside.Paint(Cladding), wall, {0, Eaves}, side == Side::North);
    wall.Ledge(outside.Paint(Rgb(0xD8D0CC)), {{0, Eaves - 0.45f}, {wall.Length, Eaves}}, 0.25f);
    wall.Ledge(outside.Paint(Rgb(0x2E3444)), {{0, 0}, {wall.Length, 0.5f}}, 0.08f);
  }
  // The same call that paves a floor makes the flat roof, at the height of the eaves.
  outside.Paint(Rgb(0x30323E)).Floor(Footprint, Eaves, 4);
  site.Draw(outside, Range::Far);

  // The opening, its jambs striped as a warning, and the door rolled up inside over it.
  MeshBuilder doorway;
  // The door is centred on X = 0, from -3.2 to 3.2, which matches the gap that WallBand leaves.
  const float left = -Door.x / 2;
  const float right = Door.x / 2;
  // The 4 m jambs take ten bands of 0.4 m. The min below cuts the last one short if the door's
  // height stops being a multiple of that.
  for (int band = 0; band * 0.4f < Door.y; ++band) {
    doorway.Paint(band % 2 == 0 ? Hazard : Steel);
    const Vec2 heights(band * 0.4f, std::min(Door.y, (band + 1) * 0.4f));
    // The two jamb faces start from opposite sides of the wall and point opposite ways, so that
    // each looks into the opening.
    Face{{left, Room.Max.y}, {1, 0}, WallThickness}.Panel(
        doorway, {{0, heights.x}, {WallThickness, heights.y}});
    Face{{right, Footprint.Max.y}, {-1, 0}, WallThickness}.Panel(
        doorway, {{0, heights.x}, {WallThickness, heights.y}});
  }
  doorway.Paint(Steel);
  // The underside of the lintel, across the wall's thickness. Its corners run so that it faces
  // down; Level would turn it upwards.
  doorway.Quad({left, Door.y, Room.Max.y}, {right, Door.y, Room.Max.y},
               {right, Door.y, Footprint.Max.y}, {left, Door.y, Footprint.Max.y});
  // The roll has a radius of 0.3 and is centred 0.38 above the opening, so it clears the doorway
  // by 0.08 and just touches the wall behind it.
  doorway.Paint(Rgb(0xA4A8B8))
      .Cylinder({left - 0.3f, Door.y + 0.38f, Room.Max.y - 0.3f},
                {right + 0.3f, Door.y + 0.38f, Room.Max.y - 0.3f}, 0.3f, 0.3f, 10);
  doorway.Paint(Theme::Accent).Box({0, Door.y + 0.03f, Room.Max.y - 0.06f}, {Door.x, 0.1f, 0.06f});
  for (const float x : {left - 0.12f, right + 0.12f}) {
    doorway.Paint(Steel).Box({x, (Door.y + 0.4f) / 2, Room.Max.y - 0.06f},
                             {0.1f, Door.y + 0.4f, 0.1f});
  }
  site.Draw(doorway, Range::Middle);

  // The sign over the door, for the track to see, and the lamps that light the apron.
  const Face front = Face::Of(Footprint, Side::North);
  // In the wall's own coordinates, measured from its corner and not from the room's middle: 4.1 to
  // 12.5 along and 4.45 to 5.4 up, just below the trim at the eaves.
  const Rect board{{front.Length / 2 - 4.2f, Door.y + 0.45f},
                   {front.Length / 2 + 4.2f, Eaves - 0.6f}};
  MeshBuilder backing;
  front.Ledge(backing.Paint(Rgb(0x1C1C28)), board, 0.12f);
  site.Draw(backing, Range::Far);
  // Shifted by the depth of the backing, so that the letters lie on its front and not inside it;
  // the negative growth leaves a margin round them.
  AddNeonSign(site, front.Shifted(0.12f), "GARAGE", board.Grown(-0.2f), Theme::Accent);
  for (const float x : {left - 1.2f, right + 1.2f}) {
    MeshBuilder lamp;
    lamp.Paint(Steel).Box({x, Door.y + 0.2f, Footprint.Max.y + 0.25f}, {0.5f, 0.14f, 0.5f});
    // Black paint under a glow: the surface shows its own light and next to nothing of the light
    // that falls on it.
    lamp.Paint(Colors::Black)
        .Glow(Rgb(0xFFE4B0))
        .Box({x, Door.y + 0.1f, Footprint.Max.y + 0.25f}, {0.36f, 0.05f, 0.36f});
    site.Draw(lamp, Range::Middle);
    // The light is put below and in front of its fitting, clear of the lamp's box and of the wall.
    site.Light({x, Door.y - 0.3f, Footprint.Max.y + 0.8f}, Rgb(0xFFC078) * 1.2f, 12);
  }

  // Solid walls, with the doorway open.
  site.Wall({{Footprint.Min.x, Footprint.Min.y}, {Footprint.Max.x, Room.Min.y}}, Eaves);
  // The side walls run only between the room's inner corners, as the back wall above already
  // covers the full width with its corners. The pieces meet without overlapping.
  site.Wall({{Footprint.Min.x, Room.Min.y}, {Room.Min.x, Room.Max.y}}, Eaves);
  site.Wall({{Room.Max.x, Room.Min.y}, {Footprint.Max.x, Room.Max.y}}, Eaves);
  // The front wall is two pieces, from -8.3 to -3.2 and from 3.2 to 8.3, so that a car can drive
  // out between them. Move the door and these follow, since they use left and right.
  site.Wall({{Footprint.Min.x, Room.Max.y}, {left, Footprint.Max.y}}, Eaves);
  site.Wall({{right, Room.Max.y}, {Footprint.Max.x, Footprint.Max.y}}, Eaves);
}

// Everything painted on the floor lies a few millimetres above what is under it: lines at 0.003,
// the collar at 0.004, oil at 0.006, the plate from 0.012 up. Surfaces at equal heights would
// flicker through each other.
void AddFloor(Site& site) {
  MeshBuilder floor;
  floor.Paint(Concrete).Floor(Room, 0, 1);
  // The bay around the plate, and the way out through the door.
  constexpr Rect Bay{{-4, -3.8f}, {4, 3.8f}};
  constexpr float Line = 0.1f;
  floor.Paint(Hazard);
  // Four edges of the bay, drawn inwards from its outline, then two lines from the bay to the
  // doorway, each 0.3 m inside its jamb.
  for (const Rect& line :
       {Rect{Bay.Min, {Bay.Max.x, Bay.Min.y + Line}}, Rect{{Bay.Min.x, Bay.Max.y - Line}, Bay.Max},
        Rect{Bay.Min, {Bay.Min.x + Line, Bay.Max.y}}, Rect{{Bay.Max.x - Line, Bay.Min.y}, Bay.Max},
        Rect{{-Door.x / 2 + 0.3f, Bay.Max.y}, {-Door.x / 2 + 0.3f + Line, Room.Max.y}},
        Rect{{Door.x / 2 - 0.3f - Line, Bay.Max.y}, {Door.x / 2 - 0.3f, Room.Max.y}}}) {
    floor.Floor(line, 0.003f, 100);
  }

  // The turn plate: a steel disc with a ring and spokes, in a striped collar.
  constexpr int Segments = 36;
  // Each step is 10 degrees, counted from Z towards X. The number of segments must stay even, or
  // two stripes of one colour meet where the ring closes.
  for (int i = 0; i < Segments; ++i) {
    const auto at = [&](int step, float radius) {
      const float angle = glm::two_pi<float>() * static_cast<float>(step) / Segments;
      return Vec3(std::sin(angle) * radius, 0.004f, std::cos(angle) * radius);
    };
    Level(floor.Paint(i % 2 == 0 ? Hazard : Rgb(0x1E1E26)), at(i, PlateRadius),
          at(i, PlateRadius + 0.32f), at(i + 1, PlateRadius + 0.32f), at(i + 1, PlateRadius));
  }
  // The rings come from stacked discs, each smaller and 2 mm higher than the one before. The dark
  // disc of 2.45 under the metal one of 2.36 leaves a ring 9 cm wide.
  floor.Paint(Metal).Cylinder({}, {0, 0.012f, 0}, PlateRadius, PlateRadius, Segments);
  floor.Paint(Rgb(0x5A5E6A)).Cylinder({}, {0, 0.014f, 0}, 2.45f, 2.45f, Segments);
  floor.Paint(Metal).Cylinder({}, {0, 0.016f, 0}, 2.36f, 2.36f, Segments);
  floor.Paint(Rgb(0x3C3F48)).Cylinder({}, {0, 0.018f, 0}, 0.55f, 0.55f, 16);
  MeshBuilder spoke;
  // Reaches from 0.7 to 2.3 m from the middle, between the hub and the ring. It is built once
  // along Z and then added twelve times, turned by 30 degrees each time.
  spoke.Paint(Rgb(0x5E626E)).Box({0, 0.017f, 1.5f}, {0.03f, 0.002f, 1.6f});
  for (int turn = 0; turn < 12; ++turn) floor.Add(spoke, {}, FromEuler({0, turn * 30.0f, 0}));
  site.Draw(floor, Range::Middle);

  // Oil where cars have stood before, and a drain.
  MeshBuilder stains;
  // Kept out of the floor's mesh because the stains are see-through and are drawn with a material
  // of their own.
  stains.Paint(Rgb(0x000000, 0.3f));
  for (const Vec3& stain :
       {Vec3(-5.6f, 0.006f, 2.4f), Vec3(5.2f, 0.006f, -5.1f), Vec3(-2.2f, 0.006f, -5.6f)}) {
    stains.SoftPatch(stain, {0.9f, 0.6f}, 0.5f);
  }
  site.Draw(stains, Range::Middle, Materials::Shade());
  MeshBuilder drain;
  drain.Paint(Rgb(0x30323C)).Floor(Around({0, 5.4f}, {2.4f, 0.3f}), 0.004f, 100);
  // Fifteen slots, from -1.05 to 1.05. The limit lies between the last slot and the next step at
  // 1.2, so rounding in the sum can't add or lose one.
  for (float slot = -1.05f; slot < 1.1f; slot += 0.15f) {
    drain.Paint(Rgb(0x16171E)).Floor(Around({slot, 5.4f}, {0.06f, 0.22f}), 0.005f, 100);
  }
  site.Draw(drain, Range::Middle);
}

// Tubes in two rows under the ceiling, each with the light that it bakes into the room.
void AddLamps(Site& site) {
  MeshBuilder fittings;
  for (const float x : {-3.4f, 3.4f}) {
    for (const float z : {-4.2f, 0.0f, 4.2f}) {
      // The tubes hang half a metre down, at 4.3, which takes their fittings under the roof beams;
      // the thin rods at both ends fill the gap up to the ceiling.
      const float hang = Ceiling - 0.5f;
      fittings.Paint(Steel).Box({x, hang + 0.06f, z}, {0.42f, 0.1f, 2.6f});
      for (const float end : {-1.1f, 1.1f}) {
        fittings.Paint(Steel).Box({x, (hang + Ceiling) / 2, z + end},
                                  {0.02f, Ceiling - hang, 0.02f});
      }
      fittings.Paint(Colors::Black).Glow(Tube).Box({x, hang, z}, {0.26f, 0.05f, 2.4f});
      // Set 0.4 m below the tube, so that the lamp's own housing is not between the light and the
      // room. Six such lights add up, hence the low strength of each.
      site.Light({x, hang - 0.4f, z}, TubeLight * 0.38f, 9);
    }
  }
  site.Draw(fittings, Range::Middle);
}

// The back wall: a bench with a vice and a board of tools, and a tool chest beside it.
void AddWorkbench(Site& site) {
  const Face wall = Face::Of(Room, Side::South).Reversed();
  MeshBuilder bench;
  constexpr Vec2 Top{9, 14.2f};  // along the wall
  // The layers step outwards so that none share a plane: the body is 0.72 deep, the drawer fronts
  // lie at 0.725 and their handles at 0.73, and the top overhangs them at 0.8.
  wall.Ledge(bench.Paint(Wood), {{Top.x, 0.88f}, {Top.y, 0.95f}}, 0.8f);
  wall.Ledge(bench.Paint(Rgb(0x44485C)), {{Top.x + 0.1f, 0}, {Top.y - 0.1f, 0.88f}}, 0.72f);
  // Gives four drawers, at 9.25, 10.3, 11.35 and 12.4; a fifth at 13.45 would run past the end of
  // the bench.
  for (float drawer = Top.x + 0.25f; drawer + 1 < Top.y; drawer += 1.05f) {
    wall.Panel(bench.Paint(Rgb(0x5A6076)), {{drawer, 0.5f}, {drawer + 0.9f, 0.8f}}, 0.725f);
    wall.Panel(bench.Paint(Rgb(0xC8CCD8)), {{drawer + 0.3f, 0.62f}, {drawer + 0.6f, 0.68f}}, 0.73f);
  }
  wall.Panel(bench.Paint(Rgb(0x8C7458)), {{Top.x, 1.15f}, {Top.y, 2.6f}}, 0.02f);
  for (float tool = Top.x + 0.35f; tool < Top.y - 0.2f; tool += 0.42f) {
    // One draw for each tool, taken from the site's dice. A change in the number of tools
    // therefore also changes the cans that AddShelves draws later.
    const float hangs = site.Dice.Between(1.55f, 2.05f);
    wall.Stroke(bench.Paint(Rgb(0x2C2E3A)), {tool, 2.4f}, {tool, hangs}, 0.06f, 0.05f);
    wall.Stroke(bench.Paint(Rgb(0xB0B4C0)), {tool - 0.06f, hangs}, {tool + 0.06f, hangs}, 0.06f,
                0.06f);
  }
  // The vice, a toolbox and a can on the top.
  wall.Ledge(bench.Paint(Rgb(0x3E6EB8)), {{Top.x + 0.4f, 0.95f}, {Top.x + 0.8f, 1.15f}}, 0.3f);
  wall.Ledge(bench.Paint(ToolRed), {{Top.x + 2, 0.95f}, {Top.x + 2.7f, 1.2f}}, 0.35f);
  bench.Paint(Rgb(0xE0A030))
      .Cylinder(wall.At(Top.x + 3.6f, 0.95f, 0.3f), wall.At(Top.x + 3.6f, 1.25f, 0.3f), 0.09f,
                0.09f, 8);
  // The rolling chest, red with steel handles.
  constexpr Vec2 Chest{6.6f, 7.9f};
  // The chest starts 0.12 above the floor to leave room for the four castors added below.
  wall.Ledge(bench.Paint(ToolRed), {{Chest.x, 0.12f}, {Chest.y, 1.15f}}, 0.55f);
  for (float drawer = 0.22f; drawer < 1.1f; drawer += 0.18f) {
    wall.Panel(bench.Paint(Rgb(0xDADDE6)),
               {{Chest.x + 0.15f, drawer + 0.11f}, {Chest.y - 0.15f, drawer + 0.13f}}, 0.555f);
  }
  for (const float along : {Chest.x + 0.1f, Chest.y - 0.1f}) {
    bench.Paint(Steel).Cylinder(wall.At(along, 0, 0.1f), wall.At(along, 0.12f, 0.1f), 0.05f, 0.05f,
                                6);
    bench.Paint(Steel).Cylinder(wall.At(along, 0, 0.45f), wall.At(along, 0.12f, 0.45f), 0.05f,
                                0.05f, 6);
  }
  // Shaded after all the pieces are in, so that one gradient runs over the bench, the chest and
  // what stands on them.
  site.Draw(bench.ShadeBelow(0, 0.6f, 0.3f), Range::Middle);
  site.Light(wall.At((Top.x + Top.y) / 2, 2.4f, 1.2f), Rgb(0xFFC078) * 0.5f, 5);
}

// from and to are the ends of the axle, so the same code serves tyres standing on a shelf and
// lying in a stack. The rim sticks out by 5% of the width at each end, 1.1 cm on a 22 cm tyre;
// level with the sides it would flicker against them.
void AddTyre(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius) {
  const Vec3 rim = (to - from) * 0.05f;
  mesh.Paint(Tyre).Cylinder(from, to, radius, radius, 12);
  mesh.Paint(Rim).Cylinder(from - rim, to + rim, radius * 0.6f, radius * 0.6f, 10);
}

// The side wall to the left of the door: shelves of tyres and cans, and tyres stacked on the floor.
void AddShelves(Site& site) {
  const Face wall = Face::Of(Room, Side::West).Reversed();
  MeshBuilder shelves;
  constexpr Vec2 Span{1.5f, 7.7f};
  constexpr float Depth = 0.55f;
  // Uprights at 1.5, 4.6 and 7.7. The added 0.01 keeps the last one if the sum rounds to slightly
  // more than the end.
  for (float upright = Span.x; upright <= Span.y + 0.01f; upright += (Span.y - Span.x) / 2) {
    wall.Ledge(shelves.Paint(Rgb(0x3E6EB8)), {{upright - 0.04f, 0}, {upright + 0.04f, 2.6f}},
               Depth);
  }
  // A level is the top surface of its board, so whatever stands on a shelf starts exactly at that
  // number.
  for (const float level : {0.12f, 0.95f, 1.8f, 2.55f}) {
    wall.Ledge(shelves.Paint(Rgb(0xE09A30)), {{Span.x, level - 0.04f}, {Span.y, level}}, Depth);
  }
  constexpr float TyreRadius = 0.33f;
  constexpr float Width = 0.22f;
  // Tyres fill the two lower shelves. Raised by their radius they rest on the board, and their
  // 0.66 m height fits under the next one: 0.12 + 0.66 is 0.78, and that board's underside is at
  // 0.91.
  for (const float level : {0.12f, 0.95f}) {
    for (float along = Span.x + 0.35f; along + Width < Span.y; along += 0.34f) {
      AddTyre(shelves, wall.At(along, level + TyreRadius, Depth / 2),
              wall.At(along + Width, level + TyreRadius, Depth / 2), TyreRadius);
    }
  }
  constexpr Color Cans[] = {Rgb(0xC83830), Rgb(0x2E8B57), Rgb(0x3E6EB8), Rgb(0xE0A030)};
  for (float along = Span.x + 0.2f; along < Span.y - 0.3f; along += 0.32f) {
    // One height serves both the can on the third shelf and the box above it on the top one. At
    // most 0.4, it keeps the can below the top board.
    const float height = site.Dice.Between(0.2f, 0.4f);
    wall.Ledge(shelves.Paint(site.OneOf(Cans)), {{along, 1.8f}, {along + 0.22f, 1.8f + height}},
               0.3f);
    wall.Ledge(shelves.Paint(Rgb(0xB89A70)), {{along, 2.55f}, {along + 0.28f, 2.55f + height}},
               0.45f);
  }
  for (const float along : {9.2f, 10.1f}) {
    for (int tyre = 0; tyre < 4; ++tyre) {
      // The axle is upright here, so the tyres lie flat. The 2 cm between two of them is filled by
      // their protruding rims.
      const float bottom = static_cast<float>(tyre) * (Width + 0.02f);
      AddTyre(shelves, wall.At(along, bottom, 0.5f), wall.At(along, bottom + Width, 0.5f),
              TyreRadius + 0.02f);
    }
  }
  shelves.Paint(Rgb(0x2E5EA8))
      .Cylinder(wall.At(12.4f, 0, 0.5f), wall.At(12.4f, 0.9f, 0.5f), 0.3f, 0.3f, 10);
  shelves.Paint(Rgb(0xD8D8E0))
      .Cylinder(wall.At(12.4f, 0.9f, 0.5f), wall.At(12.4f, 0.92f, 0.5f), 0.3f, 0.3f, 10);
  site.Draw(shelves.ShadeBelow(0, 0.8f, 0.3f), Range::Middle);
}

// The side wall to the right of the door: lockers, a compressor, a jack, and a sign.
void AddLockers(Site& site) {
  const Face wall = Face::Of(Room, Side::East).Reversed();
  MeshBuilder things;
  // Six lockers, from 1.2 to 4.9 along the wall, with 2 cm between neighbours. They end before the
  // compressor starts at 5.6.
  for (float locker = 1.2f; locker < 4.4f; locker += 0.62f) {
    wall.Ledge(things.Paint(Rgb(0x7A8494)), {{locker, 0}, {locker + 0.6f, 2.1f}}, 0.5f);
    for (float vent = 1.7f; vent < 1.95f; vent += 0.08f) {
      wall.Panel(things.Paint(Rgb(0x3A404C)),
                 {{locker + 0.15f, vent}, {locker + 0.45f, vent + 0.03f}}, 0.505f);
    }
    wall.Panel(things.Paint(Rgb(0xC8CCD8)), {{locker + 0.48f, 1}, {locker + 0.52f, 1.2f}}, 0.505f);
  }
  // The compressor: a red tank on its side with the motor on top.
  things.Paint(ToolRed).Cylinder(wall.At(5.6f, 0.42f, 0.45f), wall.At(6.9f, 0.42f, 0.45f), 0.3f,
                                 0.3f, 12);
  // The tank's axis is at 0.42 and its radius is 0.3, so the motor and the pipe start on its top
  // at 0.72, and the feet reach its underside at 0.12.
  wall.Ledge(things.Paint(Steel), {{5.8f, 0.72f}, {6.4f, 1.02f}}, 0.6f);
  things.Paint(Rgb(0xD8DCE6))
      .Cylinder(wall.At(6.6f, 0.72f, 0.45f), wall.At(6.6f, 0.95f, 0.45f), 0.07f, 0.07f, 8);
  for (const float along : {5.8f, 6.7f}) {
    // A box is sized along the room's axes, not the wall's. This wall runs along Z, so the 0.5 on
    // X lies across the tank.
    things.Paint(Steel).Box(wall.At(along, 0.06f, 0.45f), {0.5f, 0.12f, 0.12f});
  }
  // A trolley jack by the plate, its handle up.
  things.Paint(ToolRed).Box({4.2f, 0.12f, -3.2f}, {0.4f, 0.2f, 1.1f});
  things.Paint(Steel).Cylinder({4.2f, 0.2f, -2.7f}, {4.2f, 1.05f, -2.3f}, 0.025f, 0.025f, 5);
  things.Paint(Steel).Cylinder({4.2f, 0.24f, -3.7f}, {4.2f, 0.3f, -3.7f}, 0.12f, 0.12f, 8);
  site.Draw(things.ShadeBelow(0, 0.8f, 0.3f), Range::Middle);

  MeshBuilder board;
  // The backing is grown from this rectangle and the letters use it as it is, shifted out by the
  // backing's depth of 0.06.
  const Rect sign{{8.6f, 2.5f}, {12.6f, 3.6f}};
  wall.Ledge(board.Paint(Rgb(0x1C1C28)), sign.Grown(0.15f), 0.06f);
  site.Draw(board, Range::Middle);
  AddNeonSign(site, wall.Shifted(0.06f), "PARTS", sign, Rgb(0x68D8FF), Range::Middle);
}

}  // namespace

GarageRoom AddGarageRoom(Site& site) {
  AddShell(site);
  AddFloor(site);
  AddLamps(site);
  // The bench draws from the site's dice before the shelves do; swapping the two calls would
  // change the tools and the cans.
  AddWorkbench(site);
  AddShelves(site);
  AddLockers(site);
  // No rotation means facing along Z, towards the door. Area takes in the walls as well as the
  // room.
  return {.CarStand = {AtHeight(Room.Centre(), 0), Quat()}, .Area = Footprint};
}

}  // namespace Kerbside
