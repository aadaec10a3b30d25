#include "support/scenes/city_yard.h"

#include "content/city/city_plan.h"
#include "engine/scripting.h"
#include "engine/tween/animator.h"
#include "engine/ui/icons.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

Car Park(const CarOrder& order, const Pose& pose) {
  SceneObject& root = SceneObject::Create(EnumName(order.Model));
  root.SetPose(pose.Position, pose.Rotation);
  return BuildCar(root, order);
}

}  // namespace

CityYard& CityYard::Build() {
  CityYard& yard = SceneObject::Create("Yard").Add<CityYard>();
  const Pose start = CityPlan::ParkedAt({1, 1, Side::East});
  yard.Player = BuildPlayer(BuildCity());
  const Pose beside = PlayerRig::Beside(start);
  yard.Player.Person->Object().SetPose(beside.Position, beside.Rotation);
  yard.Own = Park({}, start);
  yard.Own.Controller->Object().Add<MapMarker>(Icons::Car, Theme::Accent);
  for (const float lane : {0.0f, 2.0f, -2.0f}) {
    const Car car =
        Park({CarModel::Police}, {{-82 + lane, 0, -50 + 8 * lane}, FromEuler({0, 180, 0})});
    car.Headlights->Find<Animator>()->SetFlag(OpenFlag, true);
    ChaseDriver& driver = car.Controller->Object().Add<ChaseDriver>(CityPlan::Roads());
    driver.Lane = lane;
    driver.Walls = WallLayers;
    driver.Object().SetActive(false);
    yard.Police.push_back(driver);
  }
  yard.Player.Person->OnSeatedChanged.Wire(yard, [](CityYard& self, bool isSeated) {
    const PlayerRig& player = self.Player;
    player.WalkingControls->SetActive(!isSeated);
    player.DrivingControls->SetActive(isSeated);
    player.Minimap->ChangePlayerCamera(isSeated ? player.CarCamera : player.Eyes);
    self.Own.Headlights->Find<Animator>()->SetFlag(OpenFlag, isSeated);
  });
  const UiBuilder buttons = UiBuilder::NewScreen("Controls")
                                .AddRow("Buttons", 8)
                                .At(Anchor::TopLeft, {16, -16}, {562, 56});
  for (int level = 0; level <= Screen::HighestQuality; ++level) {
    buttons.AddButton(Format("Quality {0}", level), Format("{0}", level))
        .Sized({64, 0})
        ->OnClick.Wire([level] { Screen::SetQuality(level); });
  }
  buttons.AddButton("Chase", "Chase").Sized({110, 0})->OnClick.Wire(yard, &CityYard::StartChase);
  buttons.AddButton("LineUp", "Line up").Sized({120, 0})->OnClick.Wire(yard, &CityYard::LineUp);
  Button& enter = *buttons.AddButton("EnterExit", "Car").Sized({100, 0});
  enter.OnClick.Wire(yard, &CityYard::EnterOrExit);
  KeyShortcut::Bind(enter, Key::F);
  return yard;
}

void CityYard::LineUp() {
  const auto place = [](SceneObject& car, Vec2 offset) {
    car.SetPose(AtHeight(Vec2(0, -215) + offset, 0), Quat());
    car.Find<RigidBody>()->SetVelocity({});
  };
  place(Own.Controller->Object(), {});
  for (const Ref<ChaseDriver>& driver : Police)
    place(driver->Object(), {driver->Lane, 3 * driver->Lane - 16});
}

void CityYard::StartChase() {
  for (const Ref<ChaseDriver>& driver : Police) {
    driver->Target = Own.Controller;
    driver->Object().Find<VehicleController>()->IsEngineRunning = true;
    driver->Object().SetActive(true);
  }
}

}  // namespace Kerbside
