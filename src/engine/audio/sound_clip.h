#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/core/tracked.h"

namespace Kerbside {

// A sound in memory, in one channel.
class SoundClip final : public Tracked {
 public:
  static constexpr int SampleRate = 44100;

  explicit SoundClip(std::vector<int16_t> samples)
      : _count(samples.size()), _samples(std::move(samples)) {}
  // For one that takes long to make: it is made on a thread of its own from now on, so that a start
  // need not wait for it. `make` returns `count` samples, and may use nothing that other threads
  // change. Destroying the clip waits for it.
  SoundClip(size_t count, std::function<std::vector<int16_t>()> make);

  // The first call waits for the samples of a clip that is still being made.
  const std::vector<int16_t>& Samples() const;
  size_t SampleCount() const { return _count; }
  double Seconds() const { return static_cast<double>(_count) / SampleRate; }

 private:
  size_t _count;
  mutable std::future<std::vector<int16_t>> _making;
  mutable std::once_flag _made;
  mutable std::vector<int16_t> _samples;
};

using SharedClip = std::shared_ptr<const SoundClip>;

}  // namespace Kerbside
