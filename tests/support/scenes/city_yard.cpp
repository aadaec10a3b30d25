/*
 * Sets up a stretch of city for driving and chasing by hand. Build creates the city, the player, a
 * parked car and the police, then wires a row of buttons to the yard's methods. Getting in or out
 * of the car raises an event that swaps the controls and the minimap's camera. LineUp and
 * StartChase work on the same cars, which the yard keeps by reference.
 */
#include "support/scenes/city_yard.h"

#include "content/city/city_plan.h"
#include "content/jobs/police.h"
#include "engine/scripting.h"
#include "engine/ui/icons.h"
#include "packages/touch/key_shortcut.h"
#include "packages/vehicle/vehicle_settings.h"

namespace Kerbside {
CityYard& CityYard::Build() {
  CityYard& yard = SceneObject::Create("Yard").Add<CityYard>();
  const Pose start = CityPlan::ParkedAt({1, 1, Side::East});
  yard.Player = BuildPlayer(BuildCity());
  const Pose beside = PlayerRig::Beside(start);
  yard.Player.Person->Object().SetPose(beside.Position, beside.Rotation);
  SceneObject& car = SceneObject::Create("Car");
  car.SetPose(start.Position, start.Rotation);
  car.Add<MapMarker>(Icons::Car, Theme::Accent);
  yard.Own = BuildCar(car, {});
  yard.Police = BuildPolice();
  for (const Ref<ChaseDriver>& driver : yard.Police) {
    // Spreads the cars by lane, one unit across and eight along for each unit of lane: a lane of 2
    // stands at x = -80, z = -34. They face the opposite way to an unturned car.
    driver->Object().SetPose({-82 + driver->Pilot.Lane, 0, -50 + 8 * driver->Pilot.Lane},
                             FromEuler({0, 180, 0}));
  }
  VehicleSettings::Instance()->Controller = ControllerType::Mobile;

  // Exactly one set of controls is active after each change, and the minimap follows the camera in
  // use.
  yard.Player.Person->OnSeatedChanged.Wire(yard, [](CityYard& self, bool isSeated) {
    const PlayerRig& player = self.Player;
    player.WalkingControls->SetActive(!isSeated);
    player.DrivingControls->SetActive(isSeated);
    player.Minimap->ChangePlayerCamera(isSeated ? player.CarCamera : player.Eyes);
  });
  // The width holds three quality buttons and the three others: 3 * 64 + 110 + 120 + 100, plus
  // five gaps of 8, is 562. A further quality level needs 72 more.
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
  // The key goes through the button, so both ways of getting in share one handler.
  KeyShortcut::Bind(enter, Key::F);
  return yard;
}

void CityYard::LineUp() {
  const auto place = [](SceneObject& car, Vec2 offset) {
    car.SetPose(AtHeight(Vec2(0, -215) + offset, 0), Quat());
    // Without this a car that was moving would keep its speed at the new place.
    car.Find<RigidBody>()->SetVelocity({});
  };
  place(Own.Controller->Object(), {});
  // A lane of 2 gives an offset of 3 * 2 - 16 = -10, so that car waits 10 behind the player's and
  // 2 to the side.
  for (const Ref<ChaseDriver>& driver : Police)
    place(driver->Object(), {driver->Pilot.Lane, 3 * driver->Pilot.Lane - 16});
}

void CityYard::StartChase() {
  for (const Ref<ChaseDriver>& driver : Police) {
    // The target is set before the car is activated, so the driver has someone to chase from its
    // first active frame.
    driver->Target = Own.Controller;

    driver->Object().SetActive(true);
  }
}

}  // namespace Kerbside
