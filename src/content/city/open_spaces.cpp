/*
 * Lays out a park and a car park, each over a whole lot. The park is worked out for one quarter
 * and mirrored about the middle; the car park has two double rows of bays and a filling station
 * near its south edge. Trees and parked cars are scattered by chance, while paths, lines, lanterns
 * and lamps keep to fixed measures.
 */
#include "content/city/building.h"
#include "content/city/landmarks.h"
#include "content/city/props.h"
#include "content/city/streets.h"

namespace Kerbside::Landmarks {
namespace {

constexpr float Ground = CityPlan::KerbHeight;

void AddFountain(Site& site, Vec2 place) {
  constexpr Color Stone = Rgb(0xD8D0C8);
  constexpr Color Spray = Rgb(0x78C8E8);
  const auto at = [&](float height) { return AtHeight(place, height); };
  MeshBuilder fountain;
  fountain.Paint(Stone)
      .Cylinder(at(0), at(0.8f), 4.6f, 4.6f, 12, Shading::Flat)
      .Cylinder(at(0.8f), at(2.4f), 0.7f, 0.45f, 6)
      .Cylinder(at(2.4f), at(2.9f), 0.6f, 2, 10, Shading::Flat);
  // The water lies 0.02 over the stone and 0.5 inside its rim, so that both can be seen.
  fountain.Paint(Spray)
      .Glow(Spray * 0.4f)
      .Cylinder(at(0.8f), at(0.82f), 4.1f, 4.1f, 12)
      .Cylinder(at(2.9f), at(5.6f), 0.12f, 0.3f, 5)
      .Ball(at(5.6f), {0.75f, 0.4f, 0.75f}, 6);
  site.Draw(fountain, Range::Middle);
  site.Light(at(4), Spray * 0.7f, 12);
  site.Column(place, 4.6f, 3, ClutterLayer);
  site.Chart(Around(place, Vec2(7)), MapColors::Water);
}

void AddLawn(Site& site, const Rect& lawn) {
  site.Draw(MeshBuilder().Paint(Rgb(0x68A058)).Floor(lawn, Ground, 6), Range::Far);
  site.Chart(lawn, MapColors::Green);
  // Trees keep 4 from the lawn's edges. A lawn of 52 by 41 has 44 by 33 left, which makes 4 by 3
  // cells of 11 and so at most 12 trees.
  const Rect planted = lawn.Grown(-4);
  const Vec2 cells = glm::max(glm::round(planted.Size() / 11.0f), 1.0f);
  for (float x = 0; x < cells.x; ++x) {
    for (float z = 0; z < cells.y; ++z) {
      if (site.Chance(0.25f)) continue;
      // Somewhere in the inner 80% of the cell, so two neighbours can't stand closer than a fifth
      // of a cell.
      const Vec2 share =
          Vec2{x + site.Dice.Between(0.1f, 0.9f), z + site.Dice.Between(0.1f, 0.9f)} / cells;
      Props::AddTree(site, AtHeight(planted.Min + planted.Size() * share, Ground),
                     site.Dice.Between(1.2f, 1.7f));
    }
  }
}

void AddFillingStation(Site& site, const Rect& area) {
  constexpr Color Livery = Rgb(0x30C0A0);
  constexpr float Clearance = 5;
  MeshBuilder station;
  AddBlock(station.Paint(Livery).Glow(Livery * 0.35f), area, Clearance, Clearance + 1.3f);
  station.Paint(Colors::Black)
      .Glow(Rgb(0xE0F0E8))
      .Box(AtHeight(area.Centre(), Clearance), AtHeight(area.Size() - 0.2f, 0.05f));
  for (const float side : {-1.0f, 1.0f}) {
    const Vec2 island = area.Centre() + Vec2(side * area.Size().x / 4, 0);
    AddBlock(station.Paint(Rgb(0xE8E8EC)), Around(island, Vec2(0.45f)), 0, Clearance);
    AddBlock(station, Around(island + Vec2(0, 1), {0.6f, 1}), 0, 1.2f);
    AddBlock(station.Paint(Livery).Glow(Livery * 0.5f), Around(island + Vec2(0, 1), {0.6f, 1}),
             1.2f, 1.8f);
    site.Obstruct(Around(island + Vec2(0, 0.6f), {0.6f, 1.8f}));
    site.Light(AtHeight(island, Clearance - 0.3f), Rgb(0xD0F0E8), 12);
  }
  site.Draw(station, Range::Far);
  for (const Side side : AllSides) {
    const Face edge = Face::Of(area, side);
    AddNeonSign(site, edge, "FUEL", Around({edge.Length / 2, Clearance + 0.65f}, {5, 0.9f}),
                Colors::White, Range::Middle);
  }
  site.Chart(area, MapColors::Landmark);
}

}  // namespace

// Four lawns around two paths that cross at a fountain. All of it can be driven over.
void AddPark(Site& site, const Rect& lot) {
  constexpr Color Gravel = Rgb(0xD0B898);
  constexpr Vec2 HalfPaths{9, 4.5f};
  const Vec2 middle = lot.Centre();
  AddPaving(site, {{middle.x - HalfPaths.x, lot.Min.y}, {middle.x + HalfPaths.x, lot.Max.y}},
            Gravel);
  AddFountain(site, middle);
  for (const float east : {-1.0f, 1.0f}) {
    // Takes offsets for the east side and mirrors them for the west. Mirroring swaps the corners:
    // 9 and 50 become -9 and -50, so min and max put them back in order for the Rect. The same
    // goes for the lawns south of the path.
    const auto span = [&](Vec2 from, Vec2 to) {
      const Vec2 a = middle + from * Vec2(east, 1);
      const Vec2 b = middle + to * Vec2(east, 1);
      return Rect{glm::min(a, b), glm::max(a, b)};
    };
    const Vec2 half = lot.Size() / 2.0f;
    // The crossing path comes in two halves that stop at the wide one, so that no paving lies in
    // the same plane twice.
    AddPaving(site, span({HalfPaths.x, -HalfPaths.y}, {half.x, HalfPaths.y}), Gravel);
    for (const float north : {-1.0f, 1.0f}) {
      AddLawn(site, span(HalfPaths * Vec2(1, north), half * Vec2(1, north)));
      // Starts at 12 on the south side and 24 on the north, both in steps of 24, so the lanterns
      // alternate across the path.
      for (float along = 12 + 6 * (north + 1); along < half.x; along += 24) {
        const Vec3 edge =
            AtHeight(middle + Vec2(east * along, north * (HalfPaths.y - 0.5f)), Ground);
        Props::AddLantern(site, edge);
        Props::AddBench(site, edge + Axis::Right * 2.0f, Facing({0, 0, -north}));
      }
    }
  }
}

void AddCarPark(Site& site, const Rect& lot) {
  constexpr Vec2 Bay{3, 5.6f};
  AddYard(site, lot);
  AddFillingStation(site, Around({lot.Centre().x, lot.Min.y + 9}, {22, 11}));
  MeshBuilder lines;
  lines.Paint(Rgb(0xE8E4D8));
  for (const float z : {lot.Centre().y + 1, lot.Max.y - 9}) {
    const float first = lot.Centre().x - 7 * Bay.x;
    lines.Floor(Around({lot.Centre().x, z}, {14 * Bay.x, 0.12f}), Ground + 0.015f, 8);
    // 15 lines for 14 bays, so the last pass draws a line and no car. The lines run 5.6 to either
    // side of z, which makes two bays end to end; at most one of each pair gets a car.
    for (int bay = 0; bay <= 14; ++bay) {
      const float x = first + static_cast<float>(bay) * Bay.x;
      lines.Floor(Around({x, z}, {0.12f, 2 * Bay.y}), Ground + 0.015f, 8);
      if (bay == 14 || !site.Chance(0.3f)) continue;
      const float side = site.Chance(0.5f) ? 1 : -1;
      Props::AddParkedCar(site,
                          {{x + Bay.x / 2, Ground, z + side * Bay.y / 2}, Facing({0, 0, -side})});
    }
    for (const float side : {-1.0f, 1.0f}) {
      // 12 from the middle falls on a line between bays, so the lamp stands clear of the cars.
      Props::AddStreetLamp(site, {lot.Centre().x + side * 4 * Bay.x, Ground, z},
                           Facing({side, 0, 0}));
    }
  }
  site.Draw(lines, Range::Middle);
}

}  // namespace Kerbside::Landmarks
