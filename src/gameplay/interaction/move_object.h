#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Kerbside {

// Moves its object by a touch control, for a viewer who looks against its parent's Z.
class MoveObject final : public Component {
 public:
  std::string Touchpad = "WireTouchpad";
  float sensitivity = 1;

 private:
  void OnFrame() override;
};

}  // namespace Kerbside
