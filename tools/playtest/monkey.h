#pragma once

#include "engine/core/random.h"
#include "playtest/phone.h"

namespace Kerbside {

// Does random things to the game for that long, and leaves it in the foreground and online.
void PlayLikeAMonkey(Phone& phone, RandomStream& random, double seconds);

}  // namespace Kerbside
