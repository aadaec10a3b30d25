#pragma once

#include <vector>

#include "content/constructor/constructor_parts.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"

// Where things go on a garage car, and what each of its parts looks like. Metres, in the car's
// space unless said: the origin on the ground below its middle, X right, Y up, Z forward.
namespace Kerbside {

using Dorvel::Location;

// The places on one car that its parts and its rig are put at, all at rest.
struct CarLayout {
  // A hub sits this far inside its wheel, and its brake disk half way out.
  static constexpr float HubInset = 0.1f;
  static constexpr float DiskOut = 0.05f;
  // The stock absorbers' travel, which the wheels are hung for.
  static constexpr float Travel = 0.2f;

  CarLayout(const CarDesign& design, Dorvel::Drive drive);

  static float SideOf(Location corner) {
    return corner == Location::FrontLeft || corner == Location::RearLeft ? -1.0f : 1.0f;
  }
  static bool IsFront(Location corner) {
    return corner == Location::FrontLeft || corner == Location::FrontRight;
  }

  Vec3 Wheel(Location corner) const;
  Vec3 Hub(Location corner) const;
  Vec3 Disk(Location corner) const;
  // Where the wheel's physics hangs from.
  Vec3 Mount(Location corner) const;
  // Of the lower arm, on the body, at the arm's height.
  Vec3 ArmPivot(Location corner) const;
  Vec3 RearAxleMiddle() const;
  // A drive shaft's inner joint, on the left or the right; the prop shaft's at the gearbox.
  Vec3 HalfShaftJoint(bool isLeft) const;
  Vec3 PropShaftJoint() const;

  CarDesign Design;
  Dorvel::Drive DriveType;
  // The engine block: for front drive across the car with its gearbox on the left, and for rear
  // drive along it with its gearbox behind. In the engine's own space the crank runs along X with
  // the gearbox towards -X, and the intake is at -Z.
  Pose Engine;
  Pose SteeringWheel;  // its column's axis is Z, towards the dashboard
  Vec3 Hip;            // of the driver's seat
  Pose DriverEye;
  Pose Exhaust;  // the tail pipe's end, facing back
  // The brake and reverse lamps, on the left.
  Vec3 TailLamp;
  Vec3 ReverseLamp;
};

// The materials of one car's parts.
struct PartMaterials {
  SharedMaterial Paint;  // the car's, named CarPaint
  SharedMaterial Rims;   // named RimPaint
  SharedMaterial Trim;
  SharedMaterial Metal;
  SharedMaterial Glass;
};

// A part's look and its pose relative to what it is placed under on the car: its group's root,
// the engine block, its hub or brake disk, or a dummy.
struct PartBuild {
  std::vector<ModelPart> Model;
  Pose Local;
};

PartBuild BuildPartModel(const CarLayout& car, const PartRecord& part,
                         const PartMaterials& materials);

// What the parts of each group are made of.
PartBuild BuildBodyPart(const CarLayout& car, const PartRecord& part,
                        const PartMaterials& materials);
PartBuild BuildEnginePart(const CarLayout& car, const PartRecord& part,
                          const PartMaterials& materials);
PartBuild BuildSuspensionPart(const CarLayout& car, const PartRecord& part,
                              const PartMaterials& materials);

// A mesh drawn in the car's space, seen from a part that stands at `place` in it.
SharedMesh InPartSpace(const MeshBuilder& mesh, const Pose& place);
SharedMesh InPartSpace(const Geometry& carSpace, const Pose& place);
// The same for the car's paint, which also gets the coordinates that a vinyl is laid on by: U
// runs from the tail to the nose, and V round the car, from the left sill (0) over the roof's
// middle (0.5) to the right sill (1).
SharedMesh PaintInPartSpace(const MeshBuilder& mesh, const Pose& place, const CarDesign& car);
SharedMesh PaintInPartSpace(Geometry carSpace, const Pose& place, const CarDesign& car);

// The decal of a vinyl, to multiply the paint by.
SharedTexture VinylTexture(VinylPattern pattern);

namespace PartColors {
constexpr Color Iron = Rgb(0x5C5F68);
constexpr Color Alloy = Rgb(0xA9AEB8);
constexpr Color Steel = Rgb(0x7C8089);
constexpr Color Black = Rgb(0x202128);
constexpr Color Rubber = Rgb(0x24242C);
constexpr Color Brass = Rgb(0xC8A048);
constexpr Color Sport = Rgb(0xD8321E);  // the red of the upgrades
constexpr Color Racing = Rgb(0xF0B418);
}  // namespace PartColors

// The colour that the style of an upgrade shows in.
Color AccentOf(PartStyle style, Color stock);

}  // namespace Kerbside
