#pragma once

#include "shared/namespace.h"

// The game kit's settings, enums and records need no qualification.
namespace Kerbside {

namespace QuorvikGames::Tarnwick::Settings {}
using namespace QuorvikGames::Tarnwick::Settings;

namespace QuorvikInteractive::Tarnwick::Generic {}
using namespace QuorvikInteractive::Tarnwick::Generic;

namespace QuorvikInteractive::Tarnwick::Controllers {}
using namespace QuorvikInteractive::Tarnwick::Controllers;

}  // namespace Kerbside
