/*
 * Runs whole frames through the engine and checks which models would be drawn, with which material
 * and in what order. The fixture passes itself to the frame as the picture output, and when the
 * frame calls back it writes the visible items down as text instead of drawing them. The later
 * tests question materials, cameras and particle emitters directly. The fixture's camera starts at
 * the origin and looks along +Z, so a cube's z is its depth until a test moves the camera.
 */
#include "engine/render/render_scene.h"

#include "engine/render/mesh_builder.h"
#include "engine/render/picture_output.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Notes what each camera would draw, and draws nothing.
class RenderSceneTest : public EngineTest, PictureOutput {
 protected:
  SceneObject& AddCube(Vec3 position, const SharedMaterial& material, ModelSettings settings = {}) {
    SceneObject& object = SceneObject::Create("cube");
    object.SetPosition(position);
    object.Add<Model>(MeshBuilder().Box({}, Vec3(1)).Build(), material, settings);
    return object;
  }

  // "<material> <triangles>" for each draw.
  Lines Draws() {
    // The lines are added by Draw, which the frame calls before it returns, so a second call in
    // one test would repeat the first one's lines without this.
    _draws.clear();
    Game->RunFrame(FrameSeconds, this);
    return _draws;
  }

  Camera& Eye = SceneObject::Create("camera").Add<Camera>();

 private:
  void Draw(RenderScene& scene, const DrawList&) override {
    std::vector<DrawItem> items;
    for (const Camera* camera : RenderScene::VisibleCameras()) {
      scene.CollectVisible(*camera, items);
      for (const DrawItem& item : items) {
        _draws.push_back(Format("{0} {1}", item.Surface->Name, item.Shape->IndexCount() / 3));
      }
    }
  }

  Lines _draws;
};

TEST_F(RenderSceneTest, DrawsOnlyWhatIsInViewWithGlassLastAndFromTheBack) {
  const auto named = [](const char* name, Blend blend = Blend::Opaque) {
    return MakeMaterial({.Name = name, .Blending = blend});
  };
  AddCube({0, 0, 3}, named("near glass", Blend::Transparent));
  AddCube({0, 0, 30}, named("far glass", Blend::Transparent));
  AddCube({0, 0, 20}, named("far"));
  AddCube({10.5f, 0, 10}, named("at the edge"));
  AddCube({13, 0, 10}, named("aside"));
  AddCube({0, 0, -5}, named("behind"), {.IsStatic = true});
  AddCube({0, 0, 60}, named("detail"), {.DrawDistance = 50});
  AddCube({0, 0, 5}, named("preview")).SetLayer(8);
  AddCube({0, 0, 5}, named("off")).Find<Model>()->SetEnabled(false);
  Eye.Layers = ~LayerBit(8);
  // Solid cubes come first, the one at the edge (about 14.5 units away) before the one at 20,
  // although it was added later. Glass goes the other way, 30 before 3, because blending needs
  // what lies behind it to be in the picture already. A box has six sides of two triangles, hence
  // 12.
  EXPECT_THAT(Draws(), ElementsAre("at the edge 12", "far 12", "far glass 12", "near glass 12"));
}

TEST_F(RenderSceneTest, StaticNeighboursAreOneDrawUntilOneLeavesOrChanges) {
  const SharedMaterial brick = MakeMaterial({.Name = "brick"});
  SceneObject& first = AddCube({1, 0, 10}, brick, {.IsStatic = true});
  SceneObject& second = AddCube({3, 0, 10}, brick, {.IsStatic = true});
  AddCube({5, 0, 10}, brick, {.IsStatic = true});
  AddCube({1, 0, 200}, brick, {.IsStatic = true});
  // Three neighbours of 12 triangles merge into one draw of 36. The cube at z 200 has the same
  // material and is static too, but stays a draw of its own.
  EXPECT_THAT(Draws(), ElementsAre("brick 36", "brick 12"));
  first.SetActive(false);
  EXPECT_THAT(Draws(), ElementsAre("brick 24", "brick 12"));
  // With a material of its own the second cube cannot share a draw with the third, so the
  // remaining 24 triangles split into 12 and 12.
  second.Find<Model>()->OwnMaterials();
  EXPECT_THAT(Draws(), UnorderedElementsAre("brick (Instance) 12", "brick 12", "brick 12"));
}

