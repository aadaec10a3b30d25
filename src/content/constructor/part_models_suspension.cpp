/*
 * Makes the meshes of a car's suspension parts from boxes, cylinders, balls and turned profiles,
 * sized by the car's layout and the part's record. BuildSuspensionPart picks one builder by the
 * part's type; the builder fills one or two mesh builders, pairs each with a shared material and
 * returns them with a pose. Parts at a wheel are mostly modelled with +X pointing outwards and
 * passed through OnSide for mirroring. The strut, the arm and the beam axle are modelled along
 * their own Z and placed by their pose alone. Nothing is kept between calls.
 */
#include "content/constructor/part_models.h"

#include "engine/core/format.h"
#include "engine/io/json.h"

namespace Kerbside {
namespace {

using Dorvel::Drive;
using Kind = Dorvel::SuspensionPartType;

// Spacer uses the same distance for its place, so a change here moves the hat's face, the studs
// and the spacer together.
constexpr float HatOut = 0.035f;  // how far a brake disk's hat stands out of the disk

// A surface turned about X from a profile of (along X, radius) points. It faces out of the solid
// that it bounds when the profile runs clockwise round that solid's cross-section, seen with X to
// the right and the radius up.
void Revolve(MeshBuilder& mesh, const std::vector<Vec2>& profile, int sides, float turn = 0) {
  const auto at = [&](Vec2 point, int step) {
    // The last step is a full circle past the first, so the surface closes without wrapping the
    // index.
    const float angle = turn + glm::two_pi<float>() * static_cast<float>(step) / sides;
    return Vec3(point.x, point.y * std::sin(angle), -point.y * std::cos(angle));
  };
  // Written as i + 1 so that an empty profile gives no quads instead of wrapping below zero. The
  // profile stays open: 8 points and 18 sides give 7 bands, 126 quads and no end caps.
  for (size_t i = 0; i + 1 < profile.size(); ++i) {
    for (int step = 0; step < sides; ++step) {
      mesh.Quad(at(profile[i], step), at(profile[i], step + 1), at(profile[i + 1], step + 1),
                at(profile[i + 1], step));
    }
  }
}

// A spoke, a stud or a bolt round the X axis, at `angle` degrees from the top.
Vec3 Round(float x, float radius, float angle) {
  // Zero is +Y and 90 degrees is +Z, whereas Revolve starts its circle at -Z.
  const float a = glm::radians(angle);
  return {x, radius * std::cos(a), radius * std::sin(a)};
}

// A size of zero or less means that the record sets none, and the disk then follows the wheel: a
// wheel radius of 0.3 gives 0.126. BrakeDisk and Caliper both ask here, so the caliper stays at
// the rim.
float DiskRadius(const CarLayout& car, const PartRecord& part) {
  return part.Size > 0 ? part.Size : 0.42f * car.Design.WheelRadius;
}

// Models are made for the right side, and mirrored for the left.
std::vector<ModelPart> OnSide(std::vector<std::pair<MeshBuilder, SharedMaterial>> pieces,
                              Location corner) {
  std::vector<ModelPart> parts;
  for (auto& [mesh, material] : pieces) {
    MeshBuilder placed;
    // Only the mesh is mirrored, by its X scale. The pose is left alone, so callers must put the
    // side's sign into their place themselves.
    placed.Add(mesh, {}, Quat(), {CarLayout::SideOf(corner), 1, 1});
    parts.push_back({placed.Build(), material});
  }
  return parts;
}

PartBuild Hub(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  const Color cast = AccentOf(part.Style, PartColors::Iron);
  MeshBuilder hub;
  hub.Paint(cast)
      .Box({-0.012f, 0.02f, 0}, {0.045f, 0.3f, 0.075f})
      .Box({-0.03f, 0.16f, 0}, {0.065f, 0.06f, 0.08f})
      .Ball({-0.02f, -0.12f, 0}, Vec3(0.026f), 6);
  // Ends at DiskOut, the same sideways offset that BrakeDisk and Caliper use for their place.
  hub.Paint(PartColors::Steel)
      .Cylinder({-0.01f, 0, 0}, {CarLayout::DiskOut, 0, 0}, 0.055f, 0.05f, 10);
  if (CarLayout::IsFront(part.location)) {
    hub.Paint(cast).Box({-0.025f, -0.02f, -0.1f}, {0.03f, 0.04f, 0.15f});
    hub.Paint(PartColors::Black).Ball({-0.025f, -0.02f, -0.18f}, Vec3(0.02f), 5);
  }
  // This is the hub's own position in the layout. Arm subtracts that position, so its place is
  // relative to the hub.
  return {OnSide({{hub, materials.Metal}}, part.location), {car.Hub(part.location), Quat()}};
}

PartBuild BrakeDisk(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  const float radius = DiskRadius(car, part);
  MeshBuilder disk;
  // Vented: two faces with vanes between them.
  disk.Paint(PartColors::Steel)
      .Cylinder({-0.012f, 0, 0}, {-0.004f, 0, 0}, radius, radius, 18)
      .Cylinder({0.004f, 0, 0}, {0.012f, 0, 0}, radius, radius, 18);
  // The dark core fills the gap between the faces and stops 4 mm short of their edge, so the rim
  // shows a groove.
  disk.Paint(PartColors::Black)
      .Cylinder({-0.004f, 0, 0}, {0.004f, 0, 0}, radius - 0.004f, radius - 0.004f, 12);
  for (int vane = 0; vane < 12; ++vane) {
    const float angle = 30.0f * static_cast<float>(vane);
    // Each vane ends 2 mm inside the rim but 2 mm outside the core, so its tip shows in the
    // groove. The extra 8 degrees slant it.
    disk.Paint(PartColors::Iron)
        .Cylinder(Round(0, radius * 0.62f, angle), Round(0, radius - 0.002f, angle + 8), 0.004f,
                  0.004f, 3);
  }
  if (part.Style != PartStyle::Stock) {
    // Drilled, or slotted on a racing disk.
    for (int hole = 0; hole < 12; ++hole) {
      // Half a step round from the vanes' inner ends, which lie at multiples of 30 degrees.
      const float angle = 30.0f * static_cast<float>(hole) + 15;
      // Slots start at 0.72 of the radius. Holes alternate between 0.84 and 0.7, giving two
      // staggered rings of six.
      const float along = part.Style == PartStyle::Racing ? 0.72f : (hole % 2 ? 0.7f : 0.84f);
      // Half a millimetre proud of the face at 0.012, so that the marks are not drawn in the same
      // plane. Only the outer face gets them.
      const Vec3 at = Round(0.0125f, radius * along, angle);
      if (part.Style == PartStyle::Racing) {
        disk.Paint(PartColors::Black)
            .Cylinder(at, Round(0.0125f, radius * 0.93f, angle + 12), 0.004f, 0.004f, 3);
      } else {
        disk.Paint(PartColors::Black).Cylinder(at, at + Vec3(0.002f, 0, 0), 0.007f, 0.007f, 5);
      }
    }
  }
  const Color hat = AccentOf(part.Style, PartColors::Alloy);
  disk.Paint(hat).Cylinder({0.012f, 0, 0}, {HatOut, 0, 0}, 0.085f, 0.075f, 14);
  for (int stud = 0; stud < 4; ++stud) {
    disk.Paint(PartColors::Alloy)
        .Cylinder(Round(HatOut, 0.05f, 90.0f * stud), Round(HatOut + 0.03f, 0.05f, 90.0f * stud),
                  0.007f, 0.006f, 5);
  }
  const Vec3 place = Axis::Right * CarLayout::SideOf(part.location) * CarLayout::DiskOut;
  return {OnSide({{disk, materials.Metal}}, part.location), {place, Quat()}};
}

PartBuild Caliper(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  const float radius = DiskRadius(car, part);
  const Color body = AccentOf(part.Style, Rgb(0x8A8E98));
  // The two housings are 0.028 thick and centred at 0.026 either side, which leaves a gap from
  // -0.012 to 0.012, exactly the disk's thickness.
  MeshBuilder caliper;
  // It grips the disk's rim behind the axle, with a piston housing on each face.
  caliper.Paint(body)
      .Box({-0.026f, 0, 0.005f}, {0.028f, 0.12f, 0.05f})
      .Box({0.026f, 0, 0.005f}, {0.028f, 0.12f, 0.05f})
      .Box({0, 0, -0.03f}, {0.08f, 0.13f, 0.025f});
  for (const float height : {-0.03f, 0.03f}) {
    caliper.Paint(Colors::White * 0.9f)
        .Cylinder({0.04f, height, 0.005f}, {0.046f, height, 0.005f}, 0.015f, 0.015f, 6);
  }
  caliper.Paint(PartColors::Black).Box({0, 0.07f, -0.02f}, {0.02f, 0.02f, 0.02f});
  // The step back depends on the disk's radius: 0.14 puts the caliper 0.122 behind the axle, so a
  // bigger disk pushes it further out.
  const Vec3 place = Axis::Right * CarLayout::SideOf(part.location) * CarLayout::DiskOut -
                     Axis::Forward * (radius - 0.018f);
  return {OnSide({{caliper, materials.Metal}}, part.location), {place, Quat()}};
}

// A coil-over, along its own Z from the knuckle up: the garage squeezes it along Z.
PartBuild Absorber(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  (void)car;
  const float side = CarLayout::SideOf(part.location);
  // A spring height of 0 gives 0.3 m, 40 gives 0.5 and 100 gives 0.8. The damper's body stays 0.24
  // long, so at 0 only 0.03 of the rod shows below the top mount.
  const float length = 0.3f + 0.5f * static_cast<float>(part.SpringHeight) / 100;
  const Color spring = AccentOf(part.Style, Rgb(0x3A4050));
  const Color damper = part.Style == PartStyle::Stock ? PartColors::Black : Rgb(0xE8E4D8);
  MeshBuilder strut;
  strut.Paint(damper).Cylinder({}, {0, 0, 0.24f}, 0.024f, 0.024f, 8);
  strut.Paint(PartColors::Alloy).Cylinder({0, 0, 0.24f}, {0, 0, length - 0.03f}, 0.009f, 0.009f, 6);
  strut.Paint(PartColors::Rubber).Cylinder({0, 0, length - 0.03f}, {0, 0, length}, 0.05f, 0.04f, 8);
  for (const float seat : {0.06f, length - 0.05f}) {
    strut.Paint(PartColors::Steel)
        .Cylinder({0, 0, seat}, {0, 0, seat + 0.008f}, 0.052f, 0.052f, 10);
  }
  // The number of turns is fixed, so a taller spring has a wider pitch, not more coils.
  constexpr int Turns = 5;
  constexpr int Steps = 8;  // each turn
  const float bottom = 0.07f;
  const float top = length - 0.05f;
  const auto coil = [&](int step) {
    // Runs from 0 at the lower seat to 1 at the upper one; the loop below reaches 1 through step +
    // 1.
    const float share = static_cast<float>(step) / (Turns * Steps);
    const float angle = glm::two_pi<float>() * static_cast<float>(step) / Steps;
    return Vec3(0.044f * std::cos(angle), 0.044f * std::sin(angle), glm::mix(bottom, top, share));
  };
  strut.Paint(spring);
  for (int step = 0; step < Turns * Steps; ++step) {
    strut.Cylinder(coil(step), coil(step + 1), 0.008f, 0.008f, 4, Shading::Flat);
  }
  const Vec3 place(-side * 0.035f, 0.1f, 0);
  // The top leans towards the middle of the car by about 7 degrees. The strut is nearly upright,
  // so Forward, square to it, serves as the second axis.
  const Quat lean = Facing(glm::normalize(Vec3(-side * 0.12f, 1, 0)), Axis::Forward);
  return {{{strut.Build(), materials.Metal}}, {place, lean}};
}

PartBuild Wheel(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  const float radius = car.Design.WheelRadius;
  // For a wheel the record's size is its width, not a radius; the radius comes from the car's
  // design. The tyre's profile needs a width above 0.06, or its tread points would cross.
  const float width = part.Size > 0 ? part.Size : CarDesign::TyreWidth * 0.88f;
  const float rim = radius * 0.66f;
  const float h = width / 2;
  constexpr int Sides = 18;

  MeshBuilder tyre;
  tyre.Paint(PartColors::Rubber);
  Revolve(tyre,
          {{-h + 0.012f, rim},
           {-h, rim + 0.3f * (radius - rim)},
           {-h + 0.006f, radius - 0.035f},
           {-h + 0.03f, radius},
           {h - 0.03f, radius},
           {h - 0.006f, radius - 0.035f},
           {h, rim + 0.3f * (radius - rim)},
           {h - 0.012f, rim}},
          Sides);
  // The sidewall's lettering, as a lighter band.
  tyre.Paint(Rgb(0x3A3A44));
  Revolve(tyre, {{h + 0.0015f, radius - 0.05f}, {h + 0.0015f, radius - 0.065f}}, Sides);

  MeshBuilder wheel;
  wheel.Paint(Colors::White);
  // The barrel, seen through the spokes, and its lip.
  Revolve(wheel, {{h - 0.012f, rim}, {-h + 0.012f, rim}}, Sides);
  // A turned surface faces one way only, so the lip is run in both directions to be seen from
  // either side.
  Revolve(wheel, {{h + 0.006f, rim + 0.012f}, {h - 0.012f, rim}}, Sides);
  Revolve(wheel, {{h - 0.012f, rim}, {h + 0.006f, rim + 0.012f}}, Sides);
  const float face = h - 0.02f;
  wheel.Paint(Colors::White * 0.82f).Cylinder({-0.015f, 0, 0}, {face, 0, 0}, 0.06f, 0.06f, 10);
  // A sport wheel's five spokes each split in two below, so ten arms reach its rim.
  const int spokes = part.Style == PartStyle::Racing ? 10 : part.Style == PartStyle::Sport ? 5 : 6;
  for (int spoke = 0; spoke < spokes; ++spoke) {
    const float angle = 360.0f * static_cast<float>(spoke) / static_cast<float>(spokes);
    const float thick = part.Style == PartStyle::Racing ? 0.012f : 0.022f;
    wheel.Paint(Colors::White);
    if (part.Style == PartStyle::Sport) {
      // Both arms start from one point near the hub and part by 10 degrees at the rim.
      for (const float split : {-5.0f, 5.0f}) {
        wheel.Cylinder(Round(face, 0.05f, angle), Round(face + 0.004f, rim, angle + split), 0.012f,
                       0.014f, 4);
      }
    } else {
      wheel.Cylinder(Round(face, 0.05f, angle), Round(face + 0.004f, rim, angle), thick,
                     thick * 1.3f, 4);
    }
  }
  wheel.Paint(Rgb(0x303038)).Cylinder({face, 0, 0}, {face + 0.012f, 0, 0}, 0.032f, 0.026f, 8);
  for (int nut = 0; nut < 4; ++nut) {
    wheel.Paint(PartColors::Alloy)
        .Cylinder(Round(face, 0.042f, 90.0f * nut + 45),
                  Round(face + 0.014f, 0.042f, 90.0f * nut + 45), 0.008f, 0.008f, 6);
  }
  // Used with the sign it has in the record, since OnSide mirrors the mesh only.
  const Vec3 place(part.WheelColliderOffset, 0, 0);
  return {OnSide({{tyre, materials.Trim}, {wheel, materials.Rims}}, part.location),
          {place, Quat()}};
}

PartBuild Spacer(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  (void)car;
  // Centimetres to metres, with the sign dropped as only thickness matters: -3 gives 0.03.
  const float thickness = static_cast<float>(std::abs(part.WiderOffset)) / 100;
  MeshBuilder spacer;
  spacer.Paint(AccentOf(part.Style, Rgb(0x3070D8)))
      .Cylinder({}, {thickness, 0, 0}, 0.068f, 0.068f, 14);
  spacer.Paint(PartColors::Black)
      .Cylinder({thickness, 0, 0}, {thickness + 0.001f, 0, 0}, 0.03f, 0.03f, 8);
  // Turned 45 degrees from the disk's studs, which are 30 mm long and come through a thinner
  // spacer.
  for (int stud = 0; stud < 4; ++stud) {
    spacer.Paint(PartColors::Alloy)
        .Cylinder(Round(thickness, 0.05f, 90.0f * stud + 45),
                  Round(thickness + 0.012f, 0.05f, 90.0f * stud + 45), 0.009f, 0.009f, 6);
  }
  const Vec3 place = Axis::Right * CarLayout::SideOf(part.location) * HatOut;
  return {OnSide({{spacer, materials.Metal}}, part.location), {place, Quat()}};
}

// A wishbone, along its own Z from its pivots on the body to the ball joint at the hub.
PartBuild Arm(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  const Vec3 hub = car.Hub(part.location);
  const Vec3 pivot = car.ArmPivot(part.location);
  // Stops 3 cm short of the hub's centre, where the ball joint goes: a distance of 0.4 gives 0.37.
  const float length = glm::distance(hub, pivot) - 0.03f;
  const Color tube = AccentOf(part.Style, PartColors::Black);
  MeshBuilder arm;
  arm.Paint(tube);
  for (const float spread : {-0.13f, 0.13f}) {
    arm.Cylinder({spread, 0, 0.01f}, {0, 0, length}, 0.016f, 0.014f, 5);
    arm.Paint(PartColors::Rubber)
        .Cylinder({spread - 0.03f, 0, 0}, {spread + 0.03f, 0, 0}, 0.024f, 0.024f, 8);
    // A paint lasts until the next one, so without this the second leg would come out in rubber.
    arm.Paint(tube);
  }
  arm.Paint(PartColors::Steel).Ball({0, 0, length}, Vec3(0.024f), 6);
  // Turning the arm's Z from the pivot to the hub suits either side without mirroring. The two
  // points must differ, or there is no direction to face.
  return {{{arm.Build(), materials.Metal}}, {pivot - hub, Facing(hub - pivot)}};
}

// Across the rear, along its own Z from the right hub to the left, with the car's front at X.
PartBuild BeamAxle(const CarLayout& car, const PartRecord& part, const PartMaterials& materials) {
  // Taken from the right rear hub whatever the part's own location, as one axle serves both sides.
  const float half = std::abs(car.Hub(Location::RearRight).x);
  const Color iron = AccentOf(part.Style, PartColors::Iron);
  MeshBuilder axle;
  // Every drive type other than FWD gets the live axle.
  if (car.DriveType == Drive::FWD) {
    // A twist beam with its trailing arms.
    axle.Paint(iron).Box({0.02f, 0.02f, 0}, {0.09f, 0.1f, 2 * half - 0.1f});
    for (const float end : {-1.0f, 1.0f}) {
      const Vec3 back(0, 0, end * (half - 0.04f));
      const Vec3 front(0.42f, 0.04f, end * (half - 0.1f));
      axle.Paint(iron).Cylinder(back, front, 0.04f, 0.03f, 6);
      axle.Paint(PartColors::Rubber)
          .Cylinder(front - Vec3(0, 0, 0.04f), front + Vec3(0, 0, 0.04f), 0.035f, 0.035f, 8);
      axle.Paint(PartColors::Steel).Box(back, {0.1f, 0.12f, 0.04f});
    }
  } else {
    // A live axle round its differential.
    axle.Paint(iron).Cylinder({0, 0, -half + 0.02f}, {0, 0, half - 0.02f}, 0.04f, 0.04f, 8);
    axle.Paint(iron).Ball({}, {0.13f, 0.14f, 0.15f}, 10);
    axle.Paint(PartColors::Steel)
        .Cylinder({-0.1f, 0, 0}, {-0.14f, 0, 0}, 0.12f, 0.12f, 12)
        .Cylinder({0.1f, 0, 0}, {0.26f, 0, 0}, 0.06f, 0.045f, 8);
    for (const float end : {-1.0f, 1.0f}) {
      axle.Paint(PartColors::Steel)
          .Cylinder({0, 0, end * (half - 0.02f)}, {0, 0, end * half}, 0.075f, 0.075f, 10);
    }
  }
  // The mesh is centred on its middle, so moving it by half its span puts its right end at the
  // origin and its left end at 2 * half.
  return {{{axle.Build(), materials.Metal}}, {{0, 0, half}, Quat()}};
}

}  // namespace

PartBuild BuildSuspensionPart(const CarLayout& car, const PartRecord& part,
                              const PartMaterials& materials) {
  switch (part.suspensionparttype) {
    case Kind::Hub: return Hub(car, part, materials);
    case Kind::BrakeDisk: return BrakeDisk(car, part, materials);
    case Kind::Caliper: return Caliper(car, part, materials);
    case Kind::Absorber: return Absorber(car, part, materials);
    case Kind::Wheel: return Wheel(car, part, materials);
    case Kind::Wider: return Spacer(car, part, materials);
    case Kind::Arm: return Arm(car, part, materials);
    case Kind::BeamAxle: return BeamAxle(car, part, materials);
    // These kinds, and a value outside the enum, leave the switch and reach the throw, so a caller
    // never gets an empty build.
    case Kind::Other:
    case Kind::NumberOfSuspensionPartTypes: break;
  }
  throw JsonError(Format("There is no model for the suspension part \"{0}\".", part.showedname));
}

}  // namespace Kerbside
