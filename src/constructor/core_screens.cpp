#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "constructor/car_constructor_core.h"
#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/core/utf8.h"
#include "engine/gui/gui.h"
#include "engine/render/model.h"
#include "engine/scene/destruction.h"

// The garage's screens: car choice, shop, garage and driving, and the tip over all of them. Every
// widget is drawn anew by each GUI pass and acts in the pass that it is clicked in. Rectangles are
// GUI pixels from the top left, laid out for 1280x720 and anchored to the right edge where they
// stand on the right.
namespace Kerbside::Dorvel {
namespace {

constexpr Color Green{0, 1, 0, 1};
constexpr Color Red{1, 0, 0, 1};

// Pitch of the shop's rows and of the garage list's rows and columns.
constexpr float ShopRowHeight = 23;
constexpr float ListTop = 75;
constexpr float ListRowHeight = 22;
constexpr float ListColumnWidth = 220;

// The screens were laid out in whole pixels: a half is a whole-number division.
float Half(int length) {
  return static_cast<float>(length / 2);  // NOLINT(bugprone-integer-division)
}

// Labels change colour through their style, in every look, so that hovering does not undo it.
void SetTextColor(GuiStyle& style, Color color) {
  for (GuiLook* look : {&style.Normal, &style.Hovered, &style.Pressed, &style.On}) {
    look->TextColor = color;
  }
}

// The style with its background coloured, its text as it was: the garage list marks what can be
// mounted green and what cannot red. The skin's fills are dark, and a dark fill times a colour is
// nearly black, so the colour is laid over the fill instead, keeping its hover and press shades.
GuiStyle WithBackground(const GuiStyle& style, Color color) {
  GuiStyle coloured = style;
  for (GuiLook* look : {&coloured.Normal, &coloured.Hovered, &coloured.Pressed, &coloured.On}) {
    const Color fill = look->Fill.value_or(Colors::Black);
    look->Fill = Color(Vec3(fill) * 0.4f + Vec3(color) * 0.45f, look->Fill ? fill.a : 1.0f);
  }
  return coloured;
}

// An engine's horsepower from its power figure, whole, toward zero.
std::string Horsepower(const Ref<ParametersKeeper>& keeper) {
  const float power = keeper ? keeper->Engine.MotorPower : 0.0f;
  return std::to_string(static_cast<int>(power * 0.25f));
}

// A shop row's tooltip is the part's place in PartsInShop.
std::optional<int> ShopIndexOf(const std::string& tooltip, size_t count) {
  int index = 0;
  const char* end = tooltip.data() + tooltip.size();
  const auto [rest, error] = std::from_chars(tooltip.data(), end, index);
  if (error != std::errc() || rest != end || index < 0 || static_cast<size_t>(index) >= count) {
    return std::nullopt;
  }
  return index;
}

std::unordered_set<std::string> ActivePartNames(const Ref<SceneObject>& root) {
  std::unordered_set<std::string> names;
  if (!root) return names;
  for (const Ref<CarPart>& part : root->FindAllInChildren<CarPart>(Inactive::Skip)) {
    names.insert(part->showedname);
  }
  return names;
}

// Whether the parts a part depends on are mounted, by name, as the mount itself decides it: all of
// them with DependsOnAll, else any one.
bool AreDependenciesMet(const CarPart& part, const std::unordered_set<std::string>& mounted) {
  bool isMet = part.DependsOnAll;
  for (const Ref<SceneObject>& dependency : part.DependsOn) {
    const Ref<CarPart> needed = dependency ? CarConstructorCore::GetCarPart(*dependency) : nullptr;
    const bool isFound = needed && mounted.contains(needed->showedname);
    isMet = part.DependsOnAll ? isMet && isFound : isMet || isFound;
  }
  return isMet;
}

}  // namespace

void CarConstructorCore::OnGui() {
  if (!AreNecessaryVarsAssigned) return;

  GuiSkin& skin = Gui::Skin();
  CustomButton = &skin.Style("button");
  CustomBoxStyle1 = &skin.Style("box");
  CustomLabelStyle = &skin.Style("label");
  CustomButton->Alignment = GuiAnchor::MiddleCentre;
  SetTextColor(*CustomLabelStyle, Colors::White);
  CustomLabelStyle->IsBold = true;

  if (!Car || ChooseCar) {
    DrawCarChoice();
  } else {
    if (Shop) DrawShop();
    CustomBoxStyle1->Alignment = GuiAnchor::UpperCentre;
    CustomBoxStyle1->FontSize = 24;
    if (gameMode == GameMode::Garage && !Shop) DrawGarage();
    if (gameMode == GameMode::Driving) DrawDriving();
  }
  // Last, so that the tip stands over whichever screen is open, the shop's backdrop included.
  DrawTip();
}

void CarConstructorCore::DrawTip() {
  if (!ShowTipText || timeGone >= timeToShow) return;
  timeGone += Clock::Delta();

  const float left = Half(Screen::Size().x) - Half(boxwidth);
  GuiStyle& box = Gui::Skin().Style("box");
  box.Alignment = GuiAnchor::MiddleCentre;
  box.FontSize = FontSize;
  box.IsBold = true;
  Gui::BeginArea({left, 150, static_cast<float>(boxwidth), 100});
  Gui::FlowBox(TextToShow);
  Gui::EndArea();
  box.Alignment = GuiAnchor::UpperCentre;
}

void CarConstructorCore::DrawCarChoice() {
  const float left = Half(Screen::Size().x);
  Gui::Box({left - 100, 50, 200, 200}, "Choose car");

  // The buttons act after all are drawn, so that the choice does not change the list under them.
  Ref<SceneObject> chosen;
  const std::vector<Ref<ParametersKeeper>> cars =
      CarsContainer->FindAllInChildren<ParametersKeeper>(Inactive::Include);
  for (size_t i = 0; i < cars.size(); ++i) {
    const GuiRect place{left - 90, 90 + 30.0f * static_cast<float>(i), 180, 25};
    if (Gui::Button(place, cars[i]->CarName)) chosen = cars[i]->Object();
  }
  if (!chosen) return;

  if (ParamsKeeper) ParamsKeeper->WheelsTouchedGround = false;
  DeactiveateCars();
  Car = nullptr;
  chosen->SetActive(true);
  Car = chosen;
  ChooseCar = false;
  ConstructionModeInitialize();
}

void CarConstructorCore::CloseShop() {
  Shop = false;
  if (CameraController) CameraController->SetEnabled(true);
  if (PreviewCamera) PreviewCamera->Object().SetActive(false);
  Destroy(PreviewPart);
  PreviewPart = nullptr;
}

void CarConstructorCore::DrawShop() {
  const PixelSize screen = Screen::Size();
  const auto width = static_cast<float>(screen.x);
  const auto height = static_cast<float>(screen.y);

  Gui::Box({0, 0, width, height}, "Money: " + std::to_string(Money), &BoxStyleForBackground);

  if (Gui::Button({width - 170, 20, 150, 30}, "GARAGE")) {
    CloseShop();
    // The rest of the shop would only bring the preview back.
    return;
  }

  const std::vector<GuiContent> groups(PartGroupNames.begin(), PartGroupNames.end());
  PartGroupIndex =
      Gui::SelectionGrid({0.25f * width + 40, 20, 150, 100}, PartGroupIndex, groups, 1);

  const Ref<CarPart> preview = PreviewPart ? GetCarPart(*PreviewPart) : nullptr;
  if (preview) {
    Gui::Label({0.3f * width, 0.7f * height, 0.6f * width, 0.3f * height}, preview->Description,
               &LabelStyleForDescription);
  }

  // The shop offers the selected group's parts that are made for this car.
  const std::string carName = ParamsKeeper ? ParamsKeeper->CarName : std::string();
  std::vector<size_t> offered;
  for (size_t k = 0; k < PartsInShop.size(); ++k) {
    const Ref<CarPart>& part = PartsInShop[k];
    if (part && static_cast<int>(part->parttype) == PartGroupIndex &&
        part->TypeOfGroup() == carName) {
      offered.push_back(k);
    }
  }

  const auto rows = static_cast<float>(offered.size());
  scrollPosition = Gui::BeginScrollView({20, 20, 0.25f * width, height - 40}, scrollPosition,
                                        {0, 0, 220, ShopRowHeight * rows + ShopRowHeight});
  for (size_t r = 0; r < offered.size(); ++r) {
    const CarPart& part = *PartsInShop[offered[r]];
    const float top = ShopRowHeight * static_cast<float>(r);
    Gui::Box({0, top, 0.25f * width, 22},
             GuiContent("  " + part.showedname, std::to_string(offered[r])), &BoxStyleForParts);
    Gui::Label({0.2f * width, top, 40, 20}, std::to_string(part.Price) + "$");
  }

  // Hovering a row previews its part.
  const std::string& tooltip = Gui::Tooltip();
  if (const std::optional<int> hovered = ShopIndexOf(tooltip, PartsInShop.size())) {
    PartIndex = *hovered;
  }
  const Ref<CarPart> shown = PartIndex >= 0 && static_cast<size_t>(PartIndex) < PartsInShop.size()
                                 ? PartsInShop[PartIndex]
                                 : nullptr;
  const bool isPreviewStale = preview && shown && preview->showedname != shown->showedname;
  if (shown && (isPreviewStale || (!PreviewPart && !tooltip.empty()))) MakePreviewPart();

  // And a click that no widget took buys what is previewed.
  if (Gui::HasUntakenPress() && PreviewPart) {
    Gui::TakePress();
    if (const Ref<CarPart> bought = GetCarPart(*PreviewPart)) BuyPart(*bought);
  }
  Gui::EndScrollView();
}

void CarConstructorCore::DrawGarage() {
  const PixelSize screen = Screen::Size();
  const auto width = static_cast<float>(screen.x);
  const float middle = Half(screen.x);

  if (Gui::Button({width - 170, 10, 150, 30}, "RACE!")) RaceModeInitialize();
  Gui::Box({width - 220, 150, 210, 120}, "Engine check");
  if (Gui::Button({width - 170, 50, 150, 30}, "SHOP")) {
    Shop = true;
    if (CameraController) CameraController->SetEnabled(false);
    if (PreviewCamera) PreviewCamera->Object().SetActive(true);
  }
  if (Gui::Button({width - 170, 90, 150, 30}, "Choose another car")) ChooseCar = true;

  SetTextColor(*CustomLabelStyle, isEngineOk ? Green : Red);
  Gui::Label({width - 200, 180, 190, 20},
             std::string("Engine: ") + (isEngineOk ? "Ready" : "not ready"));
  SetTextColor(*CustomLabelStyle, isSuspensionOk ? Green : Red);
  Gui::Label({width - 200, 200, 190, 20},
             std::string("Suspension: ") + (isSuspensionOk ? "OK" : "Wrong"));
  SetTextColor(*CustomLabelStyle, Colors::White);
  Gui::Label({width - 200, 220, 190, 20},
             "Current engine power: " + (isEngineOk ? Horsepower(ParamsKeeper) : "-") + " hp");
  Gui::Label({width - 200, 240, 190, 20}, "Car mass: " + std::to_string(car_mass) + " kg");

  const GuiContent tools[] = {MountIcon, TuneIcon, PaintIcon};
  ClickAction = Gui::SelectionGrid({middle - 75, 15, 150, 50}, ClickAction, tools, 3);

  CustomButton->Alignment = GuiAnchor::MiddleLeft;
  CustomButton->IsBold = true;
  CustomBoxStyle1->FontSize = 12;

  // The name of the part under the pointer, beside the pointer.
  if (const Ref<CarPart> pointed = objectHit ? GetCarPart(*objectHit) : nullptr) {
    const Vec2 pointer = Gui::PointerPosition();
    int characters = 0;
    for (std::string_view rest = pointed->showedname; !rest.empty(); ++characters) {
      TakeCharacter(rest);
    }
    const auto nameWidth = 8.0f * static_cast<float>(characters);
    Gui::Box({pointer.x + 30, pointer.y, nameWidth, 20}, pointed->showedname);
  }

  if (ClickAction == 2) DrawPaintTools();

  BodyShow = Gui::Toggle({30, 15, 50, 50}, BodyShow, BodyIcon, CustomButton);
  SuspensionShow = Gui::Toggle({90, 15, 50, 50}, SuspensionShow, SuspIcon, CustomButton);
  EngineShow = Gui::Toggle({150, 15, 50, 50}, EngineShow, EngineIcon, CustomButton);

  DrawGarageList();
}

void CarConstructorCore::DrawPaintTools() {
  const float middle = Half(Screen::Size().x);

  if (!BodyColorsIcons.empty()) {
    const auto colours = static_cast<float>(BodyColors.size());
    const std::vector<GuiContent> swatches(BodyColorsIcons.begin(), BodyColorsIcons.end());
    ColorSelected = Gui::SelectionGrid({middle - 15 * colours, 80, 30 * colours, 30}, ColorSelected,
                                       swatches, static_cast<int>(swatches.size()));
  }

  if (!ParamsKeeper) return;
  const std::vector<Vinyls> vinyls = ParamsKeeper->vinyls;
  const auto count = static_cast<float>(vinyls.size());
  for (size_t i = 0; i < vinyls.size(); ++i) {
    const GuiRect place{middle - 30 * count + 60 * static_cast<float>(i), 120, 55, 30};
    if (!Gui::Button(place, vinyls[i].Name) || !CarPaintMaterial) continue;
    // A vinyl goes on the car's own copies of the paint, on every part.
    const std::string paint = CarPaintMaterial->Name + " (Instance)";
    for (const Ref<CarPart>& part : carparts) {
      if (!part) continue;
      for (const Ref<Model>& model : part->Object().FindAll<Model>()) {
        for (const SharedMaterial& material : model->OwnMaterials()) {
          if (material->Name == paint) material->Pattern = vinyls[i].texture;
        }
      }
    }
  }
}

void CarConstructorCore::DrawGarageList() {
  const int height = Screen::Size().y;
  const std::string carName = ParamsKeeper ? ParamsKeeper->CarName : std::string();
  const std::unordered_set<std::string> onCar = ActivePartNames(Car);
  std::unordered_set<std::string> inGroups;
  for (const Ref<SceneObject>* root : {&Body, &Suspension, &Engine}) {
    inGroups.merge(ActivePartNames(*root));
  }

  // A mount takes its part out of the list, so the rows are drawn from one snapshot and the click
  // is acted on once all are drawn, with the index that the part has in the list.
  const std::vector<Ref<CarPart>> entries = InactiveCarParts;
  std::optional<size_t> clicked;
  float x = 20;
  int row = 0;
  for (size_t j = 0; j < entries.size(); ++j) {
    if (!entries[j]) continue;
    const CarPart& part = *entries[j];
    bool isShown = false;
    switch (part.parttype) {
      case PartType::BodyPart: isShown = BodyShow && part.BodyType == carName; break;
      case PartType::SuspensionPart:
        isShown = SuspensionShow && part.SuspensionType == carName;
        break;
      case PartType::EnginePart: isShown = EngineShow; break;  // any engine's parts
    }
    if (!isShown) continue;

    const std::vector<Ref<CarPart>> carried = CarriedBy(part.Object());
    const bool isRefused =
        IsKindFlagged(part) || onCar.contains(part.showedname) ||
        (part.Dependent && !AreDependenciesMet(part, inGroups)) ||
        std::ranges::any_of(carried, [&](const Ref<CarPart>& on) { return IsKindFlagged(*on); });
    const GuiStyle look = WithBackground(*CustomButton, isRefused ? Red : Green);

    if (ListTop + ListRowHeight * static_cast<float>(row) > static_cast<float>(height - 10)) {
      x += ListColumnWidth;
      row = 0;
    }
    const GuiRect place{x, ListTop + ListRowHeight * static_cast<float>(row), 200, 20};
    ++row;
    // A red entry is tried all the same: the mount says why it is refused.
    if (Gui::Button(place, part.TypeOfGroup() + " " + part.showedname, &look)) clicked = j;
  }
  if (!clicked) return;

  const Ref<CarPart>& part = entries[*clicked];
  if (*clicked < InactiveCarParts.size() && InactiveCarParts[*clicked] == part && part) {
    MountPart(*part, true, static_cast<int>(*clicked));
  }
}

void CarConstructorCore::DrawDriving() {
  const auto width = static_cast<float>(Screen::Size().x);
  if (Gui::Button({width - 170, 10, 150, 30}, "Back to garage")) gameMode = GameMode::Garage;
  Gui::Label({15, 20, 190, 40}, "Current engine power: " + Horsepower(ParamsKeeper) + " hp");
}

}  // namespace Kerbside::Dorvel
