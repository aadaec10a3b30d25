#pragma once

#include "engine/ui/image.h"

namespace Kerbside {

// A ring of dots with a light running round it, to show that something is being waited for. It
// turns in real time, and fills its object's rectangle.
class Spinner : public UiElement {
 public:
  explicit Spinner(Color tint) : Tint(tint) {}

  Color Tint;

  void Paint(DrawList& list, const Placement& placement) override;
};

}  // namespace Kerbside
