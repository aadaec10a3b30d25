/*
 * Builds the skin of a car as quads from the measures of a CarDesign, sorted by piece and by
 * material. The sides are cross-sections at a list of stations along Z, joined in pairs; the ends,
 * bonnet and boot take their edges from the same measures and so meet the sides. Coachbuilder
 * fills the CarBody it refers to, and lives just as long as that one's constructor runs. Quads go
 * clockwise as seen from the side that shows.
 */
#include "content/cars/car_body.h"

#include <algorithm>
#include <array>

namespace Kerbside {
namespace {

using Corners = std::array<Vec3, 4>;

constexpr Color Window = Rgb(0x141C30, 0.62f);
// Across the top, as shares of its half width. The second and fourth lanes carry the stripes.
constexpr float Lanes[] = {-1, -0.4f, -0.07f, 0.07f, 0.4f, 1};
// Used without stripes. Its middle lane is odd like a stripe, and falls back to the paint.
constexpr float PlainLanes[] = {-1, -0.4f, 0.4f, 1};

// A line across the bonnet, the roof or the boot.
struct Rib {
  // The crown vanishes at the edges, so a domed panel still meets its neighbours: a crown of 0.05
  // adds 0.05 in the middle, 0.042 at a share of 0.4 and nothing at 1.
  Vec3 At(float share) const {
    return {share * HalfWidth, Height + Crown * (1 - share * share), Z};
  }

  float Z, HalfWidth, Height, Crown;
};

// A shape is described for the right side, and this turns it into the left side's.
Corners OnSide(Corners corners, float side) {
  for (Vec3& corner : corners) corner.x *= side;
  // Mirroring also turns the winding round, and the quad would face inwards without this.
  if (side < 0) std::ranges::reverse(corners);
  return corners;
}

void AddQuad(MeshBuilder& mesh, const Corners& c) { mesh.Quad(c[0], c[1], c[2], c[3]); }
void AddBackOf(MeshBuilder& mesh, const Corners& c) { mesh.Quad(c[3], c[2], c[1], c[0]); }

class Coachbuilder {
 public:
  Coachbuilder(const CarDesign& design, CarBody::Detail detail, CarBody& body)
      : _car(design), _isFull(detail == CarBody::Detail::Full), _body(body) {}

  void Build() {
    const std::vector<float> stations = Stations();
    for (size_t i = 0; i + 1 < stations.size(); ++i) {
      for (const float side : {-1.0f, 1.0f}) AddFlank(stations[i], stations[i + 1], side);
    }
    AddEnd(-_car.Nose());
    AddEnd(_car.Nose());
    AddBonnet();
    AddBoot();
    AddCabin();
    // What is seen through the wheel arches.
    const float inner = _car.Width - 2 * CarDesign::TyreWidth - 0.06f;
    _body.Shell.Trim.Paint(Rgb(0x15151C))
        .Box({0, CarDesign::Floor + 0.02f, 0}, {inner, 0.1f, _car.Length - 0.3f});
    for (const bool isFront : {false, true}) {
      // The walls are as high and as long as the arch they stand behind.
      const float top = _car.WheelRadius + _car.ArchRadius();
      for (const float side : {-1.0f, 1.0f}) {
        const Vec2 z = _car.Axle(isFront) + Vec2(-1, 1) * _car.ArchRadius();
        AddQuad(_body.Shell.Trim, OnSide({{{inner / 2, CarDesign::Floor, z.x},
                                           {inner / 2, top, z.x},
                                           {inner / 2, top, z.y},
                                           {inner / 2, CarDesign::Floor, z.y}}},
                                         side));
      }
    }
    for (CarPanels* piece : {&_body.Shell, &_body.Door}) piece->Paint.ShadeBelow(0.1f, 0.7f, 0.5f);
  }

