/*
 * Builds the meshes of what is fixed to a car's body, all placed from the measurements in its
 * `CarDesign`. `AddOutside` writes into the panels of a `CarBody`, while the lit lamps come back
 * as meshes of their own, to be shown over the unlit ones. Both use the same helpers for place and
 * shape, so a lit lens covers its unlit one exactly. The helpers for head and tail lamps draw in
 * whatever paint the caller has set on the builder.
 */
#include "content/cars/car_fittings.h"

#include "content/art/lettering.h"

namespace Kerbside::CarFittings {
namespace {

using Extra = CarDesign::Extra;
using Lamps = CarDesign::Lamps;

constexpr Color Headlight = Rgb(0xFFF2D0);
constexpr Color TailLight = Rgb(0xFF2418);
constexpr float Sides[] = {-1, 1};
// How far things stand off the body, so that each covers the one before.
constexpr float Fitted = 0.008f;
// The order matters: lit lenses lie over the unlit ones at `Fitted`, and brake lamps at `Brighter`
// show over tail lamps that are already lit.
constexpr float Lit = 0.016f;
constexpr float Brighter = 0.024f;

// On these, `along` counts from the car's middle.
Face Front(const CarDesign& car) { return {{0, car.Nose()}, {0, 1}}; }
Face Rear(const CarDesign& car) { return {{0, -car.Nose()}, {0, -1}}; }

// A side of 0 gives the middle of the car at lamp height, which is where the grille goes.
Vec2 HeadlampAt(const CarDesign& car, float side) {
  return {side * car.Width * 0.31f, car.NoseHeight - (car.Lights == Lamps::Strip ? 0.07f : 0.16f)};
}
Vec2 TailLampAt(const CarDesign& car, float side) {
  return {side * car.Width * 0.3f, car.TailHeight - 0.17f};
}

// Leaves the paint alone, so that one shape serves for the unlit lamps and the lit ones.
void AddHeadlamps(MeshBuilder& mesh, const CarDesign& car, float out) {
  for (const float side : Sides) {
    const Vec2 centre = HeadlampAt(car, side);
    if (car.Lights == Lamps::Round) {
      Front(car).Disc(mesh, centre, 0.105f, out, 10);
    } else {
      Front(car).Panel(mesh, Around(centre, {0.36f, car.Lights == Lamps::Strip ? 0.06f : 0.14f}),
                       out);
    }
  }
}

void AddTailLamps(MeshBuilder& mesh, const CarDesign& car, float out) {
  const bool isStrip = car.Lights == Lamps::Strip;
  for (const float side : Sides) {
    Rear(car).Panel(mesh, Around(TailLampAt(car, side), {0.4f, isStrip ? 0.08f : 0.13f}), out);
  }
  // A thin bar joins the two lamps. On a car 2 m wide it reaches 0.5 m from the middle, and the
  // lamps begin at 0.4 m, so there is no gap.
  if (isStrip) Rear(car).Panel(mesh, Around(TailLampAt(car, 0), {car.Width * 0.5f, 0.035f}), out);
}

void AddHalos(MeshBuilder& halos, const Face& face, Vec2 right, Vec2 size, Color light) {
  halos.Paint(light);
  // `right` is the place on one side and is mirrored for the other. At 0.12 m out, the halos clear
  // the bumpers, which stand out 0.06 m.
  for (const float side : Sides) face.Panel(halos, Around({side * right.x, right.y}, size), 0.12f);
}

// The middle of one half of the light bar, or of the whole bar for a side of 0.
Vec3 BeaconAt(const CarDesign& car, float side) {
  return {side * 0.3f, car.RoofHeight + 0.13f, car.RoofFront - 0.5f};
}
Color BeaconColor(float side) { return side < 0 ? Rgb(0xFF2A2A) : Rgb(0x2A6BFF); }

void AddBumpers(const CarDesign& car, MeshBuilder& trim) {
  const float half = car.HalfWidthAt(car.Nose());
  // Lowered for a low nose: the sports car's is at 0.56 m, which gives 0.32 m in place of 0.42 m.
  const float height = std::min(0.42f, car.NoseHeight - 0.24f);
  for (const Face& end : {Front(car), Rear(car)}) {
    trim.Paint(car.Lights == Lamps::Round ? CarColors::Chrome * 0.8f : CarColors::Plastic);
    end.Ledge(trim, Around({0, height - 0.03f}, {2 * half, 0.13f}), 0.06f);
  }
  trim.Paint(Rgb(0xF2EEDC));
  // This plate is on the bumper, so it needs the bumper's depth as well. The rear one is on the
  // body above the bumper.
  Front(car).Panel(trim, Around({0, height - 0.03f}, {0.42f, 0.1f}), 0.06f + Fitted);
  Rear(car).Panel(trim.Paint(Rgb(0xF2D24A)), Around({0, height + 0.15f}, {0.44f, 0.11f}), Fitted);
  // Cars with strip lamps have no grille, so whatever every car needs must come before this.
  if (car.Lights == Lamps::Strip) return;
  Front(car).Panel(trim.Paint(CarColors::Rubber),
                   Around({0, HeadlampAt(car, 0).y}, {car.Width * 0.4f, 0.2f}), Fitted);
}

void AddDoorFurniture(const CarDesign& car, CarBody& body) {
  for (const float side : Sides) {
    // The left mirror and handle go into the door's panels, to move with it. The right side has no
    // separate door here, so its pieces join the shell.
    CarPanels& piece = side < 0 ? body.Door : body.Shell;
    const float x = side * car.Width / 2;
    piece.Paint.Paint(car.Paint).Box(
        {x + side * 0.02f, car.BeltHeight + 0.06f, car.DoorFront() - 0.2f}, {0.22f, 0.11f, 0.08f});
    piece.Trim.Paint(CarColors::Plastic)
        .Box({x, car.BeltHeight - 0.17f, car.DoorBack() + 0.2f}, {0.03f, 0.03f, 0.17f});
    const Face flank{{x, 0}, {side, 0}};
    // The seams belong to the shell on both sides, and stay when the door opens. `along` is `side
    // * z` because it runs the opposite way on the left flank.
    for (const float z : {car.DoorBack(), car.DoorFront()}) {
      flank.Panel(
          body.Shell.Trim.Paint(CarColors::Rubber),
          {{side * z - 0.006f, car.BeltHeight * 0.42f}, {side * z + 0.006f, car.BeltHeight - 0.1f}},
          0.001f);
    }
    if (car.Has != Extra::LightBar) continue;
    AddLettering(piece.Trim.Paint(car.Paint), flank, "POLICE", Around({0, 0.64f}, {1.3f, 0.2f}),
                 0.004f);
  }
}

// Load beds and panels have no branch here, so for them this adds nothing.
void AddExtra(const CarDesign& car, CarPanels& shell) {
  const float roofMiddle = (car.RoofFront + car.RoofBack) / 2;
  const float tail = 0.2f - car.Nose();
  MeshBuilder& trim = shell.Trim.Paint(CarColors::Plastic);
  if (car.Has == Extra::Spoiler) {
    trim.Box({0, car.TailHeight + 0.15f, tail}, {car.Width * 0.84f, 0.035f, 0.26f});
    for (const float side : Sides)
      trim.Box({side * 0.55f, car.TailHeight + 0.07f, tail}, {0.04f, 0.14f, 0.14f});
  } else if (car.Has == Extra::RoofRails) {
    for (const float side : Sides) {
      trim.Box({side * 0.55f, car.RoofHeight + 0.06f, roofMiddle},
               {0.05f, 0.08f, car.RoofFront - car.RoofBack - 0.4f});
    }
  } else if (car.Has == Extra::TaxiSign) {
    const Vec3 sign(0, car.RoofHeight + 0.13f, roofMiddle + 0.3f);
    trim.Paint(car.Paint).Glow(Rgb(0x907020)).Box(sign, {0.56f, 0.18f, 0.14f});
    for (const float side : Sides) {
      // The sign is 0.14 m deep, so its faces are 0.07 m from its middle, and letters at 0.075 m
      // stand just proud of them.
      AddLettering(trim.Paint(CarColors::Rubber), {OnGround(sign), {0, side}}, "TAXI",
                   Around({0, sign.y}, {0.46f, 0.12f}), 0.075f);
    }
  } else if (car.Has == Extra::LightBar) {
    trim.Box(BeaconAt(car, 0) - Axis::Up * 0.07f, {1.16f, 0.06f, 0.24f});
    for (const float side : Sides)
      trim.Paint(BeaconColor(side)).Box(BeaconAt(car, side), {0.5f, 0.1f, 0.2f});
  }
}

}  // namespace

void AddOutside(const CarDesign& car, CarBody& body, CarBody::Detail detail) {
  MeshBuilder& trim = body.Shell.Trim;
  AddBumpers(car, trim);
  AddHeadlamps(trim.Paint(Rgb(0xE8ECF4)), car, Fitted);
  AddTailLamps(trim.Paint(Rgb(0xB01820)), car, Fitted);
  AddExtra(car, body.Shell);
  if (detail == CarBody::Detail::Full) AddDoorFurniture(car, body);
}

LitLamps DrivingLamps(const CarDesign& car) {
  LitLamps lamps;
  AddHeadlamps(lamps.Lenses.Paint(Headlight), car, Lit);
  // Half opacity keeps the tail lamps weaker than the brake lamps, which are drawn solid.
  AddTailLamps(lamps.Lenses.Paint(WithOpacity(TailLight, 0.5f)), car, Lit);
  AddHalos(lamps.Halos, Front(car), HeadlampAt(car, 1), {1.3f, 0.9f}, WithOpacity(Headlight, 0.8f));
  return lamps;
}

LitLamps BrakeLamps(const CarDesign& car) {
  LitLamps lamps;
  AddTailLamps(lamps.Lenses.Paint(Rgb(0xFF5030)), car, Brighter);
  AddHalos(lamps.Halos, Rear(car), TailLampAt(car, 1), {1.3f, 0.8f}, TailLight);
  return lamps;
}

LitLamps ReversingLamps(const CarDesign& car) {
  LitLamps lamps;
  // Moved towards the middle, so that the lens sits at the inner end of the tail lamp. On the
  // coupe that lamp spans 0.37 to 0.77 m, and this lens 0.37 to 0.49 m.
  const Vec2 right = TailLampAt(car, 1) - Vec2(0.14f, 0);
  for (const float side : Sides) {
    Rear(car).Panel(lamps.Lenses.Paint(Colors::White),
                    Around({side * right.x, right.y}, {0.12f, 0.1f}), Brighter);
  }
  AddHalos(lamps.Halos, Rear(car), right, Vec2(0.6f), WithOpacity(Colors::White, 0.7f));
  return lamps;
}

LitLamps Beacon(const CarDesign& car, float side) {
  LitLamps lamps;
  // Larger than the unlit half by 0.01 m on every side, so that it encloses it.
  lamps.Lenses.Paint(BeaconColor(side) + 0.2f).Box(BeaconAt(car, side), {0.52f, 0.12f, 0.22f});
  AddHalo(lamps.Halos.Paint(BeaconColor(side)), BeaconAt(car, side), 2.4f);
  return lamps;
}

// Only the side towards +X gets a rim, so a wheel on the left has to be turned about to show it.
// With less detail there are 8 sides and a plain, darker disc.
MeshBuilder Wheel(const CarDesign& car, CarBody::Detail detail) {
  const bool isFull = detail == CarBody::Detail::Full;
  const float radius = car.WheelRadius;
  const Vec3 half = Axis::Right * CarDesign::TyreWidth / 2.0f;
  const Face outside{{half.x, 0}, {1, 0}};
  const int sides = isFull ? 14 : 8;
  MeshBuilder wheel;
  wheel.Paint(CarColors::Rubber).Cylinder(-half, half, radius, radius, sides);
  outside.Disc(wheel.Paint(isFull ? car.Rims : car.Rims * 0.75f), {}, radius * 0.66f, 0.004f,
               sides);
  if (!isFull) return wheel;

  // Each layer lies 4 mm further out: rim, dark middle, spokes.
  outside.Disc(wheel.Paint(Rgb(0x1A1A22)), {}, radius * 0.56f, 0.008f, 10);
  for (int spoke = 0; spoke < 5; ++spoke) {
    const float angle = glm::two_pi<float>() * static_cast<float>(spoke) / 5;
    outside.Stroke(wheel.Paint(car.Rims), {},
                   Vec2(std::sin(angle), std::cos(angle)) * radius * 0.52f, 0.06f, 0.012f);
  }
  return wheel;
}

}  // namespace Kerbside::CarFittings
