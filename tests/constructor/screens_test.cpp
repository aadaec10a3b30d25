#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "support/constructor_fixture.h"

namespace Kerbside::Dorvel {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// The garage's screens, seen and clicked as the player does: through the texts and places that the
// last GUI pass drew, and the mouse. Places here are GUI pixels from the top left.
class GarageScreensTest : public ConstructorTest {
 protected:
  static Lines Texts() {
    Lines texts;
    for (const GuiItem& item : GuiPass::LastItems()) {
      if (!item.Text.empty()) texts.push_back(item.Text);
    }
    return texts;
  }

  // The place of the first item with that text, in the order drawn.
  static std::optional<GuiRect> Place(std::string_view text) {
    const float height = static_cast<float>(Screen::Size().y);
    for (const GuiItem& item : GuiPass::LastItems()) {
      if (item.Text != text) continue;
      const Vec2 size = item.Place.Size();
      return GuiRect{item.Place.Min.x, height - item.Place.Max.y, size.x, size.y};
    }
    return std::nullopt;
  }

  // x, y, width and height, for comparing; empty when nothing shows the text.
  static std::vector<float> Where(std::string_view text) {
    const std::optional<GuiRect> place = Place(text);
    if (!place) return {};
    return {place->X, place->Y, place->Width, place->Height};
  }

  static int DrawnAt(std::string_view text) {
    const auto items = GuiPass::LastItems();
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const GuiItem& item) { return item.Text == text; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
  }

  // The mouse wants pixels from the bottom left.
  static Vec2 FromTop(Vec2 point) {
    return {point.x, static_cast<float>(Screen::Size().y) - point.y};
  }

  void Hover(Vec2 point) { MoveMouse(FromTop(point)); }
  void ClickAt(Vec2 point) { Click(FromTop(point)); }

  // Clicks the middle of what was drawn with that text.
  void Tap(std::string_view text) {
    const std::optional<GuiRect> place = Place(text);
    ASSERT_TRUE(place) << "Nothing shows " << text;
    ClickAt({place->X + place->Width / 2, place->Y + place->Height / 2});
  }

  void OpenShop() {
    Tap("SHOP");
    ASSERT_TRUE(Core().Shop);
    RunFrame();
  }