TEST_F(RenderSceneTest, WhatIsWhollyBehindOccludersIsLeftOut) {
  const auto addHouse = [](Vec2 across) {
    SceneObject::Create("house").Add<Occluder>(Bounds{{across.x, -2, 20}, {across.y, 6, 30}});
  };
  addHouse({-20, 0});
  addHouse({0, 5});
  addHouse({9, 20});
  // Seen from the origin, a point at depth z crosses the house fronts at 20/z of its offset. The
  // roof cube passes at 19 * 20 / 60 = 6.3, above the roof at 6. The gap cube passes at 5.4 in
  // front and 8.1 at the back, between 5 and 9 all the way. The last cube's centre passes at
  // -19.9, just inside the end at -20, so only its outer part shows, and that must be enough. The
  // joint cube is covered by two houses together, by neither alone.
  const std::pair<const char*, Vec3> cubes[] = {
      {"behind the joint", {0, 0, 60}}, {"hidden", {-20, 5, 90}},
      {"in front", {0, 0, 18}},         {"over the roof", {0, 19, 60}},
      {"in the gap", {19, 0, 70}},      {"past the end", {-60.3f, 0, 60.5f}}};
  for (const auto& [name, place] : cubes) AddCube(place, MakeMaterial({.Name = name}));
  EXPECT_THAT(Draws(), UnorderedElementsAre("in front 12", "over the roof 12", "in the gap 12",
                                            "past the end 12"));
  // Once the eye is above the roofs the houses are expected to hide nothing, not even the joint
  // cube, whose line of sight is down to about 4.7 at the house fronts.
  Eye.Object().SetPosition({0, 7, 0});
  EXPECT_THAT(Draws(), testing::SizeIs(6));
}

TEST_F(RenderSceneTest, OwnMaterialsAreSharedWithNoOneNotEvenACopy) {
  const SharedMaterial paint = MakeMaterial({.Name = "paint"});
  SceneObject& door = AddCube({}, paint);
  door.Find<Model>()->OwnMaterials()[0]->Tint = Rgb(0xFF0000);
  // The copy's material starts from the door's red one, not from the shared paint, and is taken
  // before the door turns green so that a shared instance would show. Its name gets the suffix
  // once, not twice.
  const SharedMaterial copied = door.Copy().Find<Model>()->OwnMaterials()[0];
  door.Find<Model>()->OwnMaterials()[0]->Tint = Rgb(0x00FF00);
  EXPECT_EQ(paint->Tint, Colors::White);
  EXPECT_EQ(copied->Tint, Rgb(0xFF0000));
  EXPECT_EQ(copied->Name, "paint (Instance)");
}

TEST_F(RenderSceneTest, TheMainCameraIsTheLastThatFillsTheScreen) {
  Camera& closeUp = SceneObject::Create("close-up").Add<Camera>();
  Camera& inset = SceneObject::Create("inset").Add<Camera>();
  inset.Viewport = {{0.5f, 0.5f}, {1, 1}};
  // Eye is missing because the close-up fills the screen after it. The inset covers only a
  // quarter, so it hides nobody.
  EXPECT_THAT(RenderScene::VisibleCameras(), ElementsAre(&closeUp, &inset));
  // The close-up now draws before Eye, which makes Eye the last full-screen camera. The inset
  // still draws later but does not count.
  closeUp.Order = -1;
  EXPECT_EQ(Camera::Main(), Ref(Eye));
}

TEST_F(RenderSceneTest, ARayThroughAScreenPointMeetsWhatIsDrawnThere) {
  Eye.Object().SetPose({1, 2, 3}, FromEuler({0, 90, 0}));
  Eye.FieldOfView = 90;
  Eye.Viewport = {{0.5f, 0}, {1, 1}};
  // The viewport is the right half of a 1280 by 720 screen, so x 960 is its middle and y 720 its
  // top edge. At 90 degrees of view the top edge is 45 degrees up, and the camera faces +X, which
  // gives (1, 1, 0).
  EXPECT_THAT(Eye.RayThrough({960, 720}).Direction, IsNear(glm::normalize(Vec3(1, 1, 0))));
  const Ray ray = Eye.RayThrough({1200, 100});
  EXPECT_LT(ray.Direction.z, 0);
  EXPECT_THAT(*Eye.ScreenPointOf(ray.Origin + ray.Direction * 7.0f),
              IsNear(Vec2(1200, 100), 0.01f));
  // This point is one unit behind the camera, so it has no place on the screen.
  EXPECT_FALSE(Eye.ScreenPointOf({0, 2, 3}));
}

TEST_F(RenderSceneTest, ParticlesPlayAndStopWithTheirChildrenAndLiveOutTheirTime) {
  SceneObject& exhaust = SceneObject::Create("exhaust");
  auto& smoke =
      exhaust.Add<ParticleEmitter>(ParticleSettings{.Rate = 30, .PlaysWhenEnabled = false});
  auto& sparks = exhaust.AddChild("sparks").Add<ParticleEmitter>(ParticleSettings{
      .Burst = 50, .PlaysWhenEnabled = false, .MostParticles = 20, .Lifetime = {5, 5}});
  smoke.Play();
  RunSeconds(2);
  EXPECT_NEAR(smoke.ParticleCount(), 30, 1);
  // The burst of 50 is cut to the limit of 20, and it came from playing the parent alone.
  EXPECT_EQ(sparks.ParticleCount(), 20);
  smoke.Stop();
  RunSeconds(0.5);
  EXPECT_NEAR(smoke.ParticleCount(), 15, 1);
  // This makes 5.5 seconds since the burst, past the sparks' lifetime of 5.
  RunSeconds(3);
  EXPECT_EQ(smoke.ParticleCount() + sparks.ParticleCount(), 0);
}

}  // namespace
}  // namespace Kerbside
