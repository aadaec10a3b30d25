/*
 * Draws whole frames into an offscreen window and reads back single pixels, to check what the
 * interface and the world really look like. A test builds its scene, calls Draw, which runs one
 * game frame and captures it, and looks at chosen places. The window, the game and the canvases
 * from NewScreen share one scale, so positions can be worked out directly in pixels, counted from
 * the bottom left. Colours are compared with a small tolerance.
 */
#include <set>

#include "engine/io/folders.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_builder.h"
#include "engine/window/window.h"
#include "support/input_fixture.h"
#include "support/near.h"

namespace Kerbside {
namespace {

constexpr Color Red = Rgb(0xFF0000);
constexpr Color Green = Rgb(0x00FF00);
constexpr Color Blue = Rgb(0x0000FF);

auto Is(Color color) { return IsNear(color, 0.03f); }

// Really draws, at one pixel for each canvas unit.
class PixelsTest : public InputTest {
 protected:
  static constexpr PixelSize Size{200, 200};

  // The game has to know the same size as the window, or layout and camera shape would not match
  // the picture.
  PixelsTest() { Game->Resize(Size); }

  Texture Draw() {
    Game->RunFrame(FrameSeconds, &Painter);
    return Painter.Capture();
  }

  static UiBuilder NewScreen() {
    const Built<Canvas> screen = UiBuilder::NewScreen("Screen");
    // Scaling would break the rule of one pixel for each canvas unit, on which the expected
    // positions rest.
    screen->ScalesWithScreen = false;
    return screen;
  }

  static SceneObject& AddBox(Vec3 centre, Vec3 size, Material material,
                             ModelSettings settings = {}) {
    SceneObject& object = SceneObject::Create("box");
    object.SetPosition(centre);
    object.Add<Model>(MeshBuilder().Box({}, size).Build(), MakeMaterial(std::move(material)),
                      settings);
    return object;
  }