  static std::string ShownName(const Ref<SceneObject>& object) {
    const Ref<CarPart> part = object ? CarConstructorCore::GetCarPart(*object) : nullptr;
    return part ? part->showedname : "";
  }
};

TEST_F(GarageScreensTest, WithNoCarOnlyTheCarChoiceIsDrawnAndAChoiceOpensTheGarage) {
  OpenGarage([](CarConstructorCore& core) {
    core.Car = nullptr;
    for (int i = 1; i < 10; ++i) {
      core.CarsContainer->AddChild(Format("Car {0}", i)).Add<ParametersKeeper>().CarName =
          Format("Car {0}", i);
    }
  });
  RunFrame();

  EXPECT_THAT(Texts(), ElementsAre("Choose car", "Kart", "Car 1", "Car 2", "Car 3", "Car 4",
                                   "Car 5", "Car 6", "Car 7", "Car 8", "Car 9"));
  EXPECT_THAT(Where("Choose car"), ElementsAre(540, 50, 200, 200));
  EXPECT_THAT(Where("Kart"), ElementsAre(550, 90, 180, 25));
  // The tenth stands below the box.
  EXPECT_THAT(Where("Car 9"), ElementsAre(550, 360, 180, 25));

  Tap("Kart");
  EXPECT_EQ(Core().Car, Ref<SceneObject>(Kart()));
  EXPECT_TRUE(Kart().IsActive());
  EXPECT_TRUE(Core().ConstructionModeInitialized);
  RunFrame();
  EXPECT_THAT(Texts(), Contains("RACE!"));
  EXPECT_THAT(Texts(), Not(Contains("Choose car")));

  Tap("Choose another car");
  RunFrame();
  EXPECT_TRUE(Core().ChooseCar);
  EXPECT_THAT(Texts(), Contains("Choose car"));
  EXPECT_THAT(Texts(), Not(Contains("RACE!")));

  // The car left behind forgets that it stood on its wheels.
  Keeper().WheelsTouchedGround = true;
  Tap("Kart");
  EXPECT_FALSE(Core().ChooseCar);
  EXPECT_FALSE(Keeper().WheelsTouchedGround);
}

TEST_F(GarageScreensTest, TheEngineCheckShowsReadinessPowerAndMass) {
  RunFrame();
  EXPECT_THAT(Texts(), Contains("Engine: Ready"));
  EXPECT_THAT(Texts(), Contains("Suspension: OK"));
  EXPECT_THAT(Texts(), Contains("Current engine power: 200 hp"));
  EXPECT_THAT(Texts(), Contains(Format("Car mass: {0} kg", Core().car_mass)));
  EXPECT_THAT(Where("Engine: Ready"), ElementsAre(1080, 180, 190, 20));

  // A quarter of the power, cut to a whole number; nothing while the engine is not ready.
  const std::pair<bool, const char*> cases[] = {
      {true, "Current engine power: 212 hp"},
      {false, "Current engine power: - hp"},
  };
  for (const auto& [isReady, text] : cases) {
    Keeper().Engine.MotorPower = 850;
    Core().isEngineOk = isReady;
    RunFrame();
    EXPECT_THAT(Texts(), Contains(text));
  }

  Unmount("Absorber RR");
  RunFrame();
  EXPECT_THAT(Texts(), Contains("Suspension: Wrong"));
}

TEST_F(GarageScreensTest, TheDrivingScreenShowsThePowerAndLeadsBackToTheGarage) {
  RunFrame();
  Tap("RACE!");
  ASSERT_EQ(Core().gameMode, CarConstructorCore::GameMode::Driving) << Tip();
  Keeper().Engine.MotorPower = 850;
  RunFrame();
  EXPECT_THAT(Texts(), Contains("Current engine power: 212 hp"));
  EXPECT_THAT(Texts(), Not(Contains("SHOP")));

  Tap("Back to garage");
  EXPECT_EQ(Core().gameMode, CarConstructorCore::GameMode::Garage);
  RunFrames(2);
  EXPECT_THAT(Texts(), Contains("RACE!"));
}

TEST_F(GarageScreensTest, EscapeIsTheBackButtonOfTheShopAndOfTheRace) {
  using GameMode = CarConstructorCore::GameMode;
  RunFrame();
  // The garage itself has nothing to go back to.
  Strike(Key::Escape);
  EXPECT_EQ(Core().gameMode, GameMode::Garage);
  EXPECT_FALSE(Core().ChooseCar);

  OpenShop();
  Tap("Engine");
  Hover({100, 31});
  RunFrame();
  ASSERT_TRUE(Core().PreviewPart);
  Strike(Key::Escape);
  EXPECT_FALSE(Core().Shop);
  EXPECT_TRUE(Core().CameraController->IsEnabled());
  EXPECT_FALSE(Core().PreviewCamera->Object().IsActive());
  EXPECT_FALSE(Core().PreviewPart);
  EXPECT_EQ(Core().Money, 8500);
  EXPECT_THAT(Texts(), Contains("RACE!"));

  Tap("RACE!");
  ASSERT_EQ(Core().gameMode, GameMode::Driving) << Tip();
  Strike(Key::Escape);
  EXPECT_EQ(Core().gameMode, GameMode::Garage);
  EXPECT_TRUE(Core().ConstructionModeInitialized);
  EXPECT_THAT(Texts(), Contains("RACE!"));
}

TEST_F(GarageScreensTest, TheShopListsTheChosenGroupsPartsForThisCar) {
  RunFrame();
  OpenShop();
  EXPECT_FALSE(Core().CameraController->IsEnabled());
  EXPECT_TRUE(Core().PreviewCamera->Object().IsActive());
  EXPECT_THAT(Texts(), Contains("Money: 8500"));
  // Body first: the rack, in a row that carries its price.
  EXPECT_THAT(Texts(), Contains("  Roof rack"));
  EXPECT_THAT(Where("  Roof rack"), ElementsAre(20, 20, 320, 22));
  EXPECT_THAT(Where("900$"), ElementsAre(276, 20, 40, 20));

  Tap("Engine");
  RunFrame();
  EXPECT_EQ(Core().PartGroupIndex, 1);
  // The truck's camshaft is of another engine family.
  EXPECT_THAT(Texts(), Contains("  Sport camshaft"));
  EXPECT_THAT(Texts(), Not(Contains("  Truck camshaft")));
  EXPECT_THAT(Texts(), Not(Contains("  Roof rack")));
}

TEST_F(GarageScreensTest, AShopGroupWithNothingForThisCarHasNoRows) {
  OpenGarage([](CarConstructorCore& core) {
    for (const Ref<CarPart>& part : core.ShopGO->FindAllInChildren<CarPart>(Inactive::Include)) {
      if (part->parttype == PartType::BodyPart) part->BodyType = "Truck";
    }
  });
  RunFrame();
  OpenShop();
  EXPECT_EQ(Core().PartGroupIndex, 0);
  EXPECT_THAT(Texts(), Not(Contains("  Roof rack")));
  for (const std::string& text : Texts()) EXPECT_FALSE(text.ends_with("$")) << text;
  // Nothing to hover, so nothing to preview or buy.
  ClickAt({100, 31});
  EXPECT_FALSE(Core().PreviewPart);
  EXPECT_EQ(Core().Money, 8500);
}

TEST_F(GarageScreensTest, HoveringARowPreviewsItsPartAndAClickBuysIt) {
  RunFrame();
  OpenShop();
  Tap("Engine");
  RunFrame();
  const Vec2 row{100, 31};
  Hover(row);
  RunFrame();
  ASSERT_TRUE(Core().PreviewPart);
  EXPECT_EQ(ShownName(Core().PreviewPart), "Sport camshaft");
  EXPECT_EQ(ShownName(Core().PartsInShop[Core().PartIndex]->Object()), "Sport camshaft");
  EXPECT_THAT(Texts(), Contains("A part called Sport camshaft."));

  ClickAt(row);
  EXPECT_EQ(Core().Money, 7000);
  EXPECT_EQ(GarageIndex("Sport camshaft"), static_cast<int>(Core().InactiveCarParts.size()) - 1);
  EXPECT_EQ(Tip(), "Sport camshaft added to garage");
  EXPECT_THAT(Heard(), Contains("Buy"));

  // A press that a widget takes buys nothing; another group's row brings its own preview.
  Tap("Suspension");
  EXPECT_EQ(Core().Money, 7000);
  Hover(row);
  RunFrame();
  EXPECT_EQ(ShownName(Core().PreviewPart), "Spacer FL");

  Tap("GARAGE");
  EXPECT_FALSE(Core().Shop);
  EXPECT_EQ(Core().Money, 7000);
  EXPECT_TRUE(Core().CameraController->IsEnabled());
  EXPECT_FALSE(Core().PreviewCamera->Object().IsActive());
  RunFrame();
  EXPECT_FALSE(Core().PreviewPart);
  EXPECT_THAT(Texts(), Contains("RACE!"));
}

TEST_F(GarageScreensTest, ATipSetWhileTheShopIsOpenIsDrawnOverIt) {
  RunFrame();
  OpenShop();
  Core().ShowTip("Mind the gap", 3, 24, 300);
  RunFrame();
  ASSERT_GE(DrawnAt("Money: 8500"), 0);
  EXPECT_GT(DrawnAt("Mind the gap"), DrawnAt("Money: 8500"));
  const std::optional<GuiRect> tip = Place("Mind the gap");
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->X, 490);
  EXPECT_EQ(tip->Y, 150);
  EXPECT_EQ(tip->Width, 300);

