#pragma once

#include <string>

#include "engine/audio/sound_clip.h"
#include "services/ingame_ads/creative_canvas.h"

namespace Kerbside {

// One way a campaign's clip can look and sound.
struct ClipLook {
  // The frame `seconds` into the clip, with the game's name in it.
  void (*Paint)(CreativeCanvas& canvas, double seconds, const std::string& title);
  SharedClip (*Tune)(double seconds);
};

// Warm dusk over a container harbour: a truck comes in and a crane lifts a box.
extern const ClipLook HarbourDusk;
// A car with its headlights on crosses moonlit hills.
extern const ClipLook NightMoor;

}  // namespace Kerbside
