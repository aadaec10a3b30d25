#pragma once

#include <string>

#include "engine/audio/sound_clip.h"
#include "engine/ui/lettered_picture.h"

namespace Kerbside {

// One way a campaign's clip can look and sound.
struct ClipLook {
  // The frame `seconds` into the clip, with the game's name in it.
  void (*Paint)(LetteredPicture& canvas, double seconds, const std::string& title);
  SharedClip (*Tune)(double seconds);
};

// Warm dusk over a container harbour: a truck comes in and a crane lifts a box.
extern const ClipLook HarbourDusk;
// A car with its headlights on crosses moonlit hills.
extern const ClipLook NightMoor;

}  // namespace Kerbside
