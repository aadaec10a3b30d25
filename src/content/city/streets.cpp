/*
 * Lays the ground of the whole city from the plan: road surfaces first, then each block's pavement
 * and kerbs, then the markings and the pavement around the outside. Most helpers work on a Face
 * along a kerb, measuring along it and outwards from it, where outwards is towards the road and
 * negative values lie on the pavement. Roads are at height 0 and pavements at KerbHeight, for both
 * the drawn and the solid ground. Parked cars and small things come from the site's dice, so the
 * order of these steps decides where they appear.
 */
#include "content/city/streets.h"

#include "content/city/props.h"
#include "content/city/surfaces.h"

namespace Kerbside {
namespace {

using namespace CityPlan;

constexpr Color Tarmac = Rgb(0x666474);
constexpr Color Marking = Rgb(0xE8E4D8);
// Just enough above the tarmac that the two surfaces don't flicker.
constexpr float MarkingHeight = 0.015f;
// Lamps light the corners of the ground's cells, so these must be small beside a pool of light.
constexpr float GroundCell = RoadWidth / 3;
constexpr float KerbStone = 0.3f;
constexpr float BayLength = 6.4f;
// From a corner, where nothing stands that a car would clip.
constexpr float ClearOfCorner = 11;

void AddMarkings(Site& site, const Rect& stretch) {
  const bool runsEast = stretch.Size().x > stretch.Size().y;
  // A long side of the stretch, moved in by half the road's width, becomes the centre line, so
  // `across` counts from the middle of the road.
  const Face middle =
      Face::Of(stretch, runsEast ? Side::South : Side::East).Shifted(-RoadWidth / 2);
  const auto mark = [&](MeshBuilder& mesh, Vec2 along, Vec2 across) {
    mesh.Floor(middle.Ground(along, across), MarkingHeight, 12);
  };

  MeshBuilder line;
  // The 14 keeps 7 free at each end for the crossings. A stretch of 70 gets 8 dashes, centred from
  // 10.5 to 59.5.
  const int dashes = static_cast<int>((middle.Length - 14) / 7);
  for (int dash = 0; dash < dashes; ++dash) {
    const float centre =
        middle.Length / 2 + 7 * (static_cast<float>(dash) - static_cast<float>(dashes - 1) / 2);
    mark(line.Paint(Marking), centre + Vec2(-1.6f, 1.6f), {-0.1f, 0.1f});
  }
  for (const float end : {2.4f, middle.Length - 2.4f}) {
    // Nine stripes, from -5.2 to 5.2. The limit is a little higher so that rounding in the sum
    // can't drop the last.
    for (float across = -5.2f; across < 5.3f; across += 1.3f) {
      mark(line, end + Vec2(-1.5f, 1.5f), across + Vec2(-0.33f, 0.33f));
    }
  }
  site.Draw(line, Range::Middle);
}

void AddKerb(Site& site, const Face& kerb) {
  MeshBuilder stones;
  stones.Paint(Rgb(0xCAC4C4));
  // Rounding down makes pieces of 8 or slightly more: a kerb of 100 gets 12 of 8.33. Below 8 there
  // are none, and the division by `count` is never reached.
  const int count = static_cast<int>(kerb.Length / 8);
  for (int i = 0; i < count; ++i) {
    const Vec2 along = Vec2(i, i + 1) * kerb.Length / static_cast<float>(count);
    // The stone starts below the road and ends 0.01 above the pavement, so no crack shows at its
    // foot and its top doesn't flicker against the slabs.
    kerb.Panel(stones, {{along.x, -0.05f}, {along.y, KerbHeight + 0.01f}});
    stones.Floor(kerb.Ground(along, {-KerbStone, 0}), KerbHeight + 0.01f, 100);
  }
  site.Draw(stones, Range::Middle);
}

void AddParkingBays(Site& site, const Face& kerb) {
  // Rounds down to an odd number, so that one bay sits at the middle of the kerb. For a length of
  // 80, 58 / 6.4 - 1 is 8.06, which gives 9 bays, and the first starts at 11.2, just clear of the
  // corner.
  const int bays = static_cast<int>((kerb.Length - 2 * ClearOfCorner) / BayLength - 1) / 2 * 2 + 1;
  const float first = (kerb.Length - static_cast<float>(bays) * BayLength) / 2;
  MeshBuilder lines;
  lines.Paint(Marking * 0.75f);
  for (int bay = 0; bay <= bays; ++bay) {
    const float start = first + static_cast<float>(bay) * BayLength;
    lines.Floor(kerb.Ground(start + Vec2(-0.05f, 0.05f), {0, ParkingWidth}), MarkingHeight, 100);
    // There is one more dividing line than there are bays, so the last round stops here.
    if (bay == bays) break;
    lines.Floor(kerb.Ground({start, start + BayLength}, ParkingWidth + Vec2(-0.05f, 0.05f)),
                MarkingHeight, 100);
    const Pose pose = ParkedAt(kerb, start + BayLength / 2);
    // A place that is kept free doesn't roll the dice, so changing which places are free also
    // changes the cars further on.
    if (!IsKeptFree(OnGround(pose.Position)) && site.Chance(0.13f)) Props::AddParkedCar(site, pose);
  }
  site.Draw(lines, Range::Near);
}

// The lamps of a street's two sides alternate, since each side counts from its own left.
void Furnish(Site& site, const Face& kerb, bool hasTrees) {
  // About one lamp every 35: a kerb of 100 gets 3, spaced 33.3, with the first at 9 and its tree
  // at 22.7. Under 17.5 there are none, and `at` is never called.
  const int lamps = static_cast<int>(std::round(kerb.Length / 35));
  const auto at = [&](float share, float out) {
    return kerb.At(share * kerb.Length / static_cast<float>(lamps), KerbHeight, out);
  };
  for (int lamp = 0; lamp < lamps; ++lamp) {
    const auto start = static_cast<float>(lamp);
    Props::AddStreetLamp(site, at(start + 0.27f, -0.8f), kerb.Outwards());
    if (site.Chance(0.4f)) Props::AddSmallThing(site, at(start + 0.31f, -0.8f));
    if (hasTrees) Props::AddTree(site, at(start + 0.68f, -1.2f));
  }
}

void AddKerbside(Site& site, const Face& kerb, bool hasTrees) {
  AddKerb(site, kerb);
  AddParkingBays(site, kerb);
  Furnish(site, kerb, hasTrees);
}

// Along the inside of `outer`.
void AddPavement(Site& site, const Rect& outer) {
  for (const Side side : AllSides) {
    const Face edge = Face::Of(outer, side);
    const int pieces = static_cast<int>(std::round(edge.Length / 70));
    // Each strip stops one pavement's width short of its far end, where the next side's strip
    // begins. Each corner is thus covered once, not by two slabs at the same height.
    const float length = (edge.Length - PavementWidth) / static_cast<float>(pieces);
    for (int piece = 0; piece < pieces; ++piece) {
      AddPaving(site, edge.Ground(Vec2(piece, piece + 1) * length, {-PavementWidth, 0}));
    }
  }
}

void AddOuterPavement(Site& site) {
  AddPavement(site, Outline().Grown(PavementWidth));
  for (const std::vector<Rect>& pieces : {Stretches(), Junctions()}) {
    for (const Rect& piece : pieces) {
      for (const Side side : AllSides) {
        // Reversed, because here the road is inside the piece, and the helpers expect outwards to
        // point at the road.
        const Face kerb = Face::Of(piece, side).Reversed();
        // Tests a point 1 beyond the road's edge. If that is still within the outline, the side
        // meets another road or a block and needs no outer kerb.
        if (Outline().Contains(OnGround(kerb.At(1, 0, -1)))) continue;
        // Short sides, such as those of a junction, get only the stones. The south side gets no
        // trees.
        kerb.Length > 2 * RoadWidth ? AddKerbside(site, kerb, side != Side::South)
                                    : AddKerb(site, kerb);
      }
    }
  }
}

bool IsLeafy(District district) {
  // A district is leafy unless named here, so a new one gets trees by default.
  return district != District::Works && district != District::Docks && district != District::Mill &&
         district != District::Foundry && district != District::Garage;
}

}  // namespace

void AddStreets(Site& site) {
  for (const std::vector<Rect>& pieces : {Stretches(), Junctions()}) {
    for (const Rect& piece : pieces) {
      site.Draw(MeshBuilder().Paint(Tarmac).Floor(piece, 0, GroundCell), Range::Far,
                Surfaces::Asphalt());
      site.Pave(piece, 0);
      site.Chart(piece, MapColors::Road);
    }
  }
  for (const Block& block : Blocks()) {
    AddPavement(site, block.Kerb);
    // The lot is only made solid here. Nothing is drawn on it.
    site.Pave(block.Lot(), KerbHeight);
    for (const Side side : AllSides)
      AddKerbside(site, Face::Of(block.Kerb, side), IsLeafy(block.Kind));
  }

  for (const Rect& stretch : Stretches()) AddMarkings(site, stretch);
  AddOuterPavement(site);
}

void AddPaving(Site& site, const Rect& area, Color color) {
  // Drawn and solid ground use the same area and height, so that nothing sinks in or floats.
  site.Draw(MeshBuilder().Paint(color).Floor(area, KerbHeight, PavementWidth), Range::Far,
            Surfaces::Paving());
  site.Pave(area, KerbHeight);
}

void AddYard(Site& site, const Rect& area) {
  site.Draw(MeshBuilder().Paint(Tarmac * 1.15f).Floor(area, KerbHeight, 5.5f), Range::Far,
            Surfaces::Asphalt());
  site.Pave(area, KerbHeight);
}

}  // namespace Kerbside
