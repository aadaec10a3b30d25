#pragma once

#include "engine/ui/ui_element.h"

namespace Kerbside {

// The first stars, at the top of a Skyline's sky. Each seed gives other ones.
class Stars : public UiElement {
 public:
  explicit Stars(uint64_t seed) : _seed(seed) {}

  void Paint(DrawList& list, const Placement& placement) override;

 private:
  uint64_t _seed;
};

}  // namespace Kerbside
