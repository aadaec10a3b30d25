#pragma once

#include "engine/audio/sound_clip.h"

// Seamless loops, each made once in a process.
namespace Kerbside::Music {

// Slow electric piano over brushes, in A minor.
SharedClip Menus();
// A driving bass line under an echoing arpeggio, in D minor. To be played at half volume.
SharedClip GamePlay();

}  // namespace Kerbside::Music