  // It lasts its three seconds of the game's time.
  RunSeconds(3.1);
  EXPECT_THAT(Texts(), Not(Contains("Mind the gap")));
}

TEST_F(GarageScreensTest, OnAShortScreenTheGarageListGoesOnInASecondColumn) {
  Game->Resize({1280, 500});
  for (int i = 1; i <= 20; ++i) AddToGarage(Format("Spare {0}", i), PartType::EnginePart);
  RunFrame();

  // The absorber is row 0; row 18 ends at 471, and row 19 would end past 490.
  EXPECT_THAT(Where("Kart Sport absorber FL"), ElementsAre(20, 75, 200, 20));
  EXPECT_THAT(Where("Kart Spare 18"), ElementsAre(20, 471, 200, 20));
  EXPECT_THAT(Where("Kart Spare 19"), ElementsAre(240, 75, 200, 20));
  EXPECT_THAT(Where("Kart Spare 20"), ElementsAre(240, 97, 200, 20));
}

TEST_F(GarageScreensTest, ARefusedEntryIsStillTriedAndTheMountSaysWhy) {
  AddToGarage("Hood", PartType::BodyPart);
  const std::pair<const char*, const char*> cases[] = {
      {"Kart Sport absorber FL", "FrontLeft Absorber is already mounted on car!"},
      {"Kart Hood", "Hood is already mounted on car!"},
  };
  for (const auto& [entry, tip] : cases) {
    Hush();
    RunFrame();
    const size_t listed = Core().InactiveCarParts.size();
    Tap(entry);
    EXPECT_EQ(Tip(), tip);
    EXPECT_THAT(Heard(), Contains("Error"));
    EXPECT_EQ(Core().InactiveCarParts.size(), listed);
  }
}

