#pragma once

#include "engine/render/texture.h"

// Each is made once in a process.
namespace Kerbside::Pictures {

// A moon over the moor, in a ring.
SharedTexture BrindlemoorLogo();
// A coupé from the side, facing right.
SharedTexture ParkedCar();

}  // namespace Kerbside::Pictures
