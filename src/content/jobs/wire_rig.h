#pragma once

#include "engine/tween/animator.h"
#include "engine/ui/control.h"

namespace Kerbside {

// Of the wire that is to be cut, and nothing else.
constexpr int WireLayer = 10;
// Of the camera that looks at the rig, in degrees.
constexpr float WireFieldOfView = 50;

// The scene's notes that tell the player what to do with the rig. Both start hidden.
struct WireGuide {
  Ref<SceneObject> CutTheWire;
  Ref<SceneObject> StartThisCar;
  Ref<Button> StartThisCarButton;
};

// The box of wires under a dashboard. Returns the animator that opens its lid once it is enabled.
Animator& AddWireRig(SceneObject& dashboard, const WireGuide& guide);

}  // namespace Kerbside
