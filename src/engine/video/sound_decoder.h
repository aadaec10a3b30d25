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
  // Throws VideoError. Samples stamped after `latest`, in seconds from `origin`, are refused.
  SoundDecoder(const AVStream& stream, double origin, double latest,
               std::shared_ptr<SoundStream> output);
  ~SoundDecoder();
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  // A packet, or null once there are no more, which ends the stream. Throws VideoError.
  void Decode(const AVPacket* packet);
  // Seconds: where what was written ends.
  double End() const;

 private:
  void Resample(const AVFrame* frame);
  // Made again whenever the frames' layout, format or rate changes.
  void Prepare(const AVFrame& frame);
  // At most SliceSamples of input at a time, so that no buffer grows large.
  void Convert(const uint8_t* const* input, int count);

  CodecContext _codec;
  Frame _frame = NewFrame();
  Resampler _resampler;
  AVChannelLayout _layout{};  // what the resampler takes
  int _format = AV_SAMPLE_FMT_NONE;
  int _rate = 0;
  std::shared_ptr<SoundStream> _output;
  std::vector<int16_t> _samples;
  AVRational _timeBase;
  double _origin;
  double _latest;
  int64_t _next = 0;  // the position of the next sample in the output
  bool _hasBegun = false;
};

}  // namespace Kerbside
