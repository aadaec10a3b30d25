#pragma once

#include "gamekit/level/game_controller.h"

namespace Kerbside {

// The city, the player and the jobs, with the job controller beside `flow`. Returns the player's
// car.
SceneObject& AddJobGame(TRN_GameController& flow);

}  // namespace Kerbside
