#pragma once

#include "engine/core/facility.h"

namespace Kerbside {

// The master volume and the pause switch of all sound. Its place is the main camera's.
class Listener : public Facility<Listener> {
 public:
  static float Volume() { return Current()._volume; }
  // A linear gain, kept between 0 and 1.
  static void SetVolume(float volume) {
    Current()._volume = volume > 0 ? (volume < 1 ? volume : 1) : 0;
  }

  static bool IsPaused() { return Current()._isPaused; }
  static void SetPaused(bool isPaused) { Current()._isPaused = isPaused; }

 private:
  float _volume = 1;
  bool _isPaused = false;
};

}  // namespace Kerbside
