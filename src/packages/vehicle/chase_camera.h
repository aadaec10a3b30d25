#pragma once

#include "engine/physics/queries.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

// Keeps the camera beside it behind a car. It swings round late and stays level whatever the car
// does, and comes closer sooner than go into a wall.
class ChaseCamera final : public Component {
 public:
  // What it keeps out of.
  LayerMask Walls = SeenLayers;

  // Starts right behind it.
  void Follow(Ref<VehicleController> car);

 private:
  void OnCameraStep() override;

  void Place(float seconds);

  Ref<VehicleController> _car;
  float _heading = 0;  // degrees
  float _ground = 0;
  float _pace = 0;  // share of the car's top speed
  float _room = 1;  // share of its full distance
};

}  // namespace Kerbside
