#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

// The object whose PointerListeners would hear a press at `pixel`, if any.
Ref<SceneObject> ListenerAt(Vec2 pixel);

// Turns the frame's pointers into calls of PointerListeners.
class PointerRouter {
 public:
  void Dispatch();

 private:
  struct Press {
    std::optional<int64_t> Finger;
    Vec2 Start;
    Ref<SceneObject> Target;
  };

  void Follow(Press& press, const Pointer& pointer);
  void UpdateHover();
  void TurnWheel();

  std::vector<Press> _presses;
  Ref<SceneObject> _hovered;
  Vec2 _hoverPosition;
};

}  // namespace Kerbside
