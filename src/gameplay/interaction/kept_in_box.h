#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Keeps its object within a rectangle of its parent's XY plane, at one depth, however far a
// MoveObject drags it: a wire's end must not be lost out of sight.
class KeptInBox final : public Component {
 public:
  Vec2 Size{1, 1};  // metres, centred on the parent's origin
  float Depth = 0;  // metres, along the parent's Z

 private:
  void OnFrame() override;
};

}  // namespace Kerbside
