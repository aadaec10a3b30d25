/*
 * Steps a 64-bit counter and scrambles it; each number drawn, float or index, advances the stream
 * by one step.
 */
#include "engine/core/random.h"

#include <cmath>
#include <stdexcept>

namespace Kerbside {

uint64_t RandomStream::Bits() {
  uint64_t bits = _state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float RandomStream::Between(float low, float high) {
  constexpr int FloatDigits = 24;
  // 24 bits fit a float's significand exactly, so the share stops at 1 - 2^-24 and is never
  // rounded up to 1.
  const float share = static_cast<float>(Bits() >> (64 - FloatDigits)) / (1 << FloatDigits);
  return std::lerp(low, high, share);
}

int RandomStream::Index(int count) {
  if (count <= 0) throw std::out_of_range("A random index needs at least one choice.");
  return static_cast<int>(Bits() % static_cast<uint64_t>(count));
}

}  // namespace Kerbside
