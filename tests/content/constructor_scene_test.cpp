#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "constructor/car_constructor_core.h"
#include "constructor/car_controller.h"
#include "content/constructor/constructor_art.h"
#include "content/constructor/constructor_scene.h"
#include "content/game_catalog.h"
#include "engine/gui/gui.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"
#include "engine/render/picture_output.h"
#include "engine/scene/scene_search.h"
#include "engine/ui/fonts.h"
#include "support/physics_fixture.h"

namespace Kerbside {
namespace {

using namespace Dorvel;
using testing::Contains;
using testing::Each;
using testing::Not;
using testing::StartsWith;

constexpr int PreviewLayer = 8;

// The garage scene as the game's catalogue builds it, seen and clicked through its GUI.
class ConstructorSceneTest : public PhysicsTest {
 protected:
  ConstructorSceneTest() {
    RestartIn(CarConstructorScene, GameCatalog().Scenes.at(CarConstructorScene));
    RunFrames(2);
  }

  static CarConstructorCore& Core() { return *FindInScenes<CarConstructorCore>(); }

  static std::vector<Ref<ParametersKeeper>> Cars() {
    return Core().CarsContainer->FindAllInChildren<ParametersKeeper>(Inactive::Include);
  }

  static Lines Texts() {
    Lines texts;
    for (const GuiItem& item : GuiPass::LastItems()) texts.push_back(item.Text);
    return texts;
  }

