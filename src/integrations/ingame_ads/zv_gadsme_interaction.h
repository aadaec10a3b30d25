#pragma once

#include <optional>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_listener.h"

namespace Kerbside {

// Decides at each press whether it may reach the in-game ad placements, and hands the placements
// the presses that may, at most ten times a second of game time. A press whose first widget is
// ordinary UI stops the hand-over until the next press; one on empty space or on a placement
// keeps it.
class ZV_GadsmeInteraction final : public Component {
 public:
  static constexpr double InteractionInterval = 0.1;  // scaled seconds

  // The UI layers that can cover the placements, set in the scene, topmost first: the first hit of
  // a press decides. Without any, a press is not looked at and never stops the hand-over.
  std::vector<Ref<Raycaster>> raycaster;
  bool forwardToGadsme = true;

 private:
  void OnStart() override;
  void OnFrame() override;

  // Made at the first press, and used again.
  std::optional<PointerEvent> pointerEventData;
  std::vector<Ref<SceneObject>> _raycastResults;
  double _lastInteractionCheck = 0;  // scaled time
};

}  // namespace Kerbside
