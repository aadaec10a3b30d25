#pragma once

#include "shared/namespace.h"

// The game kit's settings need no qualification.
namespace Kerbside {

namespace QuorvikGames::Tarnwick::Settings {}
using namespace QuorvikGames::Tarnwick::Settings;

}  // namespace Kerbside
