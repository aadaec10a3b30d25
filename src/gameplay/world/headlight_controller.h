#pragma once

#include "engine/tween/animator.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

// Has the animator beside it show a car's headlights while its engine runs.
class HeadlightController final : public Component {
 public:
  Ref<Animator> Anim;
  Ref<VehicleController> Controller;

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace Kerbside
