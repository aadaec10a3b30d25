/*
 * Sets out the constructor's cars and their shop parts on a plain floor, with buttons to look at
 * them. BuildConstructorCars has to fill the two root objects first, since the cars are then
 * spaced out and the parts put in rows by their measured bounds. After that the board component
 * does the work: view buttons pose the camera object, and two toggles walk the CarPart children
 * under the cars' root. The board needs its Eye before the first Show and its Cars before the
 * first toggle.
 */
#include <algorithm>

#include "constructor/car_part.h"
#include "content/constructor/constructor_cars.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"
#include "engine/scripting.h"
#include "engine/ui/ui_builder.h"
#include "support/scenes/test_scenes.h"

namespace Kerbside {
namespace {

using Dorvel::CarPart;
using Dorvel::PartType;

// Where the camera stands for each view, and what it looks at.
struct View {
  const char* Name;
  Vec3 Eye;
  Vec3 Target;
};

constexpr View Views[] = {
    {"Cars", {-6.5f, 3.2f, 6.5f}, {0, 0.6f, 0}},
    {"Rear", {4.5f, 2.0f, -7}, {0, 0.6f, 0}},
    {"Engines", {-3.2f, 2.4f, 4.6f}, {-1.5f, 0.5f, 1}},
    {"Wheels", {4.7f, 0.9f, 3.2f}, {3, 0.35f, 1.35f}},
    {"Cabin", {-1.4f, 2.6f, 0.2f}, {-3, 0.7f, -0.2f}},
    {"ShopBody", {-2.5f, 3.2f, -1.6f}, {-2.5f, 0.2f, -7.6f}},
    {"ShopEngine", {-5, 2.2f, -8.2f}, {-5, 0.2f, -12.2f}},
    {"ShopSuspension", {-5, 2.2f, -13}, {-5, 0.2f, -17}},
};

constexpr float CarSpacing = 3;  // from the middle, left for the first car and right for the second
constexpr float ShopStart = -6;  // metres along Z where the shop's rows begin
constexpr float RowPitch = 2.4f;

class PartsYardBoard final : public Component {
 public:
  Ref<SceneObject> Eye;
  Ref<SceneObject> Cars;

  void Show(const View& view) { Eye->SetPose(view.Eye, Facing(view.Target - view.Eye)); }

  // Lids and doors open, or shut again.
  void ToggleLids() {
    _areLidsOpen = !_areLidsOpen;
    for (const Ref<CarPart>& part : Cars->FindAllInChildren<CarPart>()) {
      if (!part->openable) continue;
      const float angle = _areLidsOpen ? 60.0f : 0.0f;
      const float sense = part->opendirection == Dorvel::OpenDirection::Positive ? 1.0f : -1.0f;
      // The whole local rotation is replaced, so repeated toggles don't add up. A part that opens
      // in the negative direction goes to 60 × -1 = -60 degrees about its axis, and shutting gives
      // zero.
      part->Object().SetLocalRotation(
          FromEuler(Dorvel::AxisVector(part->rotationAxis) * angle * sense));
    }
  }

  // The body's parts hidden, to see the engine and the suspension.
  void ToggleBodies() {
    _areBodiesHidden = !_areBodiesHidden;
    for (const Ref<CarPart>& part : Cars->FindAllInChildren<CarPart>(Inactive::Include)) {
      if (part->parttype != PartType::BodyPart) continue;
      // Switching off the model and not the object leaves any child objects of the part active.
      if (const Ref<Model> model = part->Object().Find<Model>())
        model->SetEnabled(!_areBodiesHidden);
    }
  }