 private:
  // The places along Z where the sides bend.
  std::vector<float> Stations() const {
    // Places that fall together are kept, and give strips of no length.
    std::vector<float> stations{-_car.Nose(), 0.2f - _car.Nose(), _car.DoorBack(), _car.DoorFront(),
                                _car.Cowl,    _car.Nose() - 0.2f, _car.Nose()};
    const int steps = _isFull ? 6 : 3;
    for (const bool isFront : {false, true}) {
      for (int step = 0; step <= steps; ++step) {
        // Equal angles put the places closer together where the arch is steep. Six steps lie 1,
        // 0.87, 0.5 and 0 radii from the axle, three steps 1 and 0.5.
        const float angle = glm::pi<float>() * static_cast<float>(step) / static_cast<float>(steps);
        stations.push_back(_car.Axle(isFront) + _car.ArchRadius() * std::cos(angle));
      }
    }
    std::ranges::sort(stations);
    return stations;
  }

  // The right side at `z`, from the sill up to the shoulder, cut away over a wheel.
  Corners Flank(float z) const {
    const float half = _car.HalfWidthAt(z);
    const float top = _car.TopAt(z);
    // The distance to the nearer axle in arch radii. Using |z| relies on the axles being equally
    // far from the origin.
    const float fromAxle = std::abs(std::abs(z) - _car.Axle(true)) / _car.ArchRadius();
    const float arch =
        _car.WheelRadius + _car.ArchRadius() * std::sqrt(std::max(1 - fromAxle * fromAxle, 0.f));
    // Goes from 0 to 1 over the last 45 cm at either end, where it lifts the sill by up to 8 cm.
    const float overhang = std::max(1 - (_car.Nose() - std::abs(z)) / 0.45f, 0.0f);
    // The limit is just under 1, so that a station at the very end of an arch counts as sill
    // whatever its cosine was rounded to. The sill stays 3 cm below the top.
    const float sill =
        std::min(fromAxle < 0.99f ? arch : CarDesign::Floor + 0.08f * overhang, top - 0.03f);
    // Over a wheel the sill can lie above the next corners. They are raised to it, which flattens
    // the strips there instead of folding them over.
    const auto at = [&](float share, float height) {
      return Vec3(half * share, std::max(height, sill), z);
    };
    // AddFlank takes the first corner for the sill and the last for the shoulder.
    return {at(fromAxle < 0.99f ? 1 : 0.96f, sill), at(1, top * 0.52f), at(0.99f, top - 0.09f),
            at(CarBody::Shoulder, top)};
  }

  void AddFlank(float back, float front, float side) {
    const float middle = (back + front) / 2;
    // The strip's middle is tested because its ends can lie exactly on the door's edges.
    const bool isDoor = middle > _car.DoorBack() && middle < _car.DoorFront();
    const bool isBetweenWheels = std::abs(middle) < _car.Axle(true) - _car.ArchRadius();
    // Only the left door is a piece of its own.
    CarPanels& piece = isDoor && side < 0 ? _body.Door : _body.Shell;
    piece.Paint.Paint(isBetweenWheels ? _car.DoorPaint.value_or(_car.Paint) : _car.Paint);
    const Corners a = Flank(back);
    const Corners b = Flank(front);
    for (size_t i = 0; i + 1 < a.size(); ++i) {
      AddQuad(piece.Paint, OnSide({a[i], a[i + 1], b[i + 1], b[i]}, side));
    }
    if (!_isFull || middle > _car.Cowl || middle < _car.CabinBack) return;
    // The lining hangs straight down from the shoulder to the sill's height, inside the bulge of
    // the skin. It goes to the same piece, so an opened door takes its lining along.
    const auto foot = [](const Corners& flank) { return Vec3(flank[3].x, flank[0].y, flank[0].z); };
    AddBackOf(piece.Trim.Paint(CarColors::Lining), OnSide({foot(a), a[3], b[3], foot(b)}, side));
  }

  void AddEnd(float z) {
    std::vector<Vec3> outline;
    for (const Vec3& corner : Flank(z)) {
      outline.push_back(corner);
      // The mirrored corner goes to the front of the list, so the outline runs from the left
      // shoulder down, across the bottom and up to the right one. That faces forwards, and the
      // tail needs it reversed.
      outline.emplace(outline.begin(), -corner.x, corner.y, z);
    }
    if (z < 0) std::ranges::reverse(outline);
    _body.Shell.Paint.Paint(_car.Paint).Polygon(outline);
  }

