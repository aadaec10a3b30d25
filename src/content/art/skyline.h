#pragma once

#include "engine/ui/ui_element.h"

namespace Kerbside {

// The backdrop of the menus: the city at dusk, seen across a street, over any width.
class Skyline : public UiElement {
 public:
  void Paint(DrawList& list, const Placement& placement) override;
};

}  // namespace Kerbside