 private:
  bool _areLidsOpen = false;
  bool _areBodiesHidden = false;
};

void AddGround() {
  SceneObject& ground = SceneObject::Create("Ground");
  constexpr float Half = 40;
  MeshBuilder floor;
  floor.Paint(Rgb(0x5A5866)).Floor(Rect().Grown(Half), 0, 4);
  // The lines run along X every 2 metres from Z -20 to 20, lifted 5 mm so that they don't share a
  // plane with the floor.
  for (int line = -10; line <= 10; ++line) {
    floor.Paint(Rgb(0x6E6C7A))
        .Floor({{-Half, line * 2.0f - 0.02f}, {Half, line * 2.0f + 0.02f}}, 0.005f, 4);
  }
  ground.Add<Model>(floor.Build(), MakeMaterial({.Name = "Ground"}),
                    ModelSettings{.IsStatic = true, .CastsShadow = false});
  ground.Add<Collider>(
      TriangleShape{{{-Half, 0, -Half}, {-Half, 0, Half}, {Half, 0, Half}, {Half, 0, -Half}},
                    {0, 1, 2, 0, 2, 3}},
      ColliderKind::Static);
}

// The shop's parts in rows by car and group, each standing on the ground by its own bounds.
void LayOutShop(SceneObject& shop) {
  std::vector<Ref<SceneObject>> parts = shop.Children();
  // The length used so far in each row. The row is the part type × 2, plus 1 for the second car,
  // so six slots hold type values 0 to 2 and a further type needs a larger array.
  float along[6] = {};
  for (const Ref<SceneObject>& part : parts) {
    const Ref<CarPart> data = part->Find<CarPart>();
    const Ref<Model> model = part->Find<Model>();
    if (!data || !model) continue;
    // The first child stands for the first car, so it must carry a CarPart; a part with any other
    // BodyType goes to the second car's row.
    const bool isSecondCar = data->BodyType != shop.Child(0).Find<CarPart>()->BodyType;
    const int row = static_cast<int>(data->parttype) * 2 + (isSecondCar ? 1 : 0);
    Bounds bounds;
    // The extents are turned by the part's rotation but not moved, so the bounds are relative to
    // its origin.
    for (const ModelPart& piece : model->Parts()) {
      const Bounds extent =
          piece.Shape->Extent().Transformed(glm::mat4_cast(part->LocalRotation()));
      bounds.Include(extent.Min);
      bounds.Include(extent.Max);
    }
    const float width = bounds.Size().x;
    // Rows start at X -9 with gaps of 0.25. Two parts 1 wide get centres at 0 + 0.5 - 9 = -8.5 and
    // 1.25 + 0.5 - 9 = -7.25.
    const float x = along[row] + width / 2 - 9;
    along[row] += width + 0.25f;
    const Vec3 place(x, -bounds.Min.y + 0.02f, ShopStart - RowPitch * static_cast<float>(row));
    // Taking off the bounds' centre puts the middle of the shape on the spot, even where the
    // part's origin lies off to one side.
    part->SetLocalPosition(place - Vec3(bounds.Centre().x, 0, bounds.Centre().z));
    part->SetActive(true);
  }
}

}  // namespace

void BuildPartsYard() {
  SceneObject::Create("Environment").Add<Environment>();
  AddGround();

  SceneObject& cars = SceneObject::Create("Cars");
  SceneObject& shop = SceneObject::Create("Shop");
  BuildConstructorCars(cars, shop);
  int index = 0;
  for (const Ref<SceneObject>& car : cars.Children()) {
    // The first car goes to X -3 and any later one to X 3, so there is room for two.
    car->SetPosition({(index++ == 0 ? -1.0f : 1.0f) * CarSpacing, 0.02f, 0});
  }
  LayOutShop(shop);

  SceneObject& eye = SceneObject::Create("Eye");
  eye.Add<Camera>();
  PartsYardBoard& board = SceneObject::Create("Board").Add<PartsYardBoard>();
  board.Eye = eye;
  board.Cars = cars;
  board.Show(Views[0]);

  const UiBuilder buttons = UiBuilder::NewScreen("Controls")
                                .AddRow("Views", 6)
                                .At(Anchor::TopLeft, {12, -12}, {1256, 44});
  for (const View& view : Views) {
    buttons.AddButton(view.Name, view.Name).Sized({112, 0})->OnClick.Wire([&board, view] {
      board.Show(view);
    });
  }
  buttons.AddButton("Lids", "Lids")
      .Sized({80, 0})
      ->OnClick.Wire(board, &PartsYardBoard::ToggleLids);
  buttons.AddButton("Bodies", "Bodies")
      .Sized({90, 0})
      ->OnClick.Wire(board, &PartsYardBoard::ToggleBodies);
}

}  // namespace Kerbside
