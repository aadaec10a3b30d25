/*
 * Puts together the player: a walking body with a camera at eye height, a separate chase camera
 * for driving, and a screen with both sets of controls and the minimap. BuildPlayer starts
 * everything on foot, with the chase camera and the driving controls inactive, and returns
 * references to the parts.
 */
#include "content/player/player.h"

#include "content/city/city_plan.h"
#include "content/levels.h"
#include "content/player/touch_layout.h"
#include "content/screens/screen_parts.h"
#include "engine/physics/character.h"
#include "packages/touch/first_person_walker.h"

namespace Kerbside {
namespace {

Camera& AddCityCamera(SceneObject& object, float near) {
  Camera& camera = object.Add<Camera>();
  camera.Near = near;
  camera.Far = CityViewDistance;
  return camera;
}

}  // namespace

Pose PlayerRig::Beside(const Pose& car) {
  return {car.Position + car.Rotation * Vec3(2.9f, CityPlan::KerbHeight, -3.6f),
          car.Rotation * FromEuler({0, -24, 0})};
}

PlayerRig BuildPlayer(const City& city) {
  constexpr float EyeHeight = 1.62f;
  SceneObject& player = SceneObject::Create(PlayerName);
  SceneObject& head = player.AddChild("PlayerCamera");
  head.SetLocalPosition({0, EyeHeight, 0});

  player.Add<Character>();
  player.Add<FirstPersonWalker>().Head = head;

  // A root object of its own, so that it doesn't move with the player's body.
  SceneObject& chase = SceneObject::Create("CarCamera");
  chase.SetActive(false);
  Occupant& person = player.Add<Occupant>();
  person.OnFootView = head;
  person.CarView = chase.Add<ChaseCamera>();
  person.CarView->Walls = WallLayers;

  const UiBuilder screen = UiBuilder::NewScreen("PlayerScreen", ScreenOrder::Player);
  PlayerRig rig{.Person = person,
                .Eyes = AddCityCamera(head, 0.12f),
                .CarCamera = AddCityCamera(chase, 0.25f),
                .Screen = screen.Object().Add<CanvasGroup>(),
                .WalkingControls = AddWalkingControls(screen),
                .DrivingControls = AddDrivingControls(screen),
                .Minimap = HudNavigation::AddTo(screen, city.Map, 196)
                               .At(Anchor::TopRight, {-ScreenMargin - 10, -112})};
  rig.DrivingControls->SetActive(false);
  rig.Minimap->Player = player;
  // The map starts with the walking view, to match the camera that is active.
  rig.Minimap->ChangePlayerCamera(rig.Eyes);
  return rig;
}

}  // namespace Kerbside
