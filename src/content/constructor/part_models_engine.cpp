/*
 * Builds the model and pose of one engine part, chosen by its type, from simple solids. The parts
 * are drawn separately but fit because they share the constants for bores, heights, belt plane and
 * intake. BuildEnginePart lets most builders fill one mesh and wraps it with Whole at the block's
 * origin. The block itself gets the engine's pose in the car, the camshaft is raised to its axis,
 * and the shafts are measured between two points of the car and then turned into the block's
 * space.
 */
#include "content/constructor/part_models.h"

#include "engine/core/format.h"
#include "engine/io/json.h"

// The engine's parts, each in the block's space: the crank runs along X at the origin, the
// timing belt is at +X and the gearbox at -X, the head is on top, the intake at -Z and the
// exhaust at +Z. The block is 0.5 m long, from 0.12 m below the crank to 0.26 m above it.
namespace Kerbside {
namespace {

using Dorvel::Drive;
using Kind = Dorvel::EnginePartType;

// The cylinders' centres along X, 12 cm apart. The order matters: Pistons and Crankshaft treat
// indices 0 and 3 as the outer pair, and Camshaft counts on two lobes for each of four entries, so
// another number of cylinders needs changes there too.
constexpr float Bores[] = {-0.18f, -0.06f, 0.06f, 0.18f};
// The joint between block and head: the block's box ends here, the head's begins here, and the
// piston crowns are measured from it.
constexpr float BlockTop = 0.26f;
constexpr float HeadTop = 0.36f;
// The camshaft's axis, 2.5 cm above the head. The bearing caps, the belt's upper arc and the
// camshaft's pose all have to use the same value.
constexpr float CamHeight = 0.385f;
// The middle of the belt and of both pulleys. The block ends at X 0.25 and the pulleys are 2.4 cm
// wide, so they begin at 0.263, clear of it.
constexpr float BeltPlane = 0.275f;
// The line of the intake's main tube. The carburetor, the air filter and the compressor's charge
// pipe stand on it too.
constexpr float IntakeZ = -0.27f;

// A point on a circle about the X axis, with the angle in degrees: 0 is straight up and 90 is
// towards the exhaust. A radius of 0.062 at 90 gives Y 0 and Z 0.062.
Vec3 AroundX(float x, float radius, float angle) {
  const float a = glm::radians(angle);
  return {x, radius * std::cos(a), radius * std::sin(a)};
}

// The whole mesh gets the one metal material, and `place` only shifts it: parts made this way are
// never turned against the block.
PartBuild Whole(MeshBuilder& mesh, const PartMaterials& materials, Vec3 place = {}) {
  return {{{mesh.Build(), materials.Metal}}, {place, Quat()}};
}

MeshBuilder Block(const PartRecord& part) {
  const Color iron = AccentOf(part.Style, PartColors::Iron);
  MeshBuilder block;
  block.Paint(part.Style == PartStyle::Stock ? iron : PartColors::Alloy)
      .Box({0, 0.07f, 0}, {0.5f, 0.38f, 0.28f});
  for (const float side : {-1.0f, 1.0f}) {
    for (const float x : Bores) {
      block.Box({x, 0.1f, side * 0.145f}, {0.03f, 0.26f, 0.012f});
    }
    block.Paint(PartColors::Rubber).Box({0.05f, 0.02f, side * 0.17f}, {0.08f, 0.08f, 0.05f});
    block.Paint(iron);
  }
  for (const float x : Bores) {
    // The dark bores rise 2 mm above the block. A piston at the top of its stroke ends 3 mm above
    // it and shows as a lid in the bore, while a lowered one is hidden beneath the dark disc.
    block.Paint(Rgb(0x2C2C34))
        .Cylinder({x, BlockTop, 0}, {x, BlockTop + 0.002f, 0}, 0.045f, 0.045f, 10);
  }
  // The oil filter, the dipstick and the accent of an upgrade.
  block.Paint(Rgb(0x2A66C8))
      .Cylinder({0.1f, -0.02f, 0.14f}, {0.1f, -0.02f, 0.22f}, 0.045f, 0.045f, 8);
  block.Paint(Rgb(0xF0C020))
      .Cylinder({-0.2f, 0.12f, -0.14f}, {-0.2f, 0.26f, -0.16f}, 0.008f, 0.008f, 4);
  if (part.Style != PartStyle::Stock) {
    block.Paint(AccentOf(part.Style, iron)).Box({0, 0.2f, 0.142f}, {0.42f, 0.04f, 0.01f});
  }
  return block;
}

MeshBuilder CylinderHead(const PartRecord& part) {
  MeshBuilder head;
  head.Paint(AccentOf(part.Style, PartColors::Alloy))
      .Box({0, (BlockTop + HeadTop) / 2, 0}, {0.5f, HeadTop - BlockTop, 0.27f});
  // The exhaust manifold on the one side, the ports on the other.
  for (const float x : Bores) {
    // Each runner leaves the head at its bore, closes in to 0.6 of its X and then meets the others
    // in the middle. The outer one goes from 0.18 over 0.108 to 0, where a single pipe leads down.
    head.Paint(Rgb(0x6A5A50))
        .Cylinder({x, 0.31f, 0.135f}, {x * 0.6f, 0.24f, 0.2f}, 0.022f, 0.022f, 5)
        .Cylinder({x * 0.6f, 0.24f, 0.2f}, {0, 0.14f, 0.22f}, 0.022f, 0.024f, 5);
    // The ports are at the height and face where the runners of IntakeManifold start, so the two
    // have to move together.
    head.Paint(Rgb(0x1A1A20)).Box({x, 0.31f, -0.136f}, {0.05f, 0.04f, 0.004f});
  }
  head.Paint(Rgb(0x6A5A50)).Cylinder({0, 0.14f, 0.22f}, {0, 0.02f, 0.24f}, 0.035f, 0.03f, 6);
  return head;
}

MeshBuilder HeadCover(const PartRecord& part) {
  const Color cover = AccentOf(part.Style, Rgb(0x2E3340));
  MeshBuilder mesh;
  // The cover begins at Y 0.40 and so encloses the tops of the bearing caps and their bolts, which
  // reach 0.415.
  mesh.Paint(cover)
      .Box({0, 0.425f, 0}, {0.5f, 0.05f, 0.25f})
      .Box({0, 0.458f, 0}, {0.44f, 0.02f, 0.2f});
  for (const float z : {-0.05f, 0.0f, 0.05f}) {
    mesh.Paint(cover * 0.8f).Box({0.04f, 0.47f, z}, {0.3f, 0.008f, 0.012f});
  }
  mesh.Paint(Rgb(0xF0C020))
      .Cylinder({-0.18f, 0.468f, 0.05f}, {-0.18f, 0.49f, 0.05f}, 0.025f, 0.025f, 8);
  return mesh;
}

// About its own axis, which spins.
MeshBuilder Camshaft(const PartRecord& part) {
  MeshBuilder cam;
  cam.Paint(AccentOf(part.Style, PartColors::Steel))
      .Cylinder({-0.26f, 0, 0}, {0.26f, 0, 0}, 0.012f, 0.012f, 6);
  for (size_t lobe = 0; lobe < 8; ++lobe) {
    // Two lobes for each bore, 2.5 cm to either side of its centre. Lobe 5 belongs to bore 2 and
    // sits at 0.06 + 0.025 = 0.085.
    const float x = Bores[lobe / 2] + (lobe % 2 ? 0.025f : -0.025f);
    const float angle = 90.0f * static_cast<float>(lobe);
    const float lift = part.Style == PartStyle::Stock ? 0.01f : 0.014f;
    cam.Paint(PartColors::Alloy)
        .Ball(AroundX(x, lift, angle), {0.009f, 0.022f + lift, 0.022f + lift}, 6);
  }
  cam.Paint(PartColors::Black)
      .Cylinder({BeltPlane - 0.012f, 0, 0}, {BeltPlane + 0.012f, 0, 0}, 0.055f, 0.055f, 16);
  cam.Paint(PartColors::Alloy)
      .Cylinder({BeltPlane + 0.012f, 0, 0}, {BeltPlane + 0.016f, 0, 0}, 0.02f, 0.02f, 6);
  return cam;
}

MeshBuilder BearingBridge() {
  MeshBuilder bridge;
  bridge.Paint(PartColors::Alloy);
  for (const float z : {-0.055f, 0.055f}) bridge.Box({0, 0.372f, z}, {0.52f, 0.018f, 0.03f});
  // The caps stand midway between the bores and beyond the outer ones, where they miss the lobes.
  for (const float x : {-0.24f, -0.12f, 0.0f, 0.12f, 0.24f}) {
    bridge.Box({x, CamHeight + 0.004f, 0}, {0.03f, 0.03f, 0.13f});
    for (const float z : {-0.05f, 0.05f}) {
      bridge.Paint(PartColors::Steel)
          .Cylinder({x, CamHeight + 0.02f, z}, {x, CamHeight + 0.03f, z}, 0.008f, 0.008f, 6);
      // The colour stays set on the builder, so it goes back to alloy for the next cap.
      bridge.Paint(PartColors::Alloy);
    }
  }
  return bridge;
}

MeshBuilder TimingBelt() {
  // The belt's radii at the two pulleys. They go with the pulleys drawn in Crankshaft, 0.062, and
  // Camshaft, 0.055, and have to change with them.
  constexpr float Crank = 0.062f;
  constexpr float Cam = 0.057f;
  constexpr int Steps = 8;
  MeshBuilder belt;
  // Lays short straight pieces along an arc, eight to each half turn, so 22.5 degrees apiece. The
  // X passed to AroundX is 0 because the centre already lies in the belt's plane.
  const auto arc = [&](Vec3 centre, float radius, float from, float to) {
    for (int step = 0; step < Steps; ++step) {
      const float a = glm::mix(from, to, static_cast<float>(step) / Steps);
      const float b = glm::mix(from, to, static_cast<float>(step + 1) / Steps);
      belt.Cylinder(centre + AroundX(0, radius, a), centre + AroundX(0, radius, b), 0.006f, 0.006f,
                    4, Shading::Flat);
    }
  };
  belt.Paint(PartColors::Rubber);
  const Vec3 crank(BeltPlane, 0, 0);
  const Vec3 cam(BeltPlane, CamHeight, 0);
  // From 90 to 270 degrees the belt goes under the crank, and from -90 to 90 over the cam. Both
  // arcs end level with their centres, where the two straight runs join them.
  arc(crank, Crank, 90, 270);
  arc(cam, Cam, -90, 90);
  for (const float side : {-1.0f, 1.0f}) {
    belt.Cylinder(crank + Vec3(0, 0, side * Crank), cam + Vec3(0, 0, side * Cam), 0.006f, 0.006f, 4,
                  Shading::Flat);
  }
  // The tensioner.
  belt.Paint(PartColors::Alloy)
      .Cylinder({BeltPlane - 0.01f, 0.2f, 0.085f}, {BeltPlane + 0.012f, 0.2f, 0.085f}, 0.025f,
                0.025f, 10);
  belt.Paint(Rgb(0xE8E4D8)).Box({BeltPlane + 0.004f, 0.2f, Cam + 0.001f}, {0.002f, 0.08f, 0.004f});
  return belt;
}

MeshBuilder Pistons(const PartRecord& part) {
  MeshBuilder pistons;
  for (size_t i = 0; i < std::size(Bores); ++i) {
    const float x = Bores[i];
    // The pistons are drawn at rest, with the outer pair at the top and the inner pair 4 cm lower.
    // Crankshaft splits its webs into the same pairs.
    const float lift = i == 0 || i == 3 ? 0.0f : -0.04f;
    const float crown = BlockTop + 0.003f + lift;
    pistons.Paint(AccentOf(part.Style, PartColors::Alloy))
        .Cylinder({x, crown - 0.065f, 0}, {x, crown, 0}, 0.042f, 0.042f, 10);
    for (const float ring : {0.012f, 0.022f}) {
      // The rings are half a millimetre wider than the piston, or its wall would hide them.
      pistons.Paint(PartColors::Black)
          .Cylinder({x, crown - ring - 0.003f, 0}, {x, crown - ring, 0}, 0.0425f, 0.0425f, 10);
    }
    pistons.Paint(PartColors::Steel)
        .Box({x, (crown - 0.06f) / 2, 0}, {0.018f, crown - 0.06f, 0.028f})
        .Cylinder({x - 0.02f, 0, 0}, {x + 0.02f, 0, 0}, 0.03f, 0.03f, 8);
  }
  return pistons;
}

// About its own axis, which spins.
MeshBuilder Crankshaft(const PartRecord& part) {
  // Its axis is the block's origin, so it can spin without a pose of its own, unlike the camshaft.
  MeshBuilder crank;
  const Color steel = AccentOf(part.Style, PartColors::Steel);
  crank.Paint(steel).Cylinder({-0.27f, 0, 0}, {0.3f, 0, 0}, 0.026f, 0.026f, 8);
  for (size_t i = 0; i < std::size(Bores); ++i) {
    const float throwSide = i == 0 || i == 3 ? 1.0f : -1.0f;
    for (const float web : {-0.026f, 0.026f}) {
      // The webs hang to the side away from the throw: downwards for the outer pair, whose pistons
      // are up, and upwards for the inner one.
      crank.Box({Bores[i] + web, -throwSide * 0.02f, 0}, {0.014f, 0.1f, 0.08f});
    }
  }
  crank.Paint(PartColors::Black)
      .Cylinder({BeltPlane - 0.012f, 0, 0}, {BeltPlane + 0.012f, 0, 0}, 0.062f, 0.062f, 16);
  // The flywheel has to stay within the gearbox's bell, which is still about 17 cm in radius where
  // this disc of 14 cm ends.
  crank.Paint(PartColors::Iron).Cylinder({-0.3f, 0, 0}, {-0.275f, 0, 0}, 0.14f, 0.14f, 18);
  // The mark sits off the axis, so the turning can be seen on a disc that looks much the same at
  // each angle.
  crank.Paint(PartColors::Alloy).Box({-0.301f, 0.09f, 0}, {0.002f, 0.03f, 0.012f});
  return crank;
}

MeshBuilder OilPan(const PartRecord& part) {
  MeshBuilder pan;
  pan.Paint(AccentOf(part.Style, PartColors::Black))
      .Box({0, -0.13f, 0}, {0.5f, 0.02f, 0.3f})
      .Box({0.04f, -0.18f, 0}, {0.4f, 0.08f, 0.24f});
  pan.Paint(PartColors::Alloy).Cylinder({0.05f, -0.22f, 0}, {0.05f, -0.23f, 0}, 0.015f, 0.015f, 6);
  return pan;
}

MeshBuilder IntakeManifold(const PartRecord& part) {
  const Color metal = AccentOf(part.Style, PartColors::Alloy);
  MeshBuilder intake;
  intake.Paint(metal);
  for (const float x : Bores) {
    const Vec3 port(x, 0.31f, -0.135f);
    const Vec3 bend(x * 0.85f, 0.32f, -0.2f);
    // The runners close in from the ports to half their X, so the outer ones arrive at 0.09, well
    // inside the tube that ends at 0.2.
    intake.Cylinder(port, bend, 0.02f, 0.022f, 6)
        .Cylinder(bend, {x * 0.5f, 0.27f, IntakeZ}, 0.022f, 0.024f, 6);
  }
  intake.Cylinder({-0.2f, 0.27f, IntakeZ}, {0.2f, 0.27f, IntakeZ}, 0.045f, 0.045f, 8);
  return intake;
}

MeshBuilder Carburetor(const PartRecord& part) {
  MeshBuilder carb;
  const int barrels = part.Style == PartStyle::Stock ? 1 : 2;
  for (int i = 0; i < barrels; ++i) {
    const float x = barrels == 1 ? 0 : (i == 0 ? -0.07f : 0.07f);
    // The body starts at Y 0.30, 1.5 cm inside the intake's tube, so there is no gap between them.
    // Its mouth ends at 0.38, where AirFilter begins.
    carb.Paint(PartColors::Brass).Box({x, 0.335f, IntakeZ}, {0.09f, 0.07f, 0.09f});
    carb.Paint(PartColors::Alloy)
        .Cylinder({x, 0.37f, IntakeZ}, {x, 0.38f, IntakeZ}, 0.04f, 0.04f, 10);
    carb.Paint(PartColors::Steel)
        .Cylinder({x + 0.05f, 0.33f, IntakeZ - 0.02f}, {x + 0.05f, 0.33f, IntakeZ + 0.03f}, 0.01f,
                  0.01f, 5);
  }
  return carb;
}

MeshBuilder AirFilter(const PartRecord& part) {
  MeshBuilder filter;
  const Vec3 base(0, 0.38f, IntakeZ);
  if (part.Style == PartStyle::Stock) {
    filter.Paint(PartColors::Black).Cylinder(base, base + Vec3(0, 0.05f, 0), 0.11f, 0.11f, 14);
    filter.Paint(PartColors::Alloy)
        .Cylinder(base + Vec3(0, 0.05f, 0), base + Vec3(0, 0.056f, 0), 0.1f, 0.1f, 14)
        .Cylinder(base + Vec3(0, 0.056f, 0), base + Vec3(0, 0.066f, 0), 0.015f, 0.012f, 6);
  } else {
    // A cone filter.
    filter.Paint(PartColors::Alloy).Cylinder(base, base + Vec3(0, 0.02f, 0), 0.05f, 0.05f, 10);
    filter.Paint(AccentOf(part.Style, PartColors::Sport))
        .Cylinder(base + Vec3(0, 0.02f, 0), base + Vec3(0, 0.09f, 0.02f), 0.07f, 0.045f, 12);
    filter.Paint(PartColors::Black)
        .Cylinder(base + Vec3(0, 0.09f, 0.02f), base + Vec3(0, 0.095f, 0.021f), 0.046f, 0.046f, 12);
  }
  return filter;
}

MeshBuilder Ignition(const PartRecord& part) {
  MeshBuilder ignition;
  const Vec3 distributor(-0.28f, 0.32f, 0.06f);
  ignition.Paint(PartColors::Alloy)
      .Cylinder(distributor + Vec3(0.03f, 0, 0), distributor, 0.03f, 0.03f, 8);
  ignition.Paint(PartColors::Black)
      .Cylinder(distributor, distributor - Vec3(0.05f, 0, 0), 0.04f, 0.035f, 8);
  const Color lead = AccentOf(part.Style, PartColors::Black);
  for (const float x : Bores) {
    const Vec3 plug(x, 0.375f, 0.1f);
    // Each lead goes by a point halfway along X but higher and further out than both its ends,
    // which bends it clear of the head. For the bore at 0.18 that point is at -0.05.
    const Vec3 sag((x + distributor.x) / 2, 0.4f, 0.13f);
    ignition.Paint(lead)
        .Cylinder(distributor - Vec3(0.05f, 0, 0), sag, 0.006f, 0.006f, 4, Shading::Flat)
        .Cylinder(sag, plug, 0.006f, 0.006f, 4, Shading::Flat);
    ignition.Paint(Rgb(0xE8E4D8)).Cylinder(plug, plug - Vec3(0, 0.02f, 0), 0.01f, 0.01f, 5);
  }
  ignition.Paint(PartColors::Black).Box({-0.3f, 0.2f, 0.12f}, {0.05f, 0.08f, 0.05f});
  return ignition;
}

MeshBuilder GearBox(const CarLayout& car, const PartRecord& part) {
  const Color alloy = AccentOf(part.Style, PartColors::Alloy);
  MeshBuilder box;
  // The bell starts at the block's end and narrows to where either gearbox begins, at -0.37, so
  // this piece serves both layouts.
  box.Paint(alloy).Cylinder({-0.25f, 0.01f, 0}, {-0.37f, 0, 0}, 0.19f, 0.14f, 12);
  // With front drive the box is short and wide with the final drive at its side; with any other
  // drive it is long, and its tail at -0.92 points to the rear.
  if (car.DriveType == Drive::FWD) {
    box.Box({-0.46f, 0.0f, -0.06f}, {0.18f, 0.22f, 0.3f});
    box.Paint(alloy * 0.9f)
        .Cylinder({-0.5f, -0.05f, -0.18f}, {-0.38f, -0.05f, -0.18f}, 0.08f, 0.08f, 10);
  } else {
    box.Box({-0.6f, -0.01f, 0}, {0.46f, 0.2f, 0.2f});
    box.Paint(alloy * 0.9f).Cylinder({-0.83f, -0.04f, 0}, {-0.92f, -0.06f, 0}, 0.07f, 0.05f, 8);
  }
  for (int rib = 0; rib < 4; ++rib) {
    box.Paint(alloy * 0.85f).Box({-0.42f - 0.1f * rib, 0.11f, 0}, {0.012f, 0.02f, 0.16f});
  }
  box.Paint(PartColors::Black)
      .Cylinder({-0.45f, 0.11f, 0.02f}, {-0.5f, 0.3f, 0.04f}, 0.01f, 0.01f, 5);
  box.Paint(part.Style == PartStyle::Stock ? PartColors::Black : AccentOf(part.Style, alloy))
      .Ball({-0.5f, 0.31f, 0.04f}, Vec3(0.025f), 6);
  return box;
}

MeshBuilder Compressor(const PartRecord& part) {
  MeshBuilder turbo;
  const Vec3 axis(0.06f, 0.17f, 0.29f);
  turbo.Paint(Rgb(0x7A5444))
      .Cylinder(axis + Vec3(0.02f, 0, 0), axis + Vec3(0.08f, 0, 0), 0.075f, 0.07f, 12);
  turbo.Paint(AccentOf(part.Style, PartColors::Alloy))
      .Cylinder(axis - Vec3(0.08f, 0, 0), axis - Vec3(0.02f, 0, 0), 0.07f, 0.08f, 12);
  turbo.Paint(PartColors::Steel)
      .Cylinder(axis - Vec3(0.02f, 0, 0), axis + Vec3(0.02f, 0, 0), 0.035f, 0.035f, 8);
  turbo.Paint(PartColors::Black)
      .Cylinder(axis - Vec3(0.08f, 0, 0), axis - Vec3(0.11f, 0, 0), 0.045f, 0.05f, 10);
  // Its charge pipe over the head to the intake.
  const Vec3 out = axis + Vec3(-0.05f, 0.08f, 0);
  const Vec3 over(-0.1f, 0.5f, 0.16f);
  const Vec3 down(-0.1f, 0.5f, IntakeZ);
  turbo.Paint(PartColors::Alloy)
      .Cylinder(out, over, 0.028f, 0.028f, 6)
      .Cylinder(over, down, 0.028f, 0.028f, 6)
      .Cylinder(down, {-0.1f, 0.3f, IntakeZ}, 0.028f, 0.028f, 6);
  return turbo;
}

// A shaft from its joint at the gearbox to what it drives, along its own Z.
PartBuild Shaft(const CarLayout& car, const PartRecord& part, const PartMaterials& materials,
                Vec3 joint, Vec3 target, float stopShort, bool isProp) {
  const float length = glm::distance(joint, target) - stopShort;
  MeshBuilder shaft;
  const Color steel = AccentOf(part.Style, PartColors::Steel);
  if (isProp) {
    shaft.Paint(steel).Cylinder({0, 0, 0.06f}, {0, 0, length - 0.06f}, 0.035f, 0.035f, 8);
    for (const float end : {0.03f, length - 0.03f}) {
      shaft.Paint(PartColors::Iron)
          .Box({0, 0, end}, {0.09f, 0.02f, 0.02f})
          .Box({0, 0, end}, {0.02f, 0.09f, 0.02f});
    }
    shaft.Paint(PartColors::Rubber)
        .Cylinder({0, 0, length / 2 - 0.03f}, {0, 0, length / 2 + 0.03f}, 0.055f, 0.055f, 8);
  } else {
    shaft.Paint(steel).Cylinder({0, 0, 0.05f}, {0, 0, length - 0.05f}, 0.016f, 0.016f, 6);
    for (const bool isOuter : {false, true}) {
      const float end = isOuter ? length : 0;
      // Points from this end towards the middle, so that one set of measures serves for both
      // joints: the boots narrow inwards at either end.
      const float in = isOuter ? -1.0f : 1.0f;
      shaft.Paint(PartColors::Alloy)
          .Cylinder({0, 0, end}, {0, 0, end + in * 0.02f}, 0.042f, 0.042f, 8);
      shaft.Paint(PartColors::Rubber)
          .Cylinder({0, 0, end + in * 0.02f}, {0, 0, end + in * 0.08f}, 0.038f, 0.018f, 8);
    }
  }
  // Undoes the engine's pose, as the shaft's pose is relative to the block. For a unit rotation
  // the conjugate is the inverse. The shift is taken off before turning, the reverse of how a pose
  // is applied.
  const Quat back = glm::conjugate(car.Engine.Rotation);
  const Pose local{back * (joint - car.Engine.Position), back * Facing(target - joint)};
  return {{{shaft.Build(), materials.Metal}}, local};
}

}  // namespace

// Cases that break leave their mesh to the Whole call at the end; those with a pose of their own
// return at once. There is no default, so a new type needs a case here, or it would arrive at
// Whole with an empty mesh.
PartBuild BuildEnginePart(const CarLayout& car, const PartRecord& part,
                          const PartMaterials& materials) {
  MeshBuilder mesh;
  switch (part.engineparttype) {
    case Kind::EngineBlock:
      // It stands where the engine dummy is.
      mesh = Block(part);
      return {{{mesh.Build(), materials.Metal}}, car.Engine};
    case Kind::CylinderHead: mesh = CylinderHead(part); break;
    case Kind::CylinderHeadCover: mesh = HeadCover(part); break;
    case Kind::Camshaft: mesh = Camshaft(part); return Whole(mesh, materials, {0, CamHeight, 0});
    case Kind::CamshaftBearingBridge: mesh = BearingBridge(); break;
    case Kind::AirFilter: mesh = AirFilter(part); break;
    case Kind::Pistons: mesh = Pistons(part); break;
    case Kind::Crankshaft: mesh = Crankshaft(part); break;
    case Kind::Carburetor: mesh = Carburetor(part); break;
    case Kind::IntakeManifold: mesh = IntakeManifold(part); break;
    case Kind::TimingBelt: mesh = TimingBelt(); break;
    case Kind::IgnitionSystem: mesh = Ignition(part); break;
    case Kind::OilPan: mesh = OilPan(part); break;
    case Kind::GearBox: mesh = GearBox(car, part); break;
    case Kind::Compressor: mesh = Compressor(part); break;
    case Kind::DriveshaftL:
    case Kind::DriveshaftR: {
      const bool isLeft = part.engineparttype == Kind::DriveshaftL;
      const Location corner = isLeft ? Location::FrontLeft : Location::FrontRight;
      // The half shafts go to the front wheels' disks and stop 1 cm before them. The long shaft
      // below ends 27 cm before the middle of the rear axle.
      return Shaft(car, part, materials, car.HalfShaftJoint(isLeft), car.Disk(corner), 0.01f,
                   false);
    }
    case Kind::DriveshaftRWD:
      return Shaft(car, part, materials, car.PropShaftJoint(), car.RearAxleMiddle(), 0.27f, true);
    case Kind::Other:
    case Kind::NumberOfEnginePartTypes:
      throw JsonError(Format("There is no model for the engine part \"{0}\".", part.showedname));
  }
  return Whole(mesh, materials);
}

}  // namespace Kerbside
