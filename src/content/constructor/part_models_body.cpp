/*
 * Builds the model and resting pose of one body part, chosen by its type, from boxes, cylinders
 * and the pieces of a generated CarBody. BuildBodyPart picks a builder; most builders draw in the
 * car's space into one mesh for each material and leave it to Assemble to move the result into the
 * part's own space about its hinge. The shell and the boot lid are cut from the same body by one
 * shared test, so that together they make up the whole. Measures follow the CarDesign, and a style
 * other than Stock changes shapes, colours or extras.
 */
#include <functional>

#include "content/cars/car_body.h"
#include "content/constructor/part_models.h"
#include "engine/core/format.h"
#include "engine/io/json.h"

// The body's parts, drawn in the car's space. A lid or a door has its origin at its hinge.
namespace Kerbside {
namespace {

using Kind = Dorvel::BodyPartType;

constexpr Color Lens = Rgb(0xF4F2EA);
constexpr Color HeadlightGlow = Rgb(0xFFE6B0);
constexpr Color TailLens = Rgb(0xB81C22);
constexpr Color Plate = Rgb(0xF2EEDC);
constexpr Color Seat = Rgb(0x6A5448);
// Multiplies an offset along X: -1 is the left side and 1 the right, as BuildBodyPart passes them
// for the mirrors and headlights.
constexpr float Sides[] = {-1, 1};

// The body is drawn white, so that the paint's own colour shows.
CarDesign Unpainted(CarDesign design) {
  // The argument is a copy, so the caller's design keeps its colours and stripes, and it is that
  // full design which PaintInPartSpace gets later.
  design.Paint = Colors::White;
  design.Stripes.reset();
  design.DoorPaint.reset();
  design.RoofPaint.reset();
  return design;
}

// The cap takes over from a nose height of 0.66 m. A nose at 0.7 gives 0.42 - 0.03 = 0.39, while a
// low one at 0.6 gives 0.36 - 0.03 = 0.33, which keeps the bumper under the lamps.
float BumperHeight(const CarDesign& car) { return std::min(0.42f, car.NoseHeight - 0.24f) - 0.03f; }
// The centre of a lamp in X and Y; the caller adds the Z of the nose. Side 0 gives the middle of
// the car at lamp height, which is how Grill lines itself up with the lamps.
Vec2 HeadlampAt(const CarDesign& car, float side) {
  return {side * car.Width * 0.31f, car.NoseHeight - 0.16f};
}
float HeadlampRadius(const CarDesign& car) {
  return car.Lights == CarDesign::Lamps::Round ? 0.1f : 0.13f;
}

// Whether a short boot opens with the rear window, as a hatchback's does.
bool HasTailgate(const CarDesign& car) { return car.Nose() + car.CabinBack < 0.3f; }

// TrunkDoor and Spoiler both take their hinge from here and must go on doing so, or the spoiler
// would shift against the lid. A tailgate hangs from the rear edge of the roof, a boot lid from
// the back of the cabin.
Pose TrunkHinge(const CarDesign& car) {
  if (HasTailgate(car)) return {{0, car.RoofHeight, car.RoofBack}, Quat()};
  return {{0, car.TopAt(car.CabinBack), car.CabinBack}, Quat()};
}

// Decides what belongs to the lid: triangles behind the hinge that face upwards, don't face
// sideways and don't lie far below the tail's height. The extra centimetre lets in triangles whose
// centre is right at the hinge. Shell keeps what this refuses and TrunkDoor what it accepts, so a
// change here moves the cut for both alike.
bool IsOnTrunk(const CarDesign& car, Vec3 centre, Vec3 normal) {
  const float front = (HasTailgate(car) ? car.RoofBack : car.CabinBack) + 0.01f;
  return centre.z < front && normal.y > 0.3f && std::abs(normal.x) < 0.5f &&
         centre.y > car.TailHeight - 0.12f;
}

// The triangles for which `isTaken` holds, and the rest.
std::pair<Geometry, Geometry> Split(const Geometry& whole,
                                    const std::function<bool(Vec3, Vec3)>& isTaken) {
  // Each triangle gets three vertices of its own, so neither half refers to the other's vertices
  // or to those of the whole. The price is that corners shared in the source are repeated.
  std::pair<Geometry, Geometry> halves;
  // Adding 2 to the index, rather than taking 2 from the unsigned size, keeps the test right for
  // an empty mesh.
  for (size_t i = 0; i + 2 < whole.Indices.size(); i += 3) {
    const Vertex* corners[] = {&whole.Vertices[whole.Indices[i]],
                               &whole.Vertices[whole.Indices[i + 1]],
                               &whole.Vertices[whole.Indices[i + 2]]};
    // The test sees one point and one direction for a triangle: the mean of its corners and the
    // normalised sum of their normals. A triangle therefore goes over whole and is not cut where
    // it crosses the limit.
    Vec3 centre(0);
    Vec3 normal(0);
    for (const Vertex* corner : corners) {
      centre += corner->Position / 3.0f;
      normal += Vec3(corner->Normal);
    }
    Geometry& half = isTaken(centre, glm::normalize(normal)) ? halves.first : halves.second;
    for (const Vertex* corner : corners) {
      half.Indices.push_back(static_cast<uint32_t>(half.Vertices.size()));
      half.Vertices.push_back(*corner);
    }
  }
  return halves;
}

// Returns the geometry by value, so it outlives the mesh that is built just to get at it.
Geometry GeometryOf(const MeshBuilder& mesh) { return mesh.Build()->Shape(); }

// What a builder collects, sorted by the material it will get. Only Paint goes through
// PaintInPartSpace with the car's design; Trim and Glass keep the colours they were drawn in.
struct Pieces {
  MeshBuilder Paint;
  MeshBuilder Trim;
  MeshBuilder Glass;
};

// Turns the pieces, all drawn in the car's space, into a part whose origin is at `place`, and
// records `place` as the pose that puts it back there. A part that doesn't swing leaves out
// `place` and gets the default pose.
PartBuild Assemble(const CarLayout& car, const Pieces& pieces, const PartMaterials& materials,
                   const Pose& place = {}) {
  PartBuild build{{}, place};
  const auto add = [&](const MeshBuilder& mesh, const SharedMaterial& material, bool isPaint) {
    Geometry geometry = GeometryOf(mesh);
    // A builder may leave a piece empty, as Bumper does with the glass; it then adds no entry to
    // the model.
    if (geometry.Indices.empty()) return;
    build.Model.push_back({isPaint ? PaintInPartSpace(std::move(geometry), place, car.Design)
                                   : InPartSpace(geometry, place),
                           material});
  };
  add(pieces.Paint, materials.Paint, true);
  add(pieces.Trim, materials.Trim, false);
  add(pieces.Glass, materials.Glass, false);
  return build;
}

// Draws a seat about the hip point, with the backrest scaled to the headroom. With a headroom of 1
// m the back is 0.68 m tall and centred 0.32 m above the hip, so it runs from -0.02 to 0.66, and
// the headrest is centred at 0.78.
void AddSeat(MeshBuilder& mesh, Vec3 hip, float headroom, Color cover, bool isBucket) {
  mesh.Paint(cover).Box(hip + Vec3(0, -0.04f, 0.22f), {0.48f, 0.14f, 0.48f});
  // The backrest has a mesh of its own with the hip as its origin, so that the tilt at the end
  // turns it about the hip and leaves the cushion level.
  MeshBuilder back;
  back.Paint(cover).Box({0, headroom * 0.32f, -0.06f}, {0.48f, headroom * 0.68f, 0.12f});
  if (isBucket) {
    for (const float side : Sides) {
      back.Box({side * 0.23f, headroom * 0.3f, 0.0f}, {0.06f, headroom * 0.55f, 0.16f});
      // The side pads of the cushion go straight into the main mesh because they must not lean
      // with the back.
      mesh.Paint(cover).Box(hip + Vec3(side * 0.23f, 0.04f, 0.22f), {0.06f, 0.1f, 0.44f});
    }
    back.Paint(PartColors::Black).Box({0, headroom * 0.78f, -0.06f}, {0.12f, 0.06f, 0.13f});
  } else {
    back.Box({0, headroom * 0.78f, -0.06f}, {0.24f, 0.15f, 0.1f});
  }
  mesh.Add(back, hip, FromEuler({-10, 0, 0}));
}

// The cabin as it is with neither driver's seat nor steering wheel.
void AddCabin(const CarLayout& car, MeshBuilder& trim) {
  const CarDesign& design = car.Design;
  const float width = design.Width * CarBody::Shoulder - 0.02f;
  // The rear face of the dashboard, at whichever limit lies further back. With the cowl at 0.8 and
  // the door's front at 0.55 it is min(0.5, 0.45) = 0.45.
  const float dash = std::min(design.Cowl - 0.3f, design.DoorFront() - 0.1f);
  const Vec3 hip = car.Hip;
  // A full-width block from 4 cm above the floor up to `top`: the centre is raised by 2 cm and the
  // height cut by 4, so the top stays exact. The first call, with a top of 9 cm, thus gives a slab
  // 5 cm thick. `back` must be the smaller Z.
  const auto block = [&](Color paint, float top, float back, float front) {
    trim.Paint(paint).Box({0, (CarDesign::Floor + top) / 2 + 0.02f, (back + front) / 2},
                          {width, top - CarDesign::Floor - 0.04f, front - back});
  };
  block(Rgb(0x2C2A32), CarDesign::Floor + 0.09f, design.CabinBack + 0.05f, dash);
  block(Rgb(0x4A4652), design.BeltHeight - 0.01f, dash, design.Cowl);
  trim.Paint(Rgb(0x2C2A32)).Box({0, 0.45f, (dash + design.Cowl) / 2}, {0.2f, 0.4f, 0.3f});
  for (const float side : Sides) {
    // The dials take their X from the hip point, so they sit in front of the driver on whichever
    // side that is.
    const Vec3 dial(hip.x + side * 0.085f, design.BeltHeight - 0.09f, dash - 0.005f);
    trim.Paint(Colors::Black).Glow(Rgb(0x16403E)).Box(dial, {0.1f, 0.1f, 0.01f});
    // The glow stays set on the builder, so it has to be put out here, or the seats drawn next
    // would shine too.
    trim.Glow(Colors::Black);
  }
  // The hip point mirrored in X gives the passenger's place. The driver's own seat is a separate
  // part, made by DriverSeat from the same AddSeat.
  AddSeat(trim, {-hip.x, hip.y, hip.z}, design.RoofHeight - hip.y, Seat, false);
  // The back seat.
  const float bench = std::max(hip.z - 0.75f, design.CabinBack + 0.3f);
  // The bench needs half a metre behind the front hips. With the hips at -0.1 and the cabin's back
  // at -1.3 it comes to -0.85 and is drawn; with the back at -0.8 it would come to -0.5, so there
  // is none.
  if (bench < hip.z - 0.5f) {
    trim.Paint(Seat)
        .Box({0, hip.y - 0.03f, bench + 0.1f}, {width - 0.1f, 0.14f, 0.4f})
        .Box({0, hip.y + 0.25f, bench - 0.12f}, {width - 0.1f, 0.5f, 0.12f});
  }
}

// The fixed body without its lid. CarBody keeps the hood and the door apart from the shell, so
// only the lid has to be cut out. The glass is cut as well as the paint, since the window of a
// tailgate opens with it, while the shell's trim stays here whole.
PartBuild Shell(const CarLayout& car, const PartMaterials& materials) {
  CarBody body(Unpainted(car.Design), CarBody::Detail::Full);
  const auto withoutTrunk = [&](const MeshBuilder& mesh) {
    return Split(GeometryOf(mesh),
                 [&](Vec3 centre, Vec3 normal) { return IsOnTrunk(car.Design, centre, normal); })
        .second;
  };
  MeshBuilder trim;
  AddCabin(car, trim);
  trim.Add(body.Shell.Trim, {});
  return {{{PaintInPartSpace(withoutTrunk(body.Shell.Paint), {}, car.Design), materials.Paint},
           {InPartSpace(trim, {}), materials.Trim},
           {InPartSpace(withoutTrunk(body.Shell.Glass), {}), materials.Glass}},
          {}};
}

// The counterpart of Shell: it generates the same body and keeps the other half of the same split,
// moved to the hinge. The style changes nothing but the colour of the handle.
PartBuild TrunkDoor(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  CarBody body(Unpainted(car.Design), CarBody::Detail::Full);
  const Pose hinge = TrunkHinge(car.Design);
  const auto lidOf = [&](const MeshBuilder& mesh) {
    return Split(GeometryOf(mesh),
                 [&](Vec3 centre, Vec3 normal) { return IsOnTrunk(car.Design, centre, normal); })
        .first;
  };
  PartBuild build{{{PaintInPartSpace(lidOf(body.Shell.Paint), hinge, car.Design), materials.Paint}},
                  hinge};
  const Geometry glass = lidOf(body.Shell.Glass);
  // Where the split puts no glass on the lid, the model gets no glass entry.
  if (!glass.Indices.empty()) build.Model.push_back({InPartSpace(glass, hinge), materials.Glass});
  MeshBuilder trim;
  const float handle = car.Design.TailHeight - 0.05f;
  // The tail lies at minus Nose(). The handle is 2 cm deep and centred 5 mm behind it, so 1.5 cm
  // stands out and the rest is sunk into the panel.
  trim.Paint(part.Style == PartStyle::Stock ? PartColors::Alloy : PartColors::Black)
      .Box({0, handle, -car.Design.Nose() - 0.005f}, {0.16f, 0.03f, 0.02f});
  build.Model.push_back({InPartSpace(trim, hinge), materials.Trim});
  return build;
}

PartBuild Hood(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  const CarDesign& design = car.Design;
  CarBody body(Unpainted(design), CarBody::Detail::Full);
  // The hinge is at the rear edge of the hood, by the cowl, so the end towards the nose is the one
  // that lifts.
  const Pose hinge{{0, design.BeltHeight, design.Cowl}, Quat()};
  Pieces pieces;
  pieces.Paint.Add(body.Hood.Paint, {});
  pieces.Trim.Add(body.Hood.Trim, {});
  if (part.Style != PartStyle::Stock) {
    // A scoop, and vents over the engine.
    const float z = glm::mix(design.Cowl, design.Nose(), 0.45f);
    pieces.Paint.Paint(Colors::White).Box({0, design.TopAt(z) + 0.03f, z}, {0.46f, 0.06f, 0.5f});
    // The scoop is 0.5 m long, so its front face is at z + 0.25. The black mouth is centred 1 mm
    // beyond that and shows in front of the face.
    pieces.Trim.Paint(PartColors::Black)
        .Box({0, design.TopAt(z) + 0.03f, z + 0.251f}, {0.38f, 0.04f, 0.004f});
    for (const float side : Sides) {
      const float vent = glm::mix(design.Cowl, design.Nose(), 0.3f);
      pieces.Trim.Box({side * 0.45f, design.TopAt(vent) + 0.004f, vent}, {0.2f, 0.006f, 0.16f});
    }
  }
  return Assemble(car, pieces, materials, hinge);
}

PartBuild Door(const CarLayout& car, const PartMaterials& materials) {
  const CarDesign& design = car.Design;
  CarBody body(Unpainted(design), CarBody::Detail::Full);
  // The door is on the left, and its hinge is a vertical line at the front edge. Height doesn't
  // matter to such a swing, so the origin stays at Y 0.
  const Pose hinge{{-design.Width / 2, 0, design.DoorFront()}, Quat()};
  Pieces pieces;
  pieces.Paint.Add(body.Door.Paint, {});
  pieces.Trim.Add(body.Door.Trim, {});
  pieces.Glass.Add(body.Door.Glass, {});
  pieces.Trim.Paint(CarColors::Plastic)
      .Box({-design.Width / 2 - 0.01f, design.BeltHeight - 0.17f, design.DoorBack() + 0.2f},
           {0.03f, 0.03f, 0.17f});
  return Assemble(car, pieces, materials, hinge);
}

// At the nose or, with end -1, at the tail.
PartBuild Bumper(const CarLayout& car, const PartRecord& part, const PartMaterials& materials,
                 float end) {
  const CarDesign& design = car.Design;
  // Both ends use the half width at the nose, so the front and rear bumpers are equally wide.
  const float half = design.HalfWidthAt(design.Nose());
  const float height = BumperHeight(design);
  // Every offset along Z from this face is multiplied by `end`, so a positive one points away from
  // the car at the nose and the tail alike.
  const float face = end * design.Nose();
  const bool isSport = part.Style != PartStyle::Stock;
  Pieces pieces;
  pieces.Paint.Paint(Colors::White)
      .Box({0, height, face + end * 0.03f}, {2 * half + 0.02f, 0.15f, 0.07f});
  for (const float side : Sides) {
    pieces.Paint.Box({side * (half - 0.01f), height, face - end * 0.1f}, {0.05f, 0.15f, 0.2f});
  }
  pieces.Trim.Paint(PartColors::Black)
      .Box({0, height - 0.09f, face + end * 0.025f}, {2 * half - 0.1f, 0.04f, 0.07f});
  // The front plate is mounted on the bumper, whose outer face is 6.5 cm out. The rear one is 16
  // cm higher and almost flush with the tail, above the bumper.
  pieces.Trim.Paint(end > 0 ? Plate : Rgb(0xF2D24A))
      .Box({0, height + (end > 0 ? 0.0f : 0.16f), face + end * (end > 0 ? 0.066f : 0.005f)},
           {0.42f, 0.1f, 0.006f});
  if (isSport) {
    pieces.Trim.Paint(PartColors::Black)
        .Box({0, height - 0.12f, face + end * 0.07f}, {2 * half + 0.04f, 0.02f, 0.14f});
    for (const float side : Sides) {
      pieces.Trim.Box({side * half * 0.62f, height - 0.02f, face + end * 0.066f},
                      {0.3f, 0.06f, 0.004f});
    }
  }
  return Assemble(car, pieces, materials);
}

PartBuild Grill(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  const CarDesign& design = car.Design;
  const float y = HeadlampAt(design, 0).y;
  // The grill reaches 0.18 of the car's width to each side and the lamps are centred at 0.31. On a
  // car 1.6 m wide that is 0.288 against 0.496, which leaves room for the largest rim, 0.145 in
  // radius.
  const float width = design.Width * 0.36f;
  const float z = design.Nose();
  Pieces pieces;
  pieces.Trim.Paint(PartColors::Black).Box({0, y, z + 0.01f}, {width, 0.17f, 0.02f});
  pieces.Trim.Paint(part.Style == PartStyle::Stock ? CarColors::Chrome : PartColors::Sport)
      .Box({0, y, z + 0.021f}, {width + 0.02f, 0.02f, 0.004f});
  if (part.Style == PartStyle::Stock) {
    for (const float bar : {-0.05f, 0.0f, 0.05f}) {
      pieces.Trim.Paint(CarColors::Chrome)
          .Box({0, y + bar, z + 0.021f}, {width - 0.02f, 0.012f, 0.006f});
    }
  } else {
    for (int row = 0; row < 4; ++row) {
      for (int column = 0; column < 8; ++column) {
        // Odd rows are shifted by half a step, which staggers the studs. Offsets run from -3.5 to
        // 4 steps of a ninth of the width, so the outermost stud, at 0.44 of the width, stays on
        // the black plate.
        const float x = (static_cast<float>(column) - 3.5f + (row % 2) * 0.5f) * width / 9;
        pieces.Trim.Paint(Rgb(0x40404A))
            .Box({x, y - 0.06f + 0.04f * row, z + 0.021f}, {0.012f, 0.012f, 0.004f});
      }
    }
  }
  return Assemble(car, pieces, materials);
}

PartBuild Headlight(const CarLayout& car, const PartRecord& part, const PartMaterials& materials,
                    float side) {
  const CarDesign& design = car.Design;
  const Vec2 at = HeadlampAt(design, side);
  const float radius = HeadlampRadius(design);
  const float z = design.Nose();
  Pieces pieces;
  const Color rim = part.Style == PartStyle::Stock ? CarColors::Chrome : PartColors::Black;
  pieces.Trim.Paint(rim).Cylinder({at, z}, {at, z + 0.02f}, radius + 0.015f, radius + 0.012f, 14);
  // Rim, lens and the bright core of an upgrade are stacked along Z, each starting where the last
  // one ends, so no two faces lie in the same plane.
  pieces.Trim.Paint(Lens)
      .Glow(HeadlightGlow * 0.55f)
      .Cylinder({at, z + 0.02f}, {at, z + 0.028f}, radius, radius * 0.96f, 14);
  if (part.Style != PartStyle::Stock) {
    pieces.Trim.Glow(HeadlightGlow)
        .Cylinder({at, z + 0.028f}, {at, z + 0.032f}, radius * 0.45f, radius * 0.4f, 10);
  }
  pieces.Trim.Glow(Colors::Black);
  return Assemble(car, pieces, materials);
}

PartBuild Brakelight(const CarLayout& car, const PartRecord& part, const PartMaterials& materials,
                     float side) {
  // The lamp's position is kept for the left side: side -1 multiplies X by 1 and side 1 mirrors
  // it. The reversing lamp below is handled the same way.
  const Vec3 at = car.TailLamp * Vec3(-side, 1, 1);
  const Color lens = part.Style == PartStyle::Stock ? TailLens : Rgb(0x5A1418);
  Pieces pieces;
  pieces.Trim.Paint(PartColors::Black).Box(at - Vec3(0, 0, 0.006f), {0.42f, 0.15f, 0.012f});
  pieces.Trim.Paint(lens).Glow(Rgb(0x401010)).Box(at - Vec3(0, 0, 0.014f), {0.38f, 0.12f, 0.01f});
  // This layer is set further back than the lens, because at the tail -Z is outwards.
  pieces.Trim.Paint(Colors::White)
      .Glow(Rgb(0x202020))
      .Box(car.ReverseLamp * Vec3(-side, 1, 1) - Vec3(0, 0, 0.02f), {0.1f, 0.08f, 0.004f});
  pieces.Trim.Glow(Colors::Black);
  return Assemble(car, pieces, materials);
}

PartBuild Mirror(const CarLayout& car, const PartRecord& part, const PartMaterials& materials,
                 float side) {
  const CarDesign& design = car.Design;
  const float z = design.DoorFront() + 0.06f;
  // The bracket and the pod are placed from the body's width at this Z, so the mirror follows a
  // car that narrows towards the nose.
  const float body = design.HalfWidthAt(z) * 0.96f;
  const Vec3 pod(side * (body + 0.12f), design.BeltHeight + 0.09f, z - 0.04f);
  Pieces pieces;
  pieces.Trim.Paint(PartColors::Black)
      .Box({side * (body + 0.03f), design.BeltHeight + 0.05f, z}, {0.08f, 0.05f, 0.1f})
      .Cylinder({side * (body + 0.05f), design.BeltHeight + 0.06f, z - 0.02f}, pod, 0.015f, 0.015f,
                5);
  const Vec3 size =
      part.Style == PartStyle::Stock ? Vec3(0.17f, 0.11f, 0.08f) : Vec3(0.14f, 0.08f, 0.09f);
  pieces.Paint.Paint(Colors::White).Box(pod, size);
  // The glass lies on the pod's rear face. Multiplying the size by 0 in Z and adding 4 mm makes it
  // a thin sheet: the stock pod of 0.17 by 0.11 by 0.08 gets one of about 0.15 by 0.09, from 40 to
  // 44 mm behind the pod's centre.
  pieces.Trim.Paint(Rgb(0xB8C8D8))
      .Glow(Rgb(0x10141C))
      .Box(pod - Vec3(0, 0, size.z / 2 + 0.002f),
           size * Vec3(0.88f, 0.82f, 0) + Vec3(0, 0, 0.004f));
  pieces.Trim.Glow(Colors::Black);
  return Assemble(car, pieces, materials);
}

// About the steering column's dummy, whose Z runs down the column.
PartBuild SteeringWheel(const PartRecord& part, const PartMaterials& materials) {
  const bool isSport = part.Style != PartStyle::Stock;
  const float radius = isSport ? 0.15f : 0.18f;
  constexpr int Segments = 14;
  // A corner of the rim's polygon. Step 14 is a full turn and falls on step 0 again, so the last
  // segment closes the ring.
  const auto rim = [&](int step) {
    const float angle = glm::two_pi<float>() * static_cast<float>(step) / Segments;
    return Vec3(std::cos(angle), std::sin(angle), 0) * radius;
  };
  MeshBuilder wheel;
  wheel.Paint(PartColors::Rubber);
  for (int step = 0; step < Segments; ++step) {
    wheel.Cylinder(rim(step), rim(step + 1), isSport ? 0.02f : 0.017f, isSport ? 0.02f : 0.017f, 4,
                   Shading::Flat);
  }
  // Spokes to both sides and one straight down, which leaves the upper half open.
  for (const float angle : {0.0f, 180.0f, 270.0f}) {
    const float a = glm::radians(angle);
    wheel.Paint(isSport ? PartColors::Alloy : PartColors::Rubber)
        .Cylinder({}, Vec3(std::cos(a), std::sin(a), 0) * radius, 0.012f, 0.01f, 4);
  }
  wheel.Paint(PartColors::Black).Cylinder({0, 0, -0.02f}, {0, 0, 0.04f}, 0.055f, 0.05f, 10);
  wheel.Paint(PartColors::Black).Cylinder({0, 0, 0.04f}, {0, 0, 0.2f}, 0.035f, 0.035f, 6);
  if (isSport) {
    wheel.Paint(PartColors::Sport).Box({0, radius, 0}, {0.025f, 0.03f, 0.045f});
  }
  // It doesn't go through Assemble, for it is drawn about its own origin and needs no measure of
  // the car.
  return {{{wheel.Build(), materials.Trim}}, {}};
}

PartBuild DriverSeat(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  Pieces pieces;
  const bool isBucket = part.Style != PartStyle::Stock;
  AddSeat(pieces.Trim, car.Hip, car.Design.RoofHeight - car.Hip.y,
          isBucket ? AccentOf(part.Style, Seat) * 0.8f : Seat, isBucket);
  // The base touches the cushion from below: the cushion ends 11 cm under the hip and the base
  // starts there.
  pieces.Trim.Paint(PartColors::Black).Box(car.Hip + Vec3(0, -0.14f, 0.2f), {0.4f, 0.06f, 0.4f});
  return Assemble(car, pieces, materials);
}

PartBuild Muffler(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  const Vec3 tip = car.Exhaust.Position;
  const bool isSport = part.Style != PartStyle::Stock;
  Pieces pieces;
  // The silencer is placed back from the tip of the exhaust: its body runs from 22 to 64 cm ahead
  // of the tip, and the pipes below bridge the gap.
  const Vec3 can(tip.x - 0.05f, tip.y - 0.01f, tip.z + 0.42f);
  pieces.Trim.Paint(isSport ? PartColors::Alloy : PartColors::Steel)
      .Cylinder(can + Vec3(0, 0, 0.22f), can - Vec3(0, 0, 0.2f), isSport ? 0.1f : 0.085f,
                isSport ? 0.1f : 0.085f, 10);
  pieces.Trim.Paint(PartColors::Steel)
      .Cylinder(can + Vec3(0, 0, 0.22f), can + Vec3(-0.1f, 0.03f, 0.9f), 0.025f, 0.025f, 6);
  const std::vector<float> pipes =
      isSport ? std::vector<float>{-0.05f, 0.05f} : std::vector<float>{0};
  for (const float offset : pipes) {
    const Vec3 end = tip + Vec3(offset, 0, 0);
    pieces.Trim.Paint(PartColors::Steel)
        .Cylinder(can - Vec3(0, 0, 0.2f), end + Vec3(0, 0, 0.05f), 0.025f, 0.025f, 6);
    // The chrome end overlaps its pipe by 1 cm, which hides the joint. The black disc after it
    // ends 1 mm past the tip, so that the pipe looks hollow.
    pieces.Trim.Paint(CarColors::Chrome).Cylinder(end + Vec3(0, 0, 0.06f), end, 0.035f, 0.038f, 10);
    pieces.Trim.Paint(Colors::Black).Cylinder(end, end - Vec3(0, 0, 0.001f), 0.03f, 0.03f, 10);
  }
  return Assemble(car, pieces, materials);
}

PartBuild RoofRack(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  const CarDesign& design = car.Design;
  const float half = design.Width * 0.34f;
  const float top = design.RoofHeight + 0.02f;
  Pieces pieces;
  const float front = design.RoofFront - 0.18f;
  const float back = design.RoofBack + 0.18f;
  for (const float z : {front, back}) {
    pieces.Trim.Paint(PartColors::Black).Box({0, top + 0.06f, z}, {2 * half + 0.06f, 0.03f, 0.05f});
    for (const float side : Sides) {
      pieces.Trim.Paint(PartColors::Black)
          .Box({side * half, top + 0.02f, z}, {0.05f, 0.06f, 0.08f});
    }
  }
  if (part.Style != PartStyle::Stock) {
    // A basket on the bars.
    const Color frame = AccentOf(part.Style, PartColors::Alloy) * 0.9f;
    for (const float side : Sides) {
      // The side rails are 10 cm longer than the distance between the bars, so they end 5 cm
      // beyond each, just where the cross rails are set.
      pieces.Trim.Paint(frame).Box({side * (half - 0.04f), top + 0.14f, (front + back) / 2},
                                   {0.03f, 0.03f, front - back + 0.1f});
    }
    for (const float z : {front + 0.05f, back - 0.05f}) {
      // No colour is set here: the rails take the frame's, still set from the loop above.
      pieces.Trim.Box({0, top + 0.14f, z}, {2 * half - 0.05f, 0.03f, 0.03f});
    }
    for (int slat = 1; slat < 5; ++slat) {
      // The slats stand at 0.2, 0.4, 0.6 and 0.8 of the way from the back bar to the front one, so
      // none falls on a bar.
      const float z = glm::mix(back, front, static_cast<float>(slat) / 5);
      pieces.Trim.Paint(PartColors::Black)
          .Box({0, top + 0.09f, z}, {2 * half - 0.1f, 0.015f, 0.02f});
    }
  }
  return Assemble(car, pieces, materials);
}

// On the boot lid, about the lid's hinge, so that it rises with the lid.
PartBuild Spoiler(const CarLayout& car, const PartMaterials& materials) {
  const CarDesign& design = car.Design;
  const Pose hinge = TrunkHinge(design);
  Pieces pieces;
  if (HasTailgate(design)) {
    const Vec3 lip(0, design.RoofHeight + 0.02f, design.RoofBack - 0.04f);
    // The blade is drawn about its own centre first, so that the tilt turns it in place before it
    // is moved to the roof's edge.
    pieces.Paint.Paint(Colors::White)
        .Add(MeshBuilder().Box({}, {design.Width * 0.7f, 0.03f, 0.22f}), lip, FromEuler({8, 0, 0}));
    for (const float side : Sides) {
      pieces.Trim.Paint(PartColors::Black)
          .Box(lip + Vec3(side * design.Width * 0.34f, -0.01f, 0.02f), {0.03f, 0.05f, 0.2f});
    }
  } else {
    // The wing stands 20 cm ahead of the tail, at Z -1.9 for a nose at 2.1. Its posts run from the
    // lid's surface up to the middle of the blade.
    const float tail = 0.2f - design.Nose();
    const float lid = design.TopAt(tail);
    pieces.Paint.Paint(Colors::White)
        .Add(MeshBuilder().Box({}, {design.Width * 0.84f, 0.035f, 0.26f}), {0, lid + 0.16f, tail},
             FromEuler({-6, 0, 0}));
    for (const float side : Sides) {
      pieces.Trim.Paint(PartColors::Black)
          .Box({side * 0.55f, lid + 0.08f, tail}, {0.04f, 0.16f, 0.14f});
    }
  }
  // It goes on the lid, which stands at the hinge.
  PartBuild build = Assemble(car, pieces, materials, hinge);
  // The pose is relative to the lid here. Keeping the hinge would count it twice, once for the lid
  // and once for the spoiler.
  build.Local = {};
  return build;
}

}  // namespace

// The single way in. The side or end of a paired part is passed as -1 or 1, and Other is told
// apart by the part's shape. Whatever finds no builder leaves the switch and ends in the JsonError
// that names the part.
PartBuild BuildBodyPart(const CarLayout& car, const PartRecord& part,
                        const PartMaterials& materials) {
  switch (part.bodyparttype) {
    case Kind::CarBody: return Shell(car, materials);
    case Kind::Hood: return Hood(car, part, materials);
    case Kind::TrunkDoor: return TrunkDoor(car, part, materials);
    case Kind::BumperFront: return Bumper(car, part, materials, 1);
    case Kind::BumperRear: return Bumper(car, part, materials, -1);
    case Kind::Grill: return Grill(car, part, materials);
    case Kind::HeadlightLeft: return Headlight(car, part, materials, -1);
    case Kind::HeadlightRight: return Headlight(car, part, materials, 1);
    case Kind::BrakelightLeft: return Brakelight(car, part, materials, -1);
    case Kind::BrakelightRight: return Brakelight(car, part, materials, 1);
    case Kind::MirrorLeft: return Mirror(car, part, materials, -1);
    case Kind::MirrorRight: return Mirror(car, part, materials, 1);
    case Kind::SteeringWheel: return SteeringWheel(part, materials);
    case Kind::DriverSeat: return DriverSeat(car, part, materials);
    case Kind::Muffler: return Muffler(car, part, materials);
    case Kind::RoofRack: return RoofRack(car, part, materials);
    case Kind::Other:
      if (part.Shape == PartShape::Door) return Door(car, materials);
      if (part.Shape == PartShape::Spoiler) return Spoiler(car, materials);
      break;
    case Kind::NumberOfBodyPartTypes: break;
  }
  throw JsonError(Format("There is no model for the body part \"{0}\".", part.showedname));
}

}  // namespace Kerbside