  // The order matters: members are made from the top and destroyed from the bottom, so the window
  // exists for as long as the renderer does.
  Window Surface{WindowKind::Offscreen, Size};
  Renderer Painter;
};

TEST_F(PixelsTest, ImagesAreTintedRoundedFilledFadedAndClipped) {
  const UiBuilder screen = NewScreen();
  screen.AddBox("Round", Red, 20).At(Anchor::BottomLeft, {}, {100, 100});
  // A quarter of a bar 100 wide that starts at x = 100 ends at 125, so pixel 124 is the last green
  // one.
  screen.AddBox("Bar", Green).At(Anchor::BottomRight, {}, {100, 20})->FillAmount = 0.25f;
  const auto group = screen.Add<CanvasGroup>("Group").At(Anchor::TopLeft, {}, {100, 100});
  group->SetOpacity(0.5f);
  // The clipper shows 40 to 60 of a box that would reach from 10 to 90, so x = 65 stays black.
  // White at the group's half opacity over black gives 0x80.
  group.Add<Clipper>("Window").Sized({20, 20}).AddBox("Large", Colors::White).Sized({80, 80});
  // The tint multiplies the picture: cyan leaves the blue lower half as it is and turns the white
  // upper half cyan.
  const SharedTexture halves = Texture::Generate(
      {8, 8}, Texture::Use::Picture, [](Vec2 uv) { return uv.y > 0.5f ? Colors::White : Blue; });
  screen.AddPicture("Picture", {halves}, Rgb(0x00FFFF)).At(Anchor::TopRight, {}, {100, 100});

  const Texture picture = Draw();
  const std::pair<PixelSize, Color> cases[] = {
      {{99, 50}, Red},
      {{100, 50}, Colors::Black},
      {{2, 2}, Colors::Black},
      {{124, 10}, Green},
      {{125, 10}, Colors::Black},
      {{50, 150}, Rgb(0x808080)},
      {{65, 150}, Colors::Black},
      {{150, 190}, Rgb(0x00FFFF)},
      {{150, 110}, Blue},
  };
  for (const auto& [pixel, color] : cases)
    EXPECT_THAT(picture.At(pixel.x, pixel.y), Is(color)) << pixel;
}

TEST_F(PixelsTest, AMissingShaderIsNamedAtTheStart) {
  Options.AssetFolder = Folder / "assets";
  std::filesystem::copy(Folders::Assets(), Options.AssetFolder,
                        std::filesystem::copy_options::recursive);
  std::filesystem::remove(Options.AssetFolder / "shaders/shadow.frag");
  // The changed folder counts only after a restart. The fixture's own renderer was already built
  // from the complete assets, so a new one is made to run into the gap.
  Restart();
  EXPECT_THAT([] { Renderer(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("shadow.frag")));
}

TEST_F(PixelsTest, AButtonLooksDifferentInEachState) {
  const Built<Button> button = NewScreen().AddButton("Button", "").Sized({50, 50});
  // The button is blank and in the middle of the screen, so this pixel shows its background alone.
  const auto brightness = [&] { return Draw().At(100, 100).b; };
  const float normal = brightness();
  MoveMouse({100, 100});
  EXPECT_GT(brightness(), normal);
  PressMouse({100, 100});
  const float pressed = brightness();
  EXPECT_LT(pressed, normal);
  // The mouse is still down, so being disabled must win over being pressed.
  button->IsInteractable = false;
  EXPECT_LT(brightness(), pressed);
}

TEST_F(PixelsTest, InvalidTextDrawsTheReplacementMarkAndAFullAtlasLosesNothing) {
  const Built<Label> label =
      NewScreen().AddLabel("Text", "", {.Size = 150, .Fit = Overflow::Spill});
  const auto pixelsOf = [&](const char* text) {
    label->SetText(text);
    const Texture picture = Draw();
    return std::vector(picture.Pixels().begin(), picture.Pixels().end());
  };
  const auto mark = pixelsOf("\uFFFD");
  // Without this check the next two could pass by comparing empty pictures. The byte 0xFF can't
  // occur in valid UTF-8, whereas the last text is valid and yet is drawn as the mark.
  EXPECT_TRUE(mark != pixelsOf(""));
  EXPECT_TRUE(mark == pixelsOf("\xFF"));
  EXPECT_TRUE(mark == pixelsOf("中"));

  // Glyphs this large fill the atlas again and again.
  const auto blank = pixelsOf("");
  for (label->Style.Size = 250; label->Style.Size < 320; label->Style.Size += 10) {
    for (const char* text :
         {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "W", "abcdefghijklmnopqrstuvwxyz", "@"}) {
      // If a glyph were dropped when the atlas is full, a text of a single letter would leave the
      // picture blank.
      EXPECT_TRUE(pixelsOf(text) != blank) << text << label->Style.Size;
    }
  }
}

TEST_F(PixelsTest, TheWorldHasDepthGlassEmissionFogSkyAndInsets) {
  const Atmosphere air;
  // At 90 degrees in a square picture, a point at x and depth z lands on pixel 100 + 100 * x / z.
  // The red box at depth 10 covers 120 to 160, and the green one behind it shows beyond that up to
  // 180.
  SceneObject::Create("camera").Add<Camera>().FieldOfView = 90;
  // The mirroring turns the triangles around, and the front must still be drawn.
  AddBox({4, 0, 10}, {4, 4, 0.1f}, {.Tint = Red, .IsLit = false}).SetLocalScale({-1, 1, 1});
  AddBox({8, 0, 20}, {16, 2, 0.1f}, {.Tint = Colors::Black, .Emission = Green});
  // Lands at (140, 112) in front of the red box, where half blue over red gives 0x800080.
  AddBox({2, 0.6f, 5}, {1, 0.4f, 0.1f},
         {.Tint = WithOpacity(Blue, 0.5f), .Blending = Blend::Transparent, .IsLit = false});
  // Lies at (57, 143) and is so far away that the fog must replace its green entirely, even though
  // it is unlit.
  AddBox({-150, 150, 350}, {60, 60, 1}, {.Tint = Green, .IsLit = false});
  Camera& inset = SceneObject::Create("inset").Add<Camera>();
  inset.Viewport = {{0, 0}, {0.25f, 0.25f}};
  // With no layers this camera draws nothing but its background, so its quarter of the window, up
  // to pixel 49, is plain blue.
  inset.Layers = 0;
  inset.Background = Blue;

  const Texture picture = Draw();
  EXPECT_THAT(picture.At(140, 100), Is(Red));
  EXPECT_THAT(picture.At(170, 100), Is(Green));
  EXPECT_THAT(picture.At(140, 112), Is(Rgb(0x800080)));
  EXPECT_THAT(picture.At(57, 143), Is(air.Horizon));
  EXPECT_THAT(picture.At(150, 199), IsNear(air.Zenith, 0.15f));
  EXPECT_THAT(picture.At(49, 49), Is(Blue));
  EXPECT_THAT(picture.At(50, 50), Is(air.Horizon));
}

TEST_F(PixelsTest, EachQualityAddsItsShadowsAndTheHighestSmoothsEdges) {
  SceneObject::Create("air").Add<Environment>().Air = {.SunHeight = 45, .SunBearing = 0};
  Camera& camera = SceneObject::Create("camera").Add<Camera>();
  // Looking straight down from 10, a unit on the ground is 10 pixels, with the origin at (100,
  // 100).
  camera.Object().SetPose({0, 10, 0}, FromEuler({90, 0, 0}));
  camera.FieldOfView = 90;
  AddBox({0, -0.5f, 0}, {40, 1, 40}, {.Tint = Rgb(0x808080)}, {.IsStatic = true});
  // With the sun at 45 degrees, a roof 4 high throws its shadow 4 away, from z = 2 to z = -2. That
  // is pixel (50, 80), clear of the roof itself. The box on the other side is not static and
  // shadows (150, 80).
  SceneObject& roof = AddBox({-5, 4, 2}, {3, 0.1f, 2}, {}, {.IsStatic = true});
  AddBox({5, 4, 2}, {3, 0.1f, 2}, {});
  // The slight turn makes the strip's edge cross row 39, where smoothing has to produce shades in
  // between.
  AddBox({0, 0.1f, -7}, {8, 0.01f, 2}, {.Tint = Green, .IsLit = false}).Turn({0, 10, 0});
  SceneObject& crate = SceneObject::Create("crate");
  crate.SetPose({0, -0.2f, 7}, FromEuler({20, 0, 10}));
  BlobShadow::AddTo(crate, {2, 2});

  const auto findings = [&](int quality) {
    Screen::SetQuality(quality);
    const Texture picture = Draw();
    const auto isShaded = [&](int x, int y) {
      // The middle of the picture is open ground and serves as the reference for unshaded.
      return picture.At(x, y).r < picture.At(100, 100).r - 0.1f;
    };
    std::set<float> shadesAlongEdge;
    for (int x = 85; x < 115; ++x) shadesAlongEdge.insert(picture.At(x, 39).g);
    return Format("blob {0}, static {1}, moving {2}, smooth {3}", isShaded(100, 170),
                  isShaded(50, 80), isShaded(150, 80), shadesAlongEdge.size() > 3);
  };
  EXPECT_EQ(findings(0), "blob True, static False, moving False, smooth False");
  EXPECT_EQ(findings(1), "blob True, static True, moving False, smooth False");
  EXPECT_EQ(findings(2), "blob True, static True, moving True, smooth True");
  roof.SetActive(false);
  // Removing a static object must also remove the shadow that was already drawn for it.
  EXPECT_EQ(findings(2), "blob True, static False, moving True, smooth True");
}

TEST_F(PixelsTest, ALampIsBakedIntoTheStaticGroundBelowIt) {
  SceneObject& camera = SceneObject::Create("camera");
  camera.SetPose({0, 15, 0}, FromEuler({90, 0, 0}));
  camera.Add<Camera>();
  SceneObject::Create("ground").Add<Model>(
      MeshBuilder().Paint(Rgb(0x606060)).Floor(Rect().Grown(10), 0, 1).Build(), MakeMaterial({}),
      ModelSettings{.IsStatic = true});
  // Measured before the lamp exists, so the difference below is the lamp's doing alone. The ground
  // has then been drawn once, and a lamp added later must still reach it.
  const Color unlit = Draw().At(100, 100);
  SceneObject& lamp = SceneObject::Create("lamp");
  lamp.SetPosition({0, 2, 0});
  lamp.Add<BakedLamp>(Green, 6.0f);

  const Texture picture = Draw();
  EXPECT_THAT(picture.At(100, 100), Is(unlit + Color(0, 0.3f, 0, 0)));
  // Far from the lamp the ground must keep its former colour, so the light has to fade out with
  // distance.
  EXPECT_THAT(picture.At(190, 100), Is(unlit));
}

}  // namespace
}  // namespace Kerbside
