#pragma once

#include "content/jobs/wire_rig.h"
#include "content/player/player.h"
#include "gameplay/interaction/camera_raycast.h"
#include "gameplay/jobs/job_controller.h"
#include "packages/touch/touchpad.h"

namespace Kerbside {

// What the rest of the scene needs of the job game's screens.
struct JobScreens {
  // On the player's view, with its widgets.
  Ref<CameraRaycast> Ray;
  Ref<Button> Accept;
  // For the length of a hot-wiring; it starts hidden, and holds the following.
  Ref<SceneObject> WireScreen;
  Ref<Touchpad> WireTouchpad;
  WireGuide Guide;
};

// The HUD, the offer, the phone, the tutorial and the ad countdown, wired to `jobs`. The job's
// objective takes the place of whatever `objectiveBar` holds.
JobScreens AddJobScreens(const PlayerRig& rig, LM_GameController& jobs,
                         const UiBuilder& objectiveBar);

}  // namespace Kerbside
