/*
 * Builds what is inside a car: cabin, driver, engine bay and battery. Nearly everything in the
 * cabin is placed from two points, the face of the dashboard and the driver's hip, which itself
 * hangs from the dashboard, so moving one carries the rest along. The engine bay and the battery
 * share a floor height worked out from the nose. The meshes are in the car's space, except the
 * battery's, which is about its own middle and goes at `BatteryPlace`.
 */
#include "content/cars/car_interior.h"

#include "content/art/face.h"
#include "content/cars/car_body.h"

namespace Kerbside::CarInterior {
namespace {

constexpr float DashDepth = 0.3f;
constexpr Vec3 BatterySize{0.3f, 0.17f, 0.19f};

float InnerHalfWidth(const CarDesign& car) { return car.Width / 2 * CarBody::Shoulder; }
// The second limit keeps the face at least 0.1 m behind the front edge of the door. The van needs
// it: its cowl alone would give 1.15 m, but its door starts at 1.03 m, so the face is at 0.93 m.
float DashFace(const CarDesign& car) {
  return std::min(car.Cowl - DashDepth, car.DoorFront() - 0.1f);
}
// Where the driver's seat meets its back.
Vec3 Hip(const CarDesign& car) {
  return {-car.Width * 0.21f, car.BeltHeight - 0.46f, DashFace(car) - 0.95f};
}
// Low enough for the battery to fit under the bonnet at its lowest point. The coupe's floor is at
// 0.56 m, so the case ends at 0.73 m and the posts at 0.765 m, below the nose at 0.78 m.
float BayFloor(const CarDesign& car) { return car.NoseHeight - BatterySize.y - 0.05f; }

void AddSeat(MeshBuilder& cabin, Vec3 hip, float headroom) {
  cabin.Paint(Rgb(0x8A6650)).Box(hip + Vec3(0, -0.04f, 0.22f), {0.48f, 0.14f, 0.48f});
  // Built about the hip and added afterwards, so that the tilt turns it where it meets the seat.
  // Its heights are shares of the headroom, which keeps the headrest under a low roof.
  MeshBuilder back;
  back.Paint(Rgb(0x8A6650)).Box({0, headroom * 0.32f, -0.06f}, {0.48f, headroom * 0.68f, 0.12f});
  back.Box({0, headroom * 0.78f, -0.06f}, {0.24f, 0.15f, 0.1f});
  cabin.Add(back, hip, FromEuler({-10, 0, 0}));
}

void AddDial(MeshBuilder& cabin, const Face& panel, Vec2 centre) {
  // Ring, face and needle are each 2 mm further out than the last, and 6 mm of the ring is left
  // showing.
  panel.Disc(cabin.Paint(CarColors::Chrome), centre, 0.056f, 0.003f, 14);
  panel.Disc(cabin.Paint(Colors::Black).Glow(Rgb(0x16403E)), centre, 0.05f, 0.005f, 14);
  panel.Stroke(cabin.Glow(Rgb(0xFF8848)), centre, centre + Vec2(-0.032f, -0.02f), 0.005f, 0.007f);
}

void AddSteeringWheel(MeshBuilder& cabin, Vec3 centre) {
  constexpr int Segments = 10;
  constexpr float Radius = 0.16f;
  const auto rim = [](int step) {
    const float angle = glm::two_pi<float>() * static_cast<float>(step) / Segments;
    return Vec3(std::cos(angle), std::sin(angle), 0) * Radius;
  };
  MeshBuilder wheel;
  // The column is 0.2 m long. Tilted by 20 degrees it still reaches 0.19 m forward, enough to meet
  // the dashboard 0.17 m away.
  wheel.Paint(CarColors::Rubber)
      .Box({}, {2 * Radius, 0.05f, 0.02f})
      .Cylinder({}, {0, 0, 0.2f}, 0.04f, 0.04f, 5);
  for (int step = 0; step < Segments; ++step)
    wheel.Cylinder(rim(step), rim(step + 1), 0.018f, 0.018f, 3);
  cabin.Add(wheel, centre, FromEuler({20, 0, 0}));
}

}  // namespace

Vec3 KneePanel(const CarDesign& car) { return {Hip(car).x, car.BeltHeight - 0.31f, DashFace(car)}; }

MeshBuilder Cabin(const CarDesign& car) {
  // Leaves 1 cm free on each side, so that nothing pokes through the body.
  const float width = 2 * InnerHalfWidth(car) - 0.02f;
  const Vec3 hip = Hip(car);
  const float dash = DashFace(car);
  // The bottom is always 0.04 m above the car's floor, whatever the top. `back` must be less than
  // `front`, or the depth is negative.
  const auto addBlock = [&](MeshBuilder& mesh, float top, float back, float front) {
    mesh.Box({0, (CarDesign::Floor + top) / 2 + 0.02f, (back + front) / 2},
             {width, top - CarDesign::Floor - 0.04f, front - back});
  };

  MeshBuilder cabin;
  addBlock(cabin.Paint(Rgb(0x2C2A32)), CarDesign::Floor + 0.09f, hip.z - 0.3f, dash);
  addBlock(cabin.Paint(Rgb(0x6C6474)), car.BeltHeight - 0.01f, dash,
           car.Axle(true) - car.ArchRadius());
  // The shelves, which also roof the wheels over.
  for (const Vec2& z : {Vec2(dash, car.Cowl), Vec2(car.CabinBack, hip.z - 0.3f)}) {
    cabin.Paint(CarColors::Plastic)
        .Box({0, car.BeltHeight - 0.03f, (z.x + z.y) / 2}, {width, 0.06f, z.y - z.x});
  }
  // The wall behind the seats, in the plastic still set from the shelves.
  Face{{0, hip.z - 0.3f}, {0, 1}}.Panel(
      cabin, {{-width / 2, CarDesign::Floor}, {width / 2, car.BeltHeight}});

  // `along` counts from the steering column, so `-hip.x` is the middle of the car and `-2 * hip.x`
  // is in front of the passenger.
  const Face panel{{hip.x, dash}, {0, -1}};
  for (const float side : {-1.0f, 1.0f}) {
    AddDial(cabin, panel, {side * 0.085f, car.BeltHeight - 0.09f});
    AddSeat(cabin, {side * hip.x, hip.y, hip.z}, car.RoofHeight - hip.y);
  }
  // The radio, and the lid of the glove box.
  panel.Ledge(cabin.Paint(CarColors::Rubber),
              Around({-hip.x, car.BeltHeight - 0.16f}, {0.2f, 0.16f}), 0.02f);
  panel.Panel(cabin.Glow(Rgb(0xC88838)), Around({-hip.x, car.BeltHeight - 0.13f}, {0.14f, 0.03f}),
              0.022f);
  panel.Ledge(cabin.Paint(Rgb(0x6A6474)),
              Around({-2 * hip.x, car.BeltHeight - 0.22f}, {0.38f, 0.18f}), 0.01f);
  AddSteeringWheel(cabin, {hip.x, car.BeltHeight + 0.02f, dash - 0.17f});
  return cabin;
}

MeshBuilder Driver(const CarDesign& car, Color clothes) {
  const Vec3 hip = Hip(car);
  // The cap reaches 0.125 m above this point, so it stays under even a low roof. The coupe's roof
  // lowers the head from 1.26 to 1.19 m; the van's leaves it at 1.5 m.
  const Vec3 head(hip.x, std::min(hip.y + 0.8f, car.RoofHeight - 0.14f), hip.z + 0.12f);
  MeshBuilder driver;
  driver.Paint(clothes).Box(head - Axis::Up * 0.36f, {0.44f, 0.48f, 0.22f});
  driver.Ball(head + Vec3(0, 0.04f, -0.01f), {0.108f, 0.085f, 0.118f}, 6);
  driver.Paint(Rgb(0xD8A080)).Ball(head, {0.095f, 0.115f, 0.105f}, 6);
  return driver;
}

MeshBuilder EngineBay(const CarDesign& car) {
  const float floor = BayFloor(car);
  // The tyres take up the outer 0.25 m, and the well stays 5 cm clear of them.
  const float half = car.Width / 2 - CarDesign::TyreWidth - 0.05f;
  const Rect well{{-half, car.Cowl}, {half, car.Nose() - 0.02f}};
  MeshBuilder bay;
  bay.Paint(Rgb(0x26252E)).Floor(well, floor, 10);
  // Walls up to the bonnet, and ledges from there over the wheels.
  constexpr int Steps = 5;
  // The bonnet is curved, so the sides follow `TopAt` in five straight pieces. One side is built,
  // then added again mirrored across X.
  for (int step = 0; step < Steps; ++step) {
    const Vec2 z =
        glm::mix(Vec2(well.Min.y), Vec2(well.Max.y), Vec2(step, step + 1) / float{Steps});
    MeshBuilder wing;
    const auto edge = [&](float at, bool isInner) {
      // 12 mm below the bonnet, so that the ledge does not show through it.
      return Vec3(isInner ? half : car.HalfWidthAt(at) * CarBody::Shoulder, car.TopAt(at) - 0.012f,
                  at);
    };
    wing.Paint(car.Paint * 0.7f)
        .Quad(edge(z.x, true), edge(z.y, true), edge(z.y, false), edge(z.x, false));
    wing.Quad({half, floor, z.y}, edge(z.y, true), edge(z.x, true), {half, floor, z.x});
    bay.Add(wing, {}).Add(wing, {}, Quat(), {-1, 1, 1});
  }
  for (const Side side : {Side::South, Side::North}) {
    // Reversed to face into the bay. `Start.y` is the Z of that end, so the wall at the windscreen
    // is taller than the one at the nose.
    const Face wall = Face::Of(well, side).Reversed();
    wall.Panel(bay.Paint(CarColors::Plastic),
               {{0, floor}, {wall.Length, car.TopAt(wall.Start.y) - 0.01f}});
  }

  // Off centre to the right, to leave room for the battery on the left.
  const Vec3 block(0.12f, floor + 0.09f, car.Cowl + well.Size().y * 0.42f);
  const float length = well.Size().y * 0.55f;
  bay.Paint(Rgb(0x8A8E9A)).Box(block, {0.56f, 0.18f, length});
  for (const float side : {-1.0f, 1.0f}) {
    bay.Paint(Rgb(0xB8402E))
        .Box(block + Vec3(side * 0.19f, 0.1f, 0), {0.13f, 0.05f, length * 0.9f});
  }
  // Its top is 2 cm above the nose, so it fits only this far back, where the bonnet is higher.
  bay.Paint(CarColors::Chrome).Cylinder(block, block + Axis::Up * 0.15f, 0.11f, 0.11f, 10);
  bay.Paint(Rgb(0xE8E0C0))
      .Box({half - 0.12f, floor + 0.07f, well.Max.y - 0.25f}, {0.14f, 0.14f, 0.2f});
  return bay;
}

MeshBuilder Battery() {
  MeshBuilder battery;
  const float top = BatterySize.y / 2;
  battery.Paint(Rgb(0x2A2C36)).Box({}, BatterySize);
  // Slightly larger than the case, so that the band shows all round.
  battery.Paint(Rgb(0xFFC928)).Glow(Rgb(0x504010)).Box({0, top - 0.02f, 0}, {0.31f, 0.045f, 0.2f});
  for (const float side : {-1.0f, 1.0f}) {
    const Vec3 post(side * 0.1f, top, 0);
    battery.Paint(side < 0 ? Rgb(0xF03028) : Rgb(0x3060E0))
        .Cylinder(post, post + Axis::Up * 0.035f, 0.028f, 0.024f, 6);
  }
  return battery;
}

// The middle of the battery, resting on the bay's floor and 3 cm from the left wall.
Vec3 BatteryPlace(const CarDesign& car) {
  return {0.48f - car.Width / 2, BayFloor(car) + BatterySize.y / 2, car.Nose() - 0.24f};
}

}  // namespace Kerbside::CarInterior
