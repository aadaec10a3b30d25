#pragma once

#include "playtest/phone.h"

namespace Kerbside {

// Goes through any tutorial, accepts the offer and does the job, closing ads on the way. It reads
// the scene, but acts only through the player's controls, and picks a job up wherever it stands.
// Throws StepFailure unless the job is completed; with `seconds`, stopping after that long is no
// failure.
void PlayTheJob(Phone& phone, std::optional<double> seconds);

}  // namespace Kerbside
