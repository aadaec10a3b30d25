#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <span>

namespace Kerbside {

// Sound that arrives while it plays, in one channel at SoundClip::SampleRate: one thread writes it
// and others read it. Positions count samples from the start of the stream.
class SoundStream {
 public:
  // Seconds that are kept at most; older samples make room for new ones.
  static constexpr double MostSecondsKept = 10;

  // What lies before the end already written is dropped, and a gap before `position` is silence.
  void Write(int64_t position, std::span<const int16_t> samples);
  // Nothing more comes.
  void End();

  // Copies the samples from `position` on, as many as are there and fit; returns how many.
  size_t Read(int64_t position, std::span<int16_t> samples) const;
  // The samples before `position` are no longer needed.
  void Forget(int64_t position);

  // Where the next sample would be written.
  int64_t WrittenEnd() const;
  bool HasEnded() const;

 private:
  void ForgetLocked(int64_t position);

  mutable std::mutex _mutex;
  std::deque<int16_t> _samples;
  int64_t _first = 0;  // the position of _samples.front()
  bool _hasEnded = false;
};

}  // namespace Kerbside
