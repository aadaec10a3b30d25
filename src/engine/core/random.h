#pragma once

#include <cstdint>

#include "engine/core/facility.h"

namespace Kerbside {

// A repeatable sequence (SplitMix64), the same on every machine. Generated content uses streams of
// its own, so that it does not depend on what the game has drawn. Not for secrets.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : _state(seed) {}

  uint64_t Bits();
  // Uniform from `low` to `high`.
  float Between(float low, float high);
  // Uniform from 0 to `count` - 1. Throws when there is nothing to choose from.
  int Index(int count);

 private:
  uint64_t _state;
};

// The game's random numbers, from the engine's seed.
class Random : public Facility<Random> {
 public:
  static uint64_t Bits() { return Current()._stream.Bits(); }
  static float Between(float low, float high) { return Current()._stream.Between(low, high); }
  static int Index(int count) { return Current()._stream.Index(count); }

  explicit Random(uint64_t seed) : _stream(seed) {}

 private:
  RandomStream _stream;
};

}  // namespace Kerbside