  // Presses and releases the control of the last GUI pass with that text, as a player would, and
  // lets the screen answer.
  void Tap(std::string_view text) {
    const auto items = GuiPass::LastItems();
    const auto item = std::ranges::find_if(
        items, [&](const GuiItem& each) { return each.IsPressable && each.Text == text; });
    ASSERT_NE(item, items.end()) << "no control \"" << text << "\"";
    Click(item->Place.Centre());
    RunFrame();
  }
};

TEST_F(ConstructorSceneTest, IsWiredWholeAndOpensOnTheCarChoice) {
  EXPECT_THAT(TakeLog(), Not(Contains(StartsWith("E: "))));
  const CarConstructorCore& core = Core();
  EXPECT_TRUE(core.AreNecessaryVarsAssigned);
  for (const Ref<SceneObject>& object :
       {core.ShopGO, core.GarageGO, core.CarsContainer, core.GaragePoint, core.RaceTrackPoint,
        core.PreviewPartDummy}) {
    EXPECT_TRUE(object);
  }
  EXPECT_TRUE(core.CameraController);
  EXPECT_FALSE(core.Car);

  // The shop's camera sees its own layer alone, over the main one, once the shop brings it in.
  const Camera& main = *core.Object().Find<Camera>();
  ASSERT_TRUE(core.PreviewCamera);
  const Camera& preview = *core.PreviewCamera;
  EXPECT_EQ(main.Layers, AllLayers & ~LayerBit(PreviewLayer));
  EXPECT_EQ(preview.Layers, LayerBit(PreviewLayer));
  EXPECT_GT(preview.Order, main.Order);
  EXPECT_TRUE(preview.FillsScreen() && preview.Background);
  EXPECT_FALSE(preview.Object().IsActive());
  EXPECT_FALSE(core.BoxStyleForBackground.Normal.Fill);

  for (const SharedTexture& picture :
       {core.BodyIcon, core.SuspIcon, core.EngineIcon, core.MountIcon, core.TuneIcon,
        core.PaintIcon, core.MountCursor, core.TuneCursor, core.PaintCursor}) {
    EXPECT_TRUE(picture);
  }
  EXPECT_GE(core.BodyColors.size(), 6u);
  EXPECT_EQ(core.BodyColorsIcons.size(), core.BodyColors.size());
  EXPECT_THAT(core.BodyColorsIcons, Each(testing::NotNull()));
  for (const Ref<SoundSource>& sound :
       {core.unMountSound, core.MountSound, core.ErrorSound, core.DoorCloseSound,
        core.DoorOpenSound, core.SkidSound, core.Buy, core.Spray}) {
    ASSERT_TRUE(sound);
    EXPECT_TRUE(sound->Clip);
  }
  EXPECT_TRUE(core.SkidSound->Loops);
  EXPECT_TRUE(core.CarPaintMaterial && core.RimPaintMaterial);

  // Every car, chosen or not, has its dials and the skid sound.
  ASSERT_GE(Cars().size(), 2u);
  for (const Ref<ParametersKeeper>& car : Cars()) {
    const CarController& controller = *car->Object().Find<CarController>();
    EXPECT_TRUE(controller.Speedometer && controller.Tahometer && controller.Pointer)
        << car->CarName;
    EXPECT_EQ(controller.skidSound, core.SkidSound) << car->CarName;
    EXPECT_FALSE(car->Object().IsActive()) << car->CarName;
    EXPECT_THAT(Texts(), Contains(car->CarName));
  }
  EXPECT_THAT(Texts(), Contains("Choose car"));
  EXPECT_THAT(Texts(), Not(Contains("RACE!")));
}

TEST_F(ConstructorSceneTest, EachCarChosenByItsButtonStandsReadyOnThePlate) {
  for (const Ref<ParametersKeeper>& car : Cars()) {
    SCOPED_TRACE(car->CarName);
    if (Core().Car) Tap("Choose another car");
    Tap(car->CarName);
    RunSeconds(1.5);

    CarConstructorCore& core = Core();
    EXPECT_EQ(core.Car, Ref<SceneObject>(car->Object()));
    EXPECT_EQ(
        std::ranges::count_if(
            Cars(), [](const Ref<ParametersKeeper>& each) { return each->Object().IsActive(); }),
        1);
    const Vec3 stand = core.GaragePoint->Position();
    const Vec3 place = car->Object().Position();
    EXPECT_LT(glm::distance(OnGround(place), OnGround(stand)), 0.05f);
    EXPECT_NEAR(place.y, stand.y, 0.3f);
    EXPECT_TRUE(core.isEngineOk);
    EXPECT_TRUE(core.isSuspensionOk);
    EXPECT_THAT(Texts(), Contains("Engine: Ready"));
    EXPECT_THAT(Texts(), Contains("Suspension: OK"));
  }
  EXPECT_THAT(TakeLog(), Not(Contains(StartsWith("E: "))));
}

// Whatever its size, the part that the pointer is over fills a good share of the shop's screen,
// seen by the shop's camera alone.
TEST_F(ConstructorSceneTest, TheShopShowsEachPartWholeAndLarge) {
  Tap(Cars().back()->CarName);
  Tap("SHOP");
  CarConstructorCore& core = Core();
  const Vec2 screen(Screen::Size());
  int shown = 0;
  for (const char* group : {"Body", "Engine", "Suspension"}) {
    Tap(group);
    std::vector<Rect> rows;
    for (const GuiItem& item : GuiPass::LastItems()) {
      if (item.Text.starts_with("  ")) rows.push_back(item.Place);
    }
    for (const Rect& row : rows) {
      MoveMouse(row.Centre());
      RunFrames(2);
      ASSERT_TRUE(core.PreviewPart);
      SCOPED_TRACE(core.PreviewPart->Name());
      EXPECT_EQ(Camera::Main(), core.PreviewCamera);
      Bounds seen;
      for (const Ref<Model>& model : core.PreviewPart->FindAllInChildren<Model>()) {
        EXPECT_EQ(model->Object().Layer(), PreviewLayer);
        const Bounds bounds = model->WorldBounds();
        for (int corner = 0; corner < 8; ++corner) {
          const Vec3 point(corner & 1 ? bounds.Max.x : bounds.Min.x,
                           corner & 2 ? bounds.Max.y : bounds.Min.y,
                           corner & 4 ? bounds.Max.z : bounds.Min.z);
          const std::optional<Vec2> onScreen = core.PreviewCamera->ScreenPointOf(point);
          ASSERT_TRUE(onScreen);
          seen.Include(Vec3(*onScreen, 0));
        }
      }
      EXPECT_GE(seen.Min.x, 0);
      EXPECT_GE(seen.Min.y, 0);
      EXPECT_LE(seen.Max.x, screen.x);
      EXPECT_LE(seen.Max.y, screen.y);
      EXPECT_GT(std::max(seen.Size().x, seen.Size().y), 0.2f * screen.y);
      ++shown;
    }
  }
  EXPECT_GT(shown, 30);
}

// Keeps where the last frame's overlay wrote its texts in one colour, in pixels from the bottom
// left.
struct InkCopy final : PictureOutput {
  explicit InkCopy(Color ink) : Ink(Pack(ink)) {}

  void Draw(RenderScene&, const DrawList& overlay) override {
    Written.reset();
    uint32_t first = 0;
    for (const DrawList::Batch& batch : overlay.Batches()) {
      for (uint32_t i = 0; i < batch.IndexCount && batch.Picture == &Fonts::Atlas(); ++i) {
        const DrawList::Vertex& vertex = overlay.Vertices()[overlay.Indices()[first + i]];
        if (vertex.Paint != Ink) continue;
        const Vec2 p = vertex.Position;
        Written = Written ? Rect{glm::min(Written->Min, p), glm::max(Written->Max, p)} : Rect{p, p};
      }
      first += batch.IndexCount;
    }
  }

