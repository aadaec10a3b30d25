#pragma once

#include <algorithm>

#include "engine/core/facility.h"
#include "engine/core/math.h"

namespace Kerbside {

using PixelSize = glm::ivec2;

// The picture's size, and how well and how often it is drawn. It has a size even when nothing is.
class Screen : public Facility<Screen> {
 public:
  static constexpr PixelSize DefaultSize{1280, 720};
  static constexpr int HighestQuality = 2;

  // Never less than one pixel.
  static PixelSize Size() { return Current()._size; }

  // 0: baked light and shade. 1: also the sun's shadows of what stands still. 2: also those of what
  // moves, and anti-aliasing.
  static int Quality() { return Current()._quality; }
  static void SetQuality(int level) { Current()._quality = std::clamp(level, 0, HighestQuality); }

  // Frames a second, at most.
  static int TargetFrameRate() { return Current()._targetFrameRate; }
  static void SetTargetFrameRate(int rate) { Current()._targetFrameRate = std::max(rate, 1); }
  static bool HasVerticalSync() { return Current()._hasVerticalSync; }
  static void SetVerticalSync(bool isOn) { Current()._hasVerticalSync = isOn; }

  explicit Screen(PixelSize size) { Resize(size); }

  void Resize(PixelSize size) { _size = glm::max(size, 1); }

 private:
  PixelSize _size;
  int _quality = 0;
  int _targetFrameRate = 60;
  bool _hasVerticalSync = true;
};

}  // namespace Kerbside
