#pragma once

#include <optional>

#include "engine/core/event.h"
#include "packages/vehicle/chase_camera.h"

namespace Kerbside {

// Lets the player into the car beside it.
class Enterable final : public Component {
 public:
  // Half the car's width, its height, and half its length.
  Vec3 Reach{0.9f, 1.4f, 2.2f};
  // Active while someone sits in it.
  Ref<SceneObject> DriverFigure;
  // Where a camera has a close look under the dashboard.
  Ref<SceneObject> CameraPosition;
};

// The player, who gets into cars and out of them. Seated, its object is a child of the car and
// drives it, and the Character and the walker beside it rest.
class Occupant final : public Component {
 public:
  // Inactive while seated: the player's own camera, and whatever looks through it.
  Ref<SceneObject> OnFootView;
  // Active only while seated.
  Ref<ChaseCamera> CarView;
  // After getting in, with true, and after getting out.
  Event<bool> OnSeatedChanged;

  // From wherever the player is, and starts the engine.
  void Enter(Enterable& vehicle);
  // Stops the engine, and steps out where there is room: by the driver's door if it can be, and on
  // the roof at worst. Where there is none, the player stays in.
  void Exit();
  bool IsSeated() const { return static_cast<bool>(_vehicle); }
  // Out of whichever car the player is in, or else into this one.
  void EnterOrExit(Enterable& vehicle) { _vehicle ? Exit() : Enter(vehicle); }

 private:
  void OnFrame() override;

  void SetSeated(bool isSeated);
  std::optional<Vec3> FindFreeSpot() const;

  Ref<Enterable> _vehicle;
  Ref<VehicleController> _car;
};

}  // namespace Kerbside
