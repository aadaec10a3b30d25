#pragma once

#include "engine/scene/component.h"

namespace Kerbside {

// On a sign over a job's car, its child: shown while the car's map marker is, until the car's
// engine runs, which is when the player has what they came for.
class UntilTaken final : public Component {
  void OnFrame() override;
};

}  // namespace Kerbside
