#pragma once

#include "engine/scene/component.h"

namespace Kerbside {

// On the door of a GarageDoor, with its collider: the door is solid only while it is shut with
// nothing in its way. Coming down on a car, it would press that through the ground.
class SolidWhenShut final : public Component {
 public:
  float Width = 1;  // metres, of the opening that the door shuts

 private:
  void OnPhysicsStep() override;
};

}  // namespace Kerbside
