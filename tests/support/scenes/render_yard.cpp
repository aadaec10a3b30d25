/*
 * Builds a stretch of town that exercises meshes, materials, baked lamps, particles, a generated
 * texture and two cameras. The helpers gather shapes in a MeshBuilder and turn them into models on
 * new objects, with the blocks sharing one material. BuildRenderYard lays 4 by 6 blocks, then two
 * cars, then the effects and cameras that take the second car as their reference. One random
 * stream with a fixed seed passes through the blocks in turn, so an added or dropped draw changes
 * the houses that come after it.
 */
#include "engine/core/random.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/render/particle_emitter.h"
#include "engine/scripting.h"
#include "engine/tween/animator.h"
#include "engine/ui/ui_builder.h"
#include "support/scenes/test_scenes.h"

namespace Kerbside {
namespace {

constexpr float BlockSide = 36;
constexpr float Pitch = 52;  // from one crossing to the next
constexpr Color LampLight = Rgb(0xFFC880);

constexpr ModelSettings Detail{.DrawDistance = 110};

SceneObject& Place(const MeshBuilder& shape, Vec3 position, const SharedMaterial& material,
                   ModelSettings settings = {}) {
  // Forced on whatever the caller passes, so Place suits only things that stay put; the cars build
  // their models themselves.
  settings.IsStatic = true;
  SceneObject& object = SceneObject::Create("Scenery");
  object.SetPosition(position);
  object.Add<Model>(shape.Build(), material, settings);
  return object;
}

// The house stands on its origin. The windows are made for the -Z wall and turned in quarter
// steps, so the plan must be square: with different X and Z sizes they would miss the side walls.
MeshBuilder House(Vec3 size, RandomStream& random) {
  constexpr Color Walls[] = {Rgb(0xB9705A), Rgb(0xD8C3A5), Rgb(0x8C9BAE), Rgb(0xC99B62),
                             Rgb(0x7F8C7A)};
  MeshBuilder house;
  house.Paint(Walls[random.Index(std::size(Walls))]);
  // The walls are two boxes that meet at 3.5, the height up to which they are shaded below. For a
  // height of 7.6, the upper box is centred at 5.55 and 4.1 high, from 3.5 to 7.6.
  house.Box({0, 1.75f, 0}, {size.x, 3.5f, size.z})
      .Box({0, (size.y + 3.5f) / 2, 0}, {size.x, size.y - 3.5f, size.z});
  house.Paint(Rgb(0x6D6670))
      .Box({0, size.y + 0.2f, 0}, {size.x + 0.6f, 0.4f, size.z + 0.6f})
      .ShadeBelow(0, 3.5f, 0.35f);
  for (int side = 0; side < 4; ++side) {
    MeshBuilder windows;
    const float z = -size.z / 2 - 0.04f;
    // A height of 7.6 gives 7.6 / 3.4 = 2.2, so 2 floors. The 0.8 that AddBlock adds to the height
    // keeps the quotient clear of a whole number, where rounding could lose a floor.
    for (int floor = 0; floor < static_cast<int>(size.y / 3.4f); ++floor) {
      for (int bay = -2; bay < 2; ++bay) {
        const Vec2 low(3.4f * static_cast<float>(bay) + 0.8f,
                       3.4f * static_cast<float>(floor) + 1.1f);
        const Vec2 high = low + Vec2(1.8f, 1.6f);
        windows.Paint(Rgb(0x2C3350));
        // A lit window takes a second draw for its brightness, so the number of draws differs from
        // house to house.
        if (random.Index(3) == 0) windows.Glow(LampLight * random.Between(0.5f, 0.95f));
        windows.Quad({low, z}, {low.x, high.y, z}, {high, z}, {high.x, low.y, z});
      }
    }
    house.Add(windows, {}, FromEuler({0, 90 * side, 0}));
  }
  return house;
}

void AddBlock(Vec3 centre, const SharedMaterial& matt, RandomStream& random) {
  MeshBuilder ground;
  // The ground is as wide as the pitch, so neighbouring blocks meet edge to edge. The pavement
  // takes 36 + 6 = 42 of the 52, which leaves 5 on each side and a road 10 wide between two
  // blocks.
  ground.Paint(Rgb(0x5A5866)).Floor(Rect().Grown(Pitch / 2), 0, 4);
  ground.Paint(Rgb(0xA8A0A2))
      .Box({0, 0.06f, 0}, {BlockSide + 6, 0.12f, BlockSide + 6})
      .Floor(Rect().Grown(BlockSide / 2 + 2.7f), 0.14f, 4);
  // Dashes go on the -X and -Z edges alone. The neighbour draws those of the other two, so no road
  // between blocks gets them twice.
  for (int dash = -3; dash <= 3; ++dash) {
    const float along = 6.0f * static_cast<float>(dash);
    ground.Paint(Rgb(0xE8E2D0))
        .Floor(Rect{{-0.1f, -1.4f}, {0.1f, 1.4f}}.Moved({-Pitch / 2, along}), 0.02f, 4);
    ground.Floor(Rect{{-1.4f, -0.1f}, {1.4f, 0.1f}}.Moved({along, -Pitch / 2}), 0.02f, 4);
  }
  Place(ground, centre, matt, {.CastsShadow = false, .DrawDistance = 200});

  MeshBuilder lamp;
  lamp.Paint(Rgb(0x33343F))
      .Cylinder({}, {0, 5.6f, 0}, 0.09f, 0.06f, 6)
      .Box({0, 5.7f, 0}, {0.5f, 0.1f, 0.5f});
  lamp.Glow(LampLight).Box({0, 5.55f, 0}, {0.36f, 0.2f, 0.36f});
  MeshBuilder tree;
  tree.Paint(Rgb(0x6B4A36)).Cylinder({}, {0, 2.6f, 0}, 0.2f, 0.13f, 5);
  tree.Paint(Rgb(0x5F9150))
      .Ball({0, 3.7f, 0}, {1.5f, 1.8f, 1.5f}, 7, Shading::Flat)
      .ShadeBelow(1, 5, 0.3f);

  for (const Vec3& corner : {Vec3(1, 0, 1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, -1)}) {
    // Houses have 2 to 5 floors, so heights from 7.6 to 17.8. At 9 from the centre and 16.5 wide
    // they reach from 0.75 to 17.25, inside the block's half side of 18.
    Place(House({16.5f, 3.4f * static_cast<float>(2 + random.Index(4)) + 0.8f, 16.5f}, random),
          centre + corner * 9.0f, matt);
    SceneObject& bulb =
        Place(lamp, centre + corner * Vec3(20.3f, 0, 12), matt, Detail).AddChild("Bulb");
    bulb.SetLocalPosition({0, 5.4f, 0});
    bulb.Add<BakedLamp>(LampLight * 0.9f, 12.0f);
    // The tree's Z offset is 0, so both corners on one side give the same spot; the test keeps a
    // second tree from landing on the first.
    if (corner.z > 0) Place(tree, centre + corner * Vec3(19.8f, 0, 0), matt, Detail);
  }
}

// Gives one cross-section of the body as six corners, from the top left down, across the bottom
// and up to the top right. Each right-hand corner is appended and its mirror image put in front.
// The same count and order in each section lets the loft join them corner to corner.
std::vector<Vec3> Section(float z, float halfWidth, float bottom, float top, float chamfer) {
  std::vector<Vec3> corners;
  for (const Vec2& corner :
       {Vec2(halfWidth, bottom), Vec2(halfWidth, top - chamfer), Vec2(halfWidth - chamfer, top)}) {
    corners.emplace_back(corner, z);
    corners.emplace(corners.begin(), -corner.x, corner.y, z);
  }
  return corners;
}

SceneObject& AddCar(Color paint, Vec3 position, float heading) {
  MeshBuilder body;
  body.Loft({Section(-2.1f, 0.8f, 0.4f, 0.85f, 0.1f), Section(-1.8f, 0.9f, 0.25f, 0.95f, 0.14f),
             Section(0.9f, 0.9f, 0.25f, 0.92f, 0.14f), Section(2.15f, 0.78f, 0.32f, 0.7f, 0.12f)});
  body.Box({0, 1.41f, -0.35f}, {1.2f, 0.04f, 1.25f}).ShadeBelow(0.2f, 0.8f, 0.4f);
  MeshBuilder glass;
  glass.Extrude(
      {{-0.66f, 0.92f, -1.6f}, {-0.66f, 1.4f, -0.95f}, {-0.66f, 1.4f, 0.25f}, {-0.66f, 0.92f, 1}},
      {1.32f, 0, 0});

  // Wheels, seat and lamps are modelled for +X only; the copy scaled by -1 in X, added when the
  // model is built, supplies the other side.
  MeshBuilder side;
  for (const float z : {-1.3f, 1.35f}) {
    side.Paint(Rgb(0x202026)).Cylinder({0.68f, 0.34f, z}, {0.93f, 0.34f, z}, 0.34f, 0.34f, 14);
    side.Paint(Rgb(0xC8CCD4)).Cylinder({0.9f, 0.34f, z}, {0.95f, 0.34f, z}, 0.22f, 0.19f, 10);
  }
  side.Paint(Rgb(0x30303A)).Box({0.33f, 1, -0.4f}, {0.42f, 0.5f, 0.14f});
  side.Glow(Rgb(0xFF2A20)).Box({0.55f, 0.7f, -2.1f}, {0.36f, 0.1f, 0.04f});
  side.Glow(Rgb(0xFFF4D6)).Box({0.52f, 0.55f, 2.15f}, {0.3f, 0.1f, 0.04f});

  SceneObject& car = SceneObject::Create("Car");
  car.SetPose(position, FromEuler({0, heading, 0}));
  car.Add<Model>(std::vector<ModelPart>{
      {body.Build(), MakeMaterial({.Name = "Paint", .Tint = paint, .Gloss = 0.55f})},
      {side.Add(side, {}, {}, {-1, 1, 1}).Build(), MakeMaterial({.Name = "Trim"})},
      {glass.Build(), MakeMaterial({.Name = "Glass",
                                    .Tint = Rgb(0x182238, 0.6f),
                                    .Gloss = 1,
                                    .Blending = Blend::Transparent})}});
  BlobShadow::AddTo(car, {1.8f, 4.2f});
  return car;
}

void AddEffects(SceneObject& car) {
  // A child of the car, so the smoke travels with it, and turned about to blow backwards. The
  // sparks get an object of their own and stay where they are.
  SceneObject& exhaust = car.AddChild("Exhaust");
  exhaust.SetLocalPosition({0.5f, 0.35f, -2.15f});
  exhaust.Turn({0, 180, 0});
  exhaust.Add<ParticleEmitter>(ParticleSettings{.Rate = 14,
                                                .Speed = {0.6f, 1},
                                                .Acceleration = {0, 0.6f, 0},
                                                .StartSize = 0.15f,
                                                .EndSize = 0.9f,
                                                .StartColor = Rgb(0xD8D0E0, 0.35f),
                                                .EndColor = Rgb(0xD8D0E0, 0)});

  ParticleSettings sparks{.Rate = 120,
                          .Lifetime = {0.5f, 0.9f},
                          .Speed = {2, 4.5f},
                          .Spread = 35,
                          .Acceleration = {0, -9.8f, 0},
                          .StartSize = 0.07f,
                          .EndSize = 0.03f,
                          .StartColor = Rgb(0xFFF0B0),
                          .EndColor = Rgb(0xFF7020, 0.3f),
                          .Streak = 0.05f};
  sparks.Look.Blending = Blend::Additive;
  SceneObject& welder = SceneObject::Create("Sparks");
  welder.SetPose({-3.8f, 0.2f, 14}, Facing(Axis::Up));
  welder.Add<ParticleEmitter>(sparks);

  const SharedTexture stripes = Texture::Generate({64, 64}, Texture::Use::Surface, [](Vec2 uv) {
    // Both factors are whole numbers, so the pattern matches at opposite edges and can repeat
    // without a seam. At v = 0, u = 0.1 gives 0.4 and the accent colour, while u = 0.2 gives 0.8
    // and the dark one.
    return glm::fract(uv.x * 4 + uv.y) < 0.5f ? Theme::Accent : Rgb(0x22222A);
  });
  Place(MeshBuilder().Box({0, 0.4f, 0}, {2.4f, 0.8f, 0.3f}), {-3.6f, 0, 15.5f},
        MakeMaterial({.Name = "Barrier", .Pattern = stripes}));
}

void AddCameras(const SceneObject& car) {
  SceneObject& eye = SceneObject::Create("Camera");
  eye.SetPose({-0.6f, 2.3f, 3.5f}, FromEuler({3, -2, 0}));
  eye.Add<Camera>();

  Camera& map = SceneObject::Create("Map").Add<Camera>();
  // Placed once from the car's position at this moment and not attached to it, so the view stays
  // while the car drives on.
  map.Object().SetPose(car.Position() + Vec3(0, 9, 0), FromEuler({90, 0, 0}));
  map.Viewport = {{0.84f, 0.72f}, {0.98f, 0.96f}};
  map.Order = 1;
  map.Far = 20;
  map.Background = Colors::Black;
}

}  // namespace

void BuildRenderYard() {
  const SharedMaterial matt = MakeMaterial({.Name = "Matt"});
  SceneObject::Create("Environment").Add<Environment>().Air = {.SunBearing = -14, .FogEnd = 230};
  RandomStream random(3);
  for (int x = -2; x < 2; ++x) {
    // The half step in X puts block centres at ±26 and ±78, so a road runs along X = 0, where the
    // cars are.
    for (int z = -1; z < 5; ++z) AddBlock(Vec3(x + 0.5, 0, z - 0.15) * Pitch, matt, random);
  }

  AddCar(Rgb(0x3E7FC1), {-2.6f, 0, 24}, 180);
  SceneObject& car = AddCar(Rgb(0xD8432F), {1.6f, 0, 0}, 0);
  // The cosine takes Z from 10 at share 0 to 18 at one half and back to 10 at 1, so the loop
  // closes without a jump.
  car.Add<Animator>().Looping({12, [](SceneObject& self, float share) {
                                 self.SetPose(
                                     {1.6f, 0, 14 - 4 * std::cos(share * glm::two_pi<float>())},
                                     FromEuler({0, -20, 0}));
                               }});
  // The same spot as the loop's start. It must be set before AddCameras, which reads the car's
  // position for the map.
  car.SetPosition({1.6f, 0, 10});
  AddEffects(car);
  AddCameras(car);

  // The width holds three buttons: 3 × 64 + 2 × 8 = 208.
  const UiBuilder buttons = UiBuilder::NewScreen("Controls")
                                .AddRow("Qualities", 8)
                                .At(Anchor::TopLeft, {16, -16}, {208, 56});
  for (int level = 0; level <= Screen::HighestQuality; ++level) {
    buttons.AddButton(Format("Quality {0}", level), Format("{0}", level))
        .Sized({64, 0})
        ->OnClick.Wire([level] { Screen::SetQuality(level); });
  }
}

}  // namespace Kerbside
