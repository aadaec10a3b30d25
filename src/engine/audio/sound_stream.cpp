/*
 * Keeps a sliding window of samples between one writer and its readers, all under one mutex.
 * Positions are absolute: _first moves up as samples leave the front, so a position means the same
 * sample however much was forgotten. Writing appends at the end and trims the front once the
 * window is full.
 */
#include "engine/audio/sound_stream.h"

#include <algorithm>

#include "engine/audio/sound_clip.h"

namespace Kerbside {
namespace {

constexpr auto MostSamplesKept =
    static_cast<size_t>(SoundStream::MostSecondsKept * SoundClip::SampleRate);
// Samples written under the lock at a time: a tenth of a second.
constexpr size_t SliceSamples = SoundClip::SampleRate / 10;

}  // namespace

void SoundStream::Write(int64_t position, std::span<const int16_t> samples) {
  // A slice at a time, so that a reader never waits long for the lock.
  while (true) {
    const std::scoped_lock lock(_mutex);
    if (_hasEnded) return;
    int64_t end = _first + static_cast<int64_t>(_samples.size());
    // With the end at 1000, 300 samples for position 900 lose their first 100, and the other 200
    // go on from 1000.
    if (position < end) {
      const auto overlap = static_cast<size_t>(std::min<int64_t>(end - position, samples.size()));
      samples = samples.subspan(overlap);
      position = end;
    }
    // A jump far ahead starts afresh rather than filling the whole gap.
    if (position - end >= static_cast<int64_t>(MostSamplesKept)) {
      _samples.clear();
      _first = end = position;
    }
    if (position > end) {
      // Only the end moves here, not `position`; further passes fill the rest of the gap before a
      // sample is taken.
      _samples.insert(_samples.end(), std::min<size_t>(position - end, SliceSamples), 0);
    } else if (!samples.empty()) {
      const std::span<const int16_t> slice = samples.first(std::min(samples.size(), SliceSamples));
      _samples.insert(_samples.end(), slice.begin(), slice.end());
      samples = samples.subspan(slice.size());
      position += static_cast<int64_t>(slice.size());
    }
    if (_samples.size() > MostSamplesKept)
      ForgetLocked(_first + static_cast<int64_t>(_samples.size() - MostSamplesKept));
    if (samples.empty() && position <= _first + static_cast<int64_t>(_samples.size())) return;
  }
}

void SoundStream::End() {
  const std::scoped_lock lock(_mutex);
  _hasEnded = true;
}

size_t SoundStream::Read(int64_t position, std::span<int16_t> samples) const {
  const std::scoped_lock lock(_mutex);
  const int64_t end = _first + static_cast<int64_t>(_samples.size());
  // Samples already forgotten and samples not yet written both give 0; WrittenEnd tells them
  // apart.
  if (position < _first || position >= end) return 0;
  const auto count = static_cast<size_t>(std::min<int64_t>(end - position, samples.size()));
  const auto from = _samples.begin() + (position - _first);
  std::copy(from, from + static_cast<std::ptrdiff_t>(count), samples.begin());
  return count;
}

void SoundStream::Forget(int64_t position) {
  const std::scoped_lock lock(_mutex);
  ForgetLocked(position);
}

void SoundStream::ForgetLocked(int64_t position) {
  // Clamped at both ends: an older position drops nothing, and one past the end empties the window
  // without moving WrittenEnd.
  const int64_t count = std::clamp<int64_t>(position - _first, 0, _samples.size());
  _samples.erase(_samples.begin(), _samples.begin() + count);
  _first += count;
}

int64_t SoundStream::WrittenEnd() const {
  const std::scoped_lock lock(_mutex);
  return _first + static_cast<int64_t>(_samples.size());
}

bool SoundStream::HasEnded() const {
  const std::scoped_lock lock(_mutex);
  return _hasEnded;
}

}  // namespace Kerbside
