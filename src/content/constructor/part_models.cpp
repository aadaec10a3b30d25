/*
 * Works out where things sit on a car and turns meshes drawn in the car's space into those of
 * single parts. CarLayout derives its places from the CarDesign and the drive; BuildPartModel
 * passes each part on to the builder of its group. Painted meshes get their vinyl coordinates from
 * WrapCoordinates while still in the car's space and only then move into the part's. The patterns
 * below read those same coordinates, so the mapping and the patterns must change together.
 */
#include "content/constructor/part_models.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Kerbside {
namespace {

using Dorvel::Drive;
using Dorvel::PartType;

// Turns first, then moves. There is no scale in it, so it can always be inverted.
Mat4 MatrixOf(const Pose& pose) {
  return glm::translate(Mat4(1), pose.Position) * glm::mat4_cast(pose.Rotation);
}

// Round the car: the top by its width, the flanks by their height, so that a stripe keeps its
// width from the bonnet over the roof to the boot.
Vec2 WrapCoordinates(const Vertex& vertex, const CarDesign& car) {
  const Vec3 at = vertex.Position;
  const Vec3 normal = vertex.Normal;
  const float u = std::clamp((at.z + car.Length / 2) / car.Length, 0.0f, 1.0f);
  // Surfaces facing up, or mostly forwards or back, count as the top and take V from 0.25 at the
  // left edge to 0.75 at the right.
  if (normal.y > 0.5f || std::abs(normal.z) > 0.7f) {
    return {u, std::clamp(0.5f + 0.25f * at.x / (car.Width / 2), 0.0f, 1.0f)};
  }
  // The flanks fill the rest. V reaches 0.25 just above the belt line, where the top's range
  // begins, so a pattern carries on over the shoulder.
  const float up = 0.25f * std::clamp(at.y / (car.BeltHeight + 0.05f), 0.0f, 1.0f);
  return {u, at.x < 0 ? up : 1 - up};
}

// Two stripes, mirrored about the middle. Half of V spans the car's width, so on a car 1.8 m wide
// they run from about 6.5 to 18 cm out on each side.
Color StripesAt(Vec2 uv) {
  const float fromMiddle = std::abs(uv.y - 0.5f);
  return fromMiddle > 0.018f && fromMiddle < 0.05f ? Rgb(0x1C1C22) : Colors::White;
}

// Up a flank from its sill (0) to its shoulder (1), or nothing on the top.
std::optional<float> FlankHeight(float v) {
  if (v < 0.25f) return v / 0.25f;
  if (v > 0.75f) return (1 - v) / 0.25f;
  return std::nullopt;
}

Color FlamesAt(Vec2 uv) {
  const std::optional<float> height = FlankHeight(uv.y);
  if (!height) return Colors::White;
  // Runs from -1 to 1 over the flank between heights 0.23 and 0.87; outside that there is no
  // flame.
  const float fromMiddle = (*height - 0.55f) / 0.32f;
  if (std::abs(fromMiddle) >= 1) return Colors::White;
  // Tongues that lick back from the nose.
  const float reach =
      0.5f * (1 - fromMiddle * fromMiddle) * (0.72f + 0.28f * std::sin(*height * 31));
  // Distance from the nose as a share of the length. The tongues reach at most 0.5, shrink to
  // nothing at the band's edges, and the sine makes their lengths uneven.
  const float back = 1 - uv.x;
  // Multiplied into the paint, so a darker rim round a lighter heart shows on every colour.
  if (back < 0.6f * reach) return Rgb(0x8C7A70);
  return back < reach ? Rgb(0x1E1616) : Colors::White;
}

Color CheckerAt(Vec2 uv) {
  const std::optional<float> height = FlankHeight(uv.y);
  if (!height || *height < 0.38f || *height > 0.62f || uv.x < 0.12f || uv.x > 0.9f) {
    return Colors::White;
  }
  // Column and row numbers are added, so the colour changes with a step either way. At U 0.5 and
  // height 0.5 that is 24 + 1, odd, and so white.
  const int cell = static_cast<int>(uv.x * 48) + static_cast<int>((*height - 0.38f) / 0.08f);
  return cell % 2 == 0 ? Rgb(0x18181E) : Colors::White;
}

}  // namespace

CarLayout::CarLayout(const CarDesign& design, Dorvel::Drive drive)
    : Design(design), DriveType(drive) {
  const float front = design.Axle(true);
  // Lengthwise, the engine is turned by -90 degrees, which points its gearbox end, -X, to the back
  // of the car.
  Engine = drive == Drive::FWD ? Pose{{0.06f, 0.36f, front + 0.18f}, Quat()}
                               : Pose{{0, 0.38f, front - 0.08f}, FromEuler({0, -90, 0})};
  // Whichever limit lies further back wins. The hip is measured from the dashboard, and the wheel
  // and the eye from the hip, so this order matters.
  const float dash = std::min(design.Cowl - 0.3f, design.DoorFront() - 0.1f);
  Hip = {-design.Width * 0.21f, design.BeltHeight - 0.46f, dash - 0.95f};
  SteeringWheel = {{Hip.x, design.BeltHeight + 0.02f, dash - 0.17f}, FromEuler({20, 0, 0})};
  // The eye is 0.74 above the hip but stays at least 0.16 under the roof: with the hip at 0.5 and
  // a roof at 1.3 it ends up at 1.14, not 1.24.
  DriverEye = {{Hip.x, std::min(Hip.y + 0.74f, design.RoofHeight - 0.16f), Hip.z + 0.12f},
               FromEuler({6, 0, 0})};
  Exhaust = {{design.Width * 0.28f, 0.25f, -design.Nose() - 0.06f}, Facing(-Axis::Forward)};
  TailLamp = {-design.Width * 0.3f, design.TailHeight - 0.17f, -design.Nose()};
  ReverseLamp = TailLamp + Vec3(0.14f, 0, 0);
}

