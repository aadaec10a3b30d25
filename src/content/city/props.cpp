/*
 * Builds the small things that stand about the streets and puts copies of them into a Site. A mesh
 * is made when its Add function first runs, kept in a static there and shared by later calls, so a
 * copy costs only a scene object. Choices and turns are drawn from the site's dice, so adding,
 * dropping or reordering calls changes what the dice give to everything after them. The lamps also
 * register a light at the spot where their glowing head is modelled.
 */
#include "content/city/props.h"

#include "content/art/materials.h"
#include "content/cars/car_builder.h"

namespace Kerbside::Props {
namespace {

constexpr Color Iron = Rgb(0x3A3C4C);
// Mesh, halo and light all use this offset, so they move together. The 2 along z is the reach of
// the arm.
constexpr Vec3 LampHead{0, 7, 2};
constexpr Vec3 LanternHead{0, 3.5f, 0};

// The solid mesh becomes the first part. Without a `bulk` the prop would get no collider when
// placed.
Prop Matt(const MeshBuilder& mesh, Range range, std::optional<ColliderShape> bulk) {
  return {{{mesh.Build(), Materials::Matt()}}, range, std::move(bulk)};
}

// However low a thing is, these reach from below the ground to above any car, so that none can end
// up on top.
BoxShape Hurdle(Vec2 size) { return {{}, AtHeight(size, 6)}; }
CapsuleShape Post(float radius) { return {{0, 1.5f, 0}, radius, 5}; }

// The glow is a part of its own because it needs another material than the post. The collider
// stays as it was.
Prop WithHalo(Prop prop, Vec3 centre, float size) {
  MeshBuilder halo;
  AddHalo(halo.Paint(WithOpacity(LampLight, 0.85f)), centre, size);
  prop.Parts.push_back({halo.Build(), Materials::Halo()});
  return prop;
}

Prop StreetLamp() {
  // The pole ends at 6.6, and the arm climbs from there to 7.12, just above the head, whose box
  // spans 6.93 to 7.07.
  const Vec3 top(0, LampHead.y - 0.4f, 0);
  MeshBuilder lamp;
  lamp.Paint(Iron)
      .Cylinder({}, top, 0.13f, 0.07f, 5)
      .Cylinder(top, LampHead + Vec3(0, 0.12f, 0), 0.06f, 0.05f, 3);
  lamp.Glow(Rgb(0xFFE4B0)).Box(LampHead, {0.34f, 0.14f, 0.8f});
  // Only the pole is solid. The arm and the head have no collider.
  return WithHalo(Matt(lamp, Range::Middle, Post(0.13f)), LampHead, 3.2f);
}

Prop Lantern() {
  MeshBuilder lamp;
  lamp.Paint(Iron).Cylinder({}, LanternHead, 0.09f, 0.05f, 4);
  lamp.Glow(Rgb(0xFFE4B0)).Ball(LanternHead, Vec3(0.24f), 5);
  return WithHalo(Matt(lamp, Range::Middle, Post(0.1f)), LanternHead, 2.4f);
}

// The crown is a loft through four rings of six corners. In each pair, x is the height and y the
// width, both as shares of `radii`. The seed fixes the uneven outline, so a given tree has the
// same shape on every run.
Prop Tree(Color leaves, Vec3 radii, uint64_t seed) {
  constexpr float Trunk = 2.7f;
  constexpr int Sides = 6;
  RandomStream dice(seed);
  std::vector<std::vector<Vec3>> rings;
  for (const Vec2& ring : {Vec2(-0.9f, 0.5f), Vec2(-0.3f, 1), Vec2(0.45f, 0.85f), Vec2(1, 0.25f)}) {
    std::vector<Vec3>& corners = rings.emplace_back();
    for (int side = 0; side < Sides; ++side) {
      // Each ring is turned a little against the one below, from -27 degrees at the bottom to 30
      // at the top, which twists the facets.
      const Vec3 outwards = FromEuler({0, (side + ring.x * 0.5) * 360 / Sides, 0}) * Axis::Forward;
      const Vec3 corner = outwards * ring.y * dice.Between(0.85f, 1.15f) +
                          Axis::Up * (ring.x + dice.Between(-0.1f, 0.1f));
      // With `radii.y` at 2 the crown runs from about 2.5 to 6.3, give or take 0.2. The trunk goes
      // up to 3.1, so the two overlap without a gap.
      corners.push_back(corner * radii + Axis::Up * (Trunk + radii.y * 0.8f));
    }
  }
  MeshBuilder tree;
  tree.Paint(leaves).Loft(rings).ShadeBelow(Trunk, Trunk + 1.6f * radii.y, 0.35f);
  tree.Paint(Rgb(0x7A5844)).Cylinder({}, {0, Trunk + 0.4f, 0}, 0.22f, 0.14f, 4);
  return Matt(tree, Range::Middle, Post(0.2f));
}

Prop Bench() {
  MeshBuilder bench;
  bench.Paint(Rgb(0xB07A4C))
      .Box({0, 0.44f, 0}, {1.8f, 0.06f, 0.46f})
      .Box({0, 0.76f, -0.22f}, {1.8f, 0.3f, 0.05f});
  // The legs are 0.66 high and reach back to z -0.25, so they carry the seat and also meet the
  // backrest, which starts at 0.61.
  for (const float side : {-0.75f, 0.75f})
    bench.Paint(Iron).Box({side, 0.33f, -0.06f}, {0.06f, 0.66f, 0.38f});
  return Matt(bench, Range::Near, Hurdle({1.8f, 0.5f}));
}

Prop Bollard(Color paint, float radius, float height, Color cap) {
  MeshBuilder thing;
  thing.Paint(paint).Cylinder({}, {0, height, 0}, radius, radius, 6);
  // The cap starts a little wider than the post and narrows to half its radius. A post of radius
  // 0.28 and height 1.3 ends at about 1.47.
  thing.Paint(cap).Cylinder({0, height, 0}, {0, height + radius * 0.6f, 0}, radius * 1.15f,
                            radius * 0.5f, 6);
  return Matt(thing, Range::Near, Post(radius));
}

Prop Goods() {
  MeshBuilder goods;
  goods.Paint(Rgb(0xC09A68)).Box({-0.6f, 0.6f, 0}, Vec3(1.2f));
  // Its centre at 1.6 less half of 0.8 gives 1.2, exactly the top of the lower crate.
  goods.Paint(Rgb(0xA88458)).Box({-0.55f, 1.6f, 0.1f}, Vec3(0.8f));
  goods.Paint(Rgb(0x3E6EB8)).Cylinder({0.5f, 0, -0.3f}, {0.5f, 0.95f, -0.3f}, 0.32f, 0.32f, 7);
  goods.Paint(Rgb(0xC04A38)).Cylinder({0.9f, 0, 0.3f}, {0.9f, 0.95f, 0.3f}, 0.32f, 0.32f, 7);
  return Matt(goods.ShadeBelow(0, 1, 0.3f), Range::Near, Hurdle({2.4f, 1.2f}));
}

// In quiet colours, so that the cars that matter stand out.
std::vector<Prop> ParkedCars() {
  // Entries are picked evenly, so a model listed twice turns up twice as often: two cars in seven
  // are hatchbacks.
  constexpr std::pair<CarModel, Color> Fleet[] = {
      {CarModel::Hatchback, Rgb(0xB8A888)}, {CarModel::Hatchback, Rgb(0x985058)},
      {CarModel::Saloon, Rgb(0x9AA2B4)},    {CarModel::Saloon, Rgb(0x485878)},
      {CarModel::Estate, Rgb(0x70645C)},    {CarModel::Van, Rgb(0x88A0A8)},
      {CarModel::Pickup, Rgb(0x587468)}};
  std::vector<Prop> cars;
  for (const auto& [model, paint] : Fleet) {
    CarDesign design = CarDesign::Of(model);
    design.Paint = paint;
    // The reference holds only until the next `emplace_back`, which may move the vector's
    // contents.
    Prop& car = cars.emplace_back(ParkedCarParts(design), Range::Near,
                                  Hurdle({design.Width, design.Length}));
    MeshBuilder shade;
    shade.Paint(Rgb(0x000000, 0.5f))
        .SoftPatch({0, 0.03f, 0}, {design.Width - 0.3f, design.Length - 0.4f}, 0.7f);
    car.Parts.push_back({shade.Build(), Materials::Shade()});
  }
  return cars;
}

Quat AnyWay(Site& site) { return FromEuler({0, site.Dice.Between(0, 360), 0}); }

}  // namespace

void AddStreetLamp(Site& site, Vec3 ground, Quat facing) {
  static const Prop lamp = StreetLamp();
  site.Place(lamp, {ground, facing});
  // The head's offset is turned by `facing` as the model is, so the light stays in the head
  // whichever way the lamp looks.
  site.Light(ground + facing * LampHead, LampLight * 1.45f, 14.5f);
}

void AddLantern(Site& site, Vec3 ground) {
  static const Prop lantern = Lantern();
  site.Place(lantern, {ground});
  site.Light(ground + LanternHead, LampLight * 1.2f, 11);
}

void AddTree(Site& site, Vec3 ground, float scale) {
  static const Prop trees[] = {
      Tree(Rgb(0x6AA850), {1.9f, 2, 1.9f}, 1), Tree(Rgb(0x4E9658), {1.5f, 2.6f, 1.5f}, 2),
      Tree(Rgb(0x86B048), {2.1f, 1.7f, 2.1f}, 3), Tree(Rgb(0xD89A40), {1.8f, 2, 1.8f}, 4)};
  // Shape, turn and size are three separate draws, and their order is part of what makes the city
  // repeat.
  const Prop& tree = site.OneOf(trees);
  const Quat turn = AnyWay(site);
  site.Place(tree, {ground, turn}, scale * site.Dice.Between(0.9f, 1.15f));
}

void AddBench(Site& site, Vec3 ground, Quat facing) {
  static const Prop bench = Bench();
  site.Place(bench, {ground, facing});
}

void AddSmallThing(Site& site, Vec3 ground) {
  static const Prop things[] = {Bollard(Rgb(0x3E6E58), 0.27f, 0.85f, Iron),
                                Bollard(Rgb(0xE0B030), 0.13f, 0.65f, Rgb(0xE0B030)),
                                Bollard(Rgb(0xD03830), 0.28f, 1.3f, Rgb(0xA82824))};
  site.Place(site.OneOf(things), {ground});
}

void AddParkedCar(Site& site, const Pose& pose) {
  static const std::vector<Prop> cars = ParkedCars();
  site.Place(site.OneOf(cars), pose);
}

void AddGoods(Site& site, Vec3 ground) {
  static const Prop goods = Goods();
  site.Place(goods, {ground, AnyWay(site)});
}

}  // namespace Kerbside::Props