  PackedColor Ink;
  std::optional<Rect> Written;
};

// The money, the shop's only text in its colour, stands clear of the shop's controls on
// every screen from 4:3 to 21:9.
TEST_F(ConstructorSceneTest, TheShopsMoneyIsClearOfItsButtonsOnEveryScreen) {
  Tap(Cars().front()->CarName);
  Tap("SHOP");
  for (const PixelSize& size : {PixelSize{960, 720}, PixelSize{1280, 720}, PixelSize{2520, 1080}}) {
    SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
    Game->Resize(size);
    RunFrame();
    InkCopy drawn(Core().BoxStyleForBackground.Normal.TextColor);
    Game->RunFrame(FrameSeconds, &drawn);

    ASSERT_TRUE(drawn.Written);
    EXPECT_THAT(Texts(), Contains("Money: 8500"));
    int controls = 0;
    for (const GuiItem& item : GuiPass::LastItems()) {
      if (!item.IsPressable || item.Text.starts_with("  ")) continue;  // not the shop's rows
      ++controls;
      EXPECT_TRUE(drawn.Written->Within(item.Place).IsEmpty()) << item.Text;
    }
    EXPECT_EQ(controls, 4);  // the three groups and "GARAGE"
  }
}

// The main straight is long enough to go up through all the gears, and the ground and the
// barriers hold the car on it.
TEST_F(ConstructorSceneTest, TheMainStraightTakesACarUpThroughItsGears) {
  Tap(Cars().front()->CarName);
  RunSeconds(1);
  Tap("RACE!");
  RunFrame();
  CarConstructorCore& core = Core();
  ASSERT_EQ(core.gameMode, CarConstructorCore::GameMode::Driving);
  SceneObject& car = *core.Car;
  const Vec3 start = car.Position();
  EXPECT_LT(glm::distance(OnGround(start), OnGround(core.RaceTrackPoint->Position())), 0.05f);

  const CarController& controller = *car.Find<CarController>();
  Game->Feed(InputEvents::KeyChange{Key::W, true});
  const float seconds = RunUntil(
      [&] {
        return !controller.GearRatios.empty() &&
               controller.CurrentGear == static_cast<int>(controller.GearRatios.size());
      },
      50);
  EXPECT_LT(seconds, 50);
  const Vec3 there = car.Position();
  EXPECT_NEAR(there.y, start.y, 0.5f);
  // Still on the straight, between its barriers, and driven along it.
  EXPECT_NEAR(there.z, start.z, 5);
  EXPECT_GT(there.x - start.x, 100);
}

// Each dial's figures stand where a needle, turned clockwise by its share of the sweep less 45
// degrees from pointing left, points; the bottom of each dial is left clear for the gear and the
// unit.
// Figures are written in the engine's fonts, which want a running engine.
using ConstructorArtTest = EngineTest;

TEST_F(ConstructorArtTest, DialFiguresStandWhereTheNeedlePoints) {
  struct Dial {
    SharedTexture Picture;
    float Sweep;
    int Steps;  // between figures
  };
  const auto isInked = [](const Texture& picture, float degrees, float reach) {
    const Vec2 middle = Vec2(picture.Size()) / 2.0f;
    const float radians = glm::radians(degrees);
    const Vec2 at = middle + Vec2(std::sin(radians), std::cos(radians)) * reach * middle.x;
    int bright = 0;
    for (int dy = -4; dy <= 4; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        const Color pixel = picture.At(static_cast<int>(at.x) + dx, static_cast<int>(at.y) + dy);
        bright += pixel.r + pixel.g + pixel.b > 1.2f;
      }
    }
    return bright > 3;
  };
  for (const Dial& dial :
       {Dial{ConstructorArt::Speedometer(), 270, 9}, Dial{ConstructorArt::Tahometer(), 185, 6}}) {
    for (const int figure : {0, dial.Steps / 2, dial.Steps}) {
      const float share = static_cast<float>(figure) / static_cast<float>(dial.Steps);
      // Needle angles are clockwise from pointing left; these are clockwise from straight up.
      EXPECT_TRUE(isInked(*dial.Picture, 270 + share * dial.Sweep - 45, 0.58f)) << figure;
    }
    EXPECT_FALSE(isInked(*dial.Picture, 180, 0.58f));
  }
  const Texture& needle = *ConstructorArt::Pointer();
  const int middle = needle.Size().y / 2;
  EXPECT_GT(needle.At(needle.Size().x / 5, middle).a, 0.9f);
  EXPECT_LT(needle.At(needle.Size().x * 4 / 5, middle).a, 0.1f);
}

}  // namespace
}  // namespace Kerbside