  Rib RibAt(float z, float crown) const {
    // The rib's edges are Flank's last corner and its mirror image, which joins the top to the
    // sides.
    return {z, _car.HalfWidthAt(z) * CarBody::Shoulder, _car.TopAt(z), crown};
  }

  // `ribs` run from the back to the front.
  void AddTop(CarPanels& piece, const std::vector<Rib>& ribs, Color paint, bool hasUnderside) {
    const std::span<const float> lanes = _car.Stripes ? std::span<const float>(Lanes) : PlainLanes;
    for (size_t r = 0; r + 1 < ribs.size(); ++r) {
      const auto patch = [&](float left, float right) {
        return Corners{ribs[r].At(left), ribs[r + 1].At(left), ribs[r + 1].At(right),
                       ribs[r].At(right)};
      };
      for (size_t l = 0; l + 1 < lanes.size(); ++l) {
        AddQuad(piece.Paint.Paint(l % 2 == 1 ? _car.Stripes.value_or(paint) : paint),
                patch(lanes[l], lanes[l + 1]));
      }
      // One flat sheet is enough underneath, as the crown is zero at both edges.
      if (hasUnderside && _isFull) AddBackOf(piece.Trim.Paint(CarColors::Lining), patch(-1, 1));
    }
  }

  // It shares the sides' stations, or there would be cracks between them.
  void AddBonnet() {
    std::vector<Rib> ribs;
    for (const float z : Stations()) {
      const float share = (z - _car.Cowl) / (_car.Nose() - _car.Cowl);
      // The crown follows half an ellipse along the bonnet: 0 at the cowl, 5 cm halfway, 4.3 cm at
      // a quarter and 0 at the nose. The max keeps a share rounded to just over 1 from giving the
      // root of a negative number.
      if (share >= 0)
        ribs.push_back(RibAt(z, 0.05f * std::sqrt(4 * share * std::max(1 - share, 0.f))));
    }
    AddTop(_body.Hood, ribs, _car.Paint, true);
  }

  void AddBoot() {
    const Rib tail = RibAt(-_car.Nose(), 0);
    const Rib front = RibAt(_car.CabinBack, 0);
    std::vector<Rib> ribs;
    for (const float z : Stations()) {
      // Takes the stations in the last half metre and, if those are few, goes on until there are
      // three.
      if (z < front.Z && (z < 0.5f - _car.Nose() || ribs.size() < 3)) ribs.push_back(RibAt(z, 0));
    }
    ribs.push_back(front);
    if (_car.Has != CarDesign::Extra::LoadBed) return AddTop(_body.Shell, ribs, _car.Paint, false);

    // The floor of the bed lies 4 cm below the peak of the wheel arches.
    const float floor = _car.WheelRadius + _car.ArchRadius() - 0.04f;
    const Corners rim{tail.At(-1), front.At(-1), front.At(1), tail.At(1)};
    Corners bed = rim;
    for (Vec3& corner : bed) corner.y = floor;
    MeshBuilder& trim = _body.Shell.Trim.Paint(CarColors::Lining);
    AddQuad(trim, bed);
    // The walls face into the bed; the flanks are their outer side.
    for (size_t i = 0; i < 4; ++i) trim.Quad(bed[i], rim[i], rim[(i + 1) % 4], bed[(i + 1) % 4]);
  }

