#pragma once

#include "content/city/city.h"
#include "engine/render/camera.h"
#include "packages/vehicle/enter_exit.h"

namespace Kerbside {

// The player in the city, with the two cameras and what is on screen for getting about.
struct PlayerRig {
  // Where someone stands who has just walked up to a car that is parked at `car`.
  static Pose Beside(const Pose& car);

  Ref<Occupant> Person;
  Ref<Camera> Eyes;
  Ref<Camera> CarCamera;
  // A screen, for whatever else the player has on it. It holds the following.
  Ref<CanvasGroup> Screen;
  Ref<SceneObject> WalkingControls;
  Ref<SceneObject> DrivingControls;  // inactive at first
  Ref<HudNavigation> Minimap;
};

// On foot, at the origin. Getting into a car leaves the two sets of controls to the caller.
PlayerRig BuildPlayer(const City& city);

}  // namespace Kerbside