// Drawn for real, to see the colours: red for what the mount would refuse, green for the rest.
TEST_F(GarageScreensTest, TheGarageListMarksWhatCannotBeMountedRed) {
  const Window surface(WindowKind::Offscreen, Screen::Size());
  Renderer painter;
  AddToGarage("Hood", PartType::BodyPart);
  AddToGarage("Spare bolt", PartType::EnginePart);
  AddToGarage("Roof box", PartType::BodyPart, [](CarPart& part) {
    part.Dependent = true;
    part.DependsOn = {Part("Roof rack").Object(), Part("Car body").Object()};
    part.DependsOnAll = true;
  });
  AddToGarage("Sticker", PartType::BodyPart, [](CarPart& part) {
    part.Dependent = true;
    part.DependsOn = {Part("Roof rack").Object(), Part("Car body").Object()};
  });
  AddPart(AddToGarage("Seat frame", PartType::BodyPart).Object(), "Spare seat", PartType::BodyPart,
          [](CarPart& part) { part.bodyparttype = BodyPartType::DriverSeat; });
  Game->RunFrame(FrameSeconds, &painter);
  const Texture picture = painter.Capture();

  const std::pair<const char*, bool> rows[] = {
      {"Kart Sport absorber FL", false},  // an absorber is on that corner
      {"Kart Hood", false},               // one of that name is on the car
      {"Kart Spare bolt", true},
      {"Kart Roof box", false},    // needs the rack as well as the body
      {"Kart Sticker", true},      // either will do
      {"Kart Seat frame", false},  // it carries a seat, and one is on the car
  };
  for (size_t r = 0; r < std::size(rows); ++r) {
    const auto& [entry, isGreen] = rows[r];
    ASSERT_THAT(Where(entry), ElementsAre(20, 75 + 22 * r, 200, 20));
    // Right of the text, in the row's middle.
    const Color shown = picture.At(210, Screen::Size().y - (85 + 22 * static_cast<int>(r)));
    EXPECT_GT(isGreen ? shown.g : shown.r, 2 * (isGreen ? shown.r : shown.g)) << entry;
  }
}

TEST_F(GarageScreensTest, MountingFromTheListWhileItIsDrawnMountsThePartClicked) {
  // The list: the sport absorber, a spare kept out of sight, the stock absorber.
  AddToGarage("Spare bolt", PartType::EnginePart);
  Unmount("Absorber FL");
  RunFrame();
  ClickAt({175, 40});  // the engine group's toggle
  ASSERT_FALSE(Core().EngineShow);
  RunFrame();
  EXPECT_THAT(Where("Kart Absorber FL"), ElementsAre(20, 97, 200, 20));

  Tap("Kart Absorber FL");
  EXPECT_TRUE(IsMounted("Absorber FL"));
  EXPECT_EQ(GarageIndex("Absorber FL"), -1);
  EXPECT_EQ(GarageIndex("Spare bolt"), 1);
  EXPECT_FALSE(IsMounted("Sport absorber FL"));
  RunFrame();
  EXPECT_THAT(Texts(), Not(Contains("Kart Absorber FL")));

  // Again with the first row, so that the rows after it move up.
  Unmount("Absorber FL");
  ClickAt({175, 40});
  ASSERT_TRUE(Core().EngineShow);
  Tap("Kart Sport absorber FL");
  EXPECT_TRUE(IsMounted("Sport absorber FL"));
  EXPECT_EQ(Core().InactiveCarParts.size(), 2u);
  RunFrame();
  EXPECT_THAT(Where("Kart Spare bolt"), ElementsAre(20, 75, 200, 20));
  EXPECT_THAT(Where("Kart Absorber FL"), ElementsAre(20, 97, 200, 20));
}

TEST_F(GarageScreensTest, ThePaintToolOffersColoursAndVinylsForTheCar) {
  RunFrame();
  EXPECT_THAT(Texts(), Not(Contains("Stripes")));
  ClickAt({690, 40});  // the third tool
  ASSERT_EQ(Core().ClickAction, 2);
  RunFrame();
  EXPECT_THAT(Where("Stripes"), ElementsAre(610, 120, 55, 30));

  ClickAt({640, 95});  // the second of three swatches
  EXPECT_EQ(Core().ColorSelected, 1);

  Tap("Stripes");
  const SharedTexture stripes = Keeper().vinyls[0].texture;
  for (const SharedMaterial& material : Part("Car body").Object().Find<Model>()->OwnMaterials()) {
    EXPECT_EQ(material->Name, "CarPaint (Instance)");
    EXPECT_EQ(material->Pattern, stripes);
  }
  for (const SharedMaterial& material : Part("Wheel FL").Object().Find<Model>()->OwnMaterials()) {
    EXPECT_EQ(material->Pattern, nullptr) << material->Name;
  }
}

TEST_F(GarageScreensTest, ThePartUnderThePointerIsNamedBesideIt) {
  PointAt("Hood");
  RunFrame();
  ASSERT_EQ(ShownName(Core().objectHit), "Hood");
  const Vec2 pointer = FromTop(Input::PointerPosition());
  EXPECT_THAT(Where("Hood"), ElementsAre(pointer.x + 30, pointer.y, 32, 20));
}

}  // namespace
}  // namespace Kerbside::Dorvel