  void AddCabin() {
    const Rib cowl = RibAt(_car.Cowl, 0);
    const Rib back = RibAt(_car.CabinBack, 0);
    // A wider roof makes the sides of a panelled car stand more upright.
    const float roofHalf = _car.Width / 2 * (_car.Has == CarDesign::Extra::Panels ? 0.82f : 0.7f);
    const auto roofAt = [&](float z, float crown) {
      return Rib{z, roofHalf, _car.RoofHeight, crown};
    };
    const Rib brow = roofAt(_car.RoofFront, 0);
    const Rib nape = roofAt(_car.RoofBack, 0);
    const Color roof = _car.RoofPaint.value_or(_car.Paint);
    // The first and last ribs have no crown, so the roof meets the straight top edges of the
    // windows.
    AddTop(_body.Shell, {nape, roofAt(nape.Z + 0.22f, 0.05f), roofAt(brow.Z - 0.22f, 0.05f), brow},
           roof, true);

    AddPane({cowl.At(1), brow.At(1), brow.At(-1), cowl.At(-1)}, 0.05f, _body.Shell);
    const bool isPanelled = _car.Has == CarDesign::Extra::Panels;
    AddPane({back.At(-1), nape.At(-1), nape.At(1), back.At(1)}, isPanelled ? 0.2f : 0.08f,
            _body.Shell);

    const Vec3 foot = RibAt(_car.DoorBack(), 0).At(1);
    // Kept at least 15 cm ahead of the roof's rear edge, so that the quarter behind the door has a
    // top edge and not just a point.
    const Vec3 head = roofAt(std::max(_car.DoorBack(), nape.Z + 0.15f), 0).At(1);
    for (const float side : {-1.0f, 1.0f}) {
      AddPane(OnSide({foot, head, brow.At(1), cowl.At(1)}, side), 0.045f,
              side < 0 ? _body.Door : _body.Shell);
      const Corners quarter = OnSide({back.At(1), nape.At(1), head, foot}, side);
      if (isPanelled) {
        AddPillar(quarter, _body.Shell);
      } else {
        AddPane(quarter, 0.06f, _body.Shell);
      }
    }
  }

  void AddPillar(const Corners& corners, CarPanels& piece) {
    // A car with a light bar must have a RoofPaint, as it is read here without a test.
    AddQuad(
        piece.Paint.Paint(_car.Has == CarDesign::Extra::LightBar ? *_car.RoofPaint : _car.Paint),
        corners);
    if (_isFull) AddBackOf(piece.Trim.Paint(CarColors::Lining), corners);
  }

  // A window in a frame `border` wide. All of the frame but its sill stays with the shell.
  void AddPane(const Corners& outer, float border, CarPanels& glazed) {
    Corners inner;
    for (size_t i = 0; i < 4; ++i) {
      const Vec3 toNext = outer[(i + 1) % 4] - outer[i];
      const Vec3 toLast = outer[(i + 3) % 4] - outer[i];
      // A step of border / sine along one edge moves the corner exactly `border` away from the
      // other: 0.05 at a right angle, 0.058 at 60 degrees. No two neighbouring edges may lie in
      // line, or the sine is zero.
      const float sine = glm::length(glm::cross(glm::normalize(toNext), glm::normalize(toLast)));
      const auto inwards = [&](Vec3 edge) {
        // Two corners share an edge, and at 0.45 of it each they can't pass one another.
        return edge * std::min(border / sine / glm::length(edge), 0.45f);
      };
      inner[i] = outer[i] + inwards(toNext) + inwards(toLast);
    }
    for (size_t i = 0; i < 4; ++i) {
      // An edge that touches the roof has an end at exactly RoofHeight, so this picks the one edge
      // that doesn't.
      const bool isSill = std::max(outer[i].y, outer[(i + 1) % 4].y) < _car.RoofHeight;
      AddPillar({outer[i], outer[(i + 1) % 4], inner[(i + 1) % 4], inner[i]},
                isSill ? glazed : _body.Shell);
    }
    AddQuad(glazed.Glass.Paint(Window), inner);
  }

  const CarDesign& _car;
  bool _isFull;
  CarBody& _body;
};

}  // namespace

void CarPanels::Merge(const CarPanels& other) {
  // Both meshes are in the car's space already, so nothing is moved.
  Paint.Add(other.Paint, {});
  Trim.Add(other.Trim, {});
  Glass.Add(other.Glass, {});
}

CarBody::CarBody(const CarDesign& design, Detail detail) {
  Coachbuilder(design, detail, *this).Build();
}

}  // namespace Kerbside