Vec3 CarLayout::Wheel(Location corner) const { return Design.Hub(IsFront(corner), SideOf(corner)); }

Vec3 CarLayout::Hub(Location corner) const {
  // SideOf is -1 on the left, so subtracting moves inwards on both sides: a left wheel at X -0.75
  // has its hub at -0.65 and its disk at -0.70.
  return Wheel(corner) - Axis::Right * SideOf(corner) * HubInset;
}

Vec3 CarLayout::Disk(Location corner) const {
  return Hub(corner) + Axis::Right * SideOf(corner) * DiskOut;
}

Vec3 CarLayout::Mount(Location corner) const { return Wheel(corner) + Axis::Up * Travel / 2.0f; }

Vec3 CarLayout::ArmPivot(Location corner) const {
  const Vec3 hub = Hub(corner);
  return {hub.x - SideOf(corner) * 0.4f, hub.y - 0.08f, hub.z};
}

Vec3 CarLayout::RearAxleMiddle() const {
  // Height and Z are read from the left hub alone, which relies on the rear hubs being level with
  // each other.
  const Vec3 hub = Hub(Location::RearLeft);
  return {0, hub.y, hub.z};
}

Vec3 CarLayout::HalfShaftJoint(bool isLeft) const {
  const Vec3 local = isLeft ? Vec3(-0.45f, -0.05f, -0.18f) : Vec3(-0.15f, -0.05f, -0.18f);
  return Engine.Position + Engine.Rotation * local;
}

Vec3 CarLayout::PropShaftJoint() const {
  // In the engine's own space. With the lengthwise engine this comes to 1 m behind the front axle,
  // at a height of 0.32.
  return Engine.Position + Engine.Rotation * Vec3(-0.92f, -0.06f, 0);
}

SharedMesh InPartSpace(const MeshBuilder& mesh, const Pose& place) {
  return InPartSpace(mesh.Build()->Shape(), place);
}

SharedMesh InPartSpace(const Geometry& carSpace, const Pose& place) {
  Geometry partSpace;
  // The inverse takes car space to part space: for a part at X 1 with no turn, a point at X 1.2
  // lands at 0.2.
  partSpace.Append(carSpace, glm::inverse(MatrixOf(place)));
  return std::make_shared<Mesh>(std::move(partSpace));
}

SharedMesh PaintInPartSpace(const MeshBuilder& mesh, const Pose& place, const CarDesign& car) {
  return PaintInPartSpace(mesh.Build()->Shape(), place, car);
}

SharedMesh PaintInPartSpace(Geometry carSpace, const Pose& place, const CarDesign& car) {
  // Must come before the move, as the mapping reads positions and normals in the car's space. The
  // geometry is taken by value because its coordinates are overwritten here.
  for (Vertex& vertex : carSpace.Vertices) vertex.Uv = WrapCoordinates(vertex, car);
  return InPartSpace(carSpace, place);
}

SharedTexture VinylTexture(VinylPattern pattern) {
  switch (pattern) {
    case VinylPattern::Clean:
      // Plain white leaves the paint unchanged when multiplied in, so a clean car needs no special
      // case.
      return Texture::Generate({4, 4}, Texture::Use::Picture, [](Vec2) { return Colors::White; });
    case VinylPattern::Stripes:
      return Texture::Generate({256, 256}, Texture::Use::Picture, StripesAt);
    case VinylPattern::Flames:
      return Texture::Generate({256, 256}, Texture::Use::Picture, FlamesAt);
    case VinylPattern::Checker:
      return Texture::Generate({256, 256}, Texture::Use::Picture, CheckerAt);
  }
  return nullptr;
}

Color AccentOf(PartStyle style, Color stock) {
  switch (style) {
    case PartStyle::Stock: return stock;
    case PartStyle::Sport: return PartColors::Sport;
    case PartStyle::Racing: return PartColors::Racing;
  }
  return stock;
}

PartBuild BuildPartModel(const CarLayout& car, const PartRecord& part,
                         const PartMaterials& materials) {
  switch (part.parttype) {
    case PartType::BodyPart: return BuildBodyPart(car, part, materials);
    case PartType::EnginePart: return BuildEnginePart(car, part, materials);
    case PartType::SuspensionPart: return BuildSuspensionPart(car, part, materials);
  }
  // Reached only by a value outside the three groups, which yields a part with no model.
  return {};
}

}  // namespace Kerbside
