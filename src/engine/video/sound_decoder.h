#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/video/libav.h"

namespace Kerbside {

class SoundStream;

// Turns the packets of a sound stream into the engine's sound, one channel at
// SoundClip::SampleRate, written to a stream at the samples' own times: seconds from `origin` on
// the stream's clock. Decoder thread only.
class SoundDecoder {
 public:
  // Throws VideoError.
  SoundDecoder(const AVStream& stream, double origin, std::shared_ptr<SoundStream> output);

  // A packet, or null once there are no more, which ends the stream. Throws VideoError.
  void Decode(const AVPacket* packet);
  // Seconds: where what was written ends.
  double End() const;

 private:
  void Resample(const AVFrame* frame);

  CodecContext _codec;
  Frame _frame = NewFrame();
  Resampler _resampler;
  std::shared_ptr<SoundStream> _output;
  std::vector<int16_t> _samples;
  AVRational _timeBase;
  double _origin;
  int64_t _next = 0;  // the position of the next sample in the output
  bool _hasBegun = false;
};

}  // namespace Kerbside
