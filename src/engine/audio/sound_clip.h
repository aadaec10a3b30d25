#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/tracked.h"

namespace Kerbside {

// A sound in memory, in one channel.
class SoundClip final : public Tracked {
 public:
  static constexpr int SampleRate = 44100;

  explicit SoundClip(std::vector<int16_t> samples) : _samples(std::move(samples)) {}

  const std::vector<int16_t>& Samples() const { return _samples; }
  double Seconds() const { return static_cast<double>(_samples.size()) / SampleRate; }

 private:
  std::vector<int16_t> _samples;
};

using SharedClip = std::shared_ptr<const SoundClip>;

}  // namespace Kerbside
