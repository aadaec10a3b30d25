#include "engine/video/sound_decoder.h"

#include <cmath>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_stream.h"

namespace Kerbside {
namespace {

constexpr int Rate = SoundClip::SampleRate;
// Samples whose time stamps stray further from where the last ones ended start afresh there.
constexpr int64_t Jump = Rate / 10;

}  // namespace

SoundDecoder::SoundDecoder(const AVStream& stream, double origin,
                           std::shared_ptr<SoundStream> output)
    : _codec(NewCodecContext(avcodec_find_decoder(stream.codecpar->codec_id))),
      _output(std::move(output)),
      _timeBase(stream.time_base),
      _origin(origin) {
  AVCodecContext& codec = *_codec;
  Check(avcodec_parameters_to_context(&codec, stream.codecpar), "The sound cannot be decoded");
  codec.pkt_timebase = stream.time_base;
  Check(avcodec_open2(&codec, codec.codec, nullptr), "The sound cannot be decoded");
}

void SoundDecoder::Decode(const AVPacket* packet) {
  AVCodecContext& codec = *_codec;
  const int sent = avcodec_send_packet(&codec, packet);
  if (sent < 0 && sent != AVERROR_EOF) Check(sent, "The sound is damaged");
  while (true) {
    const int code = avcodec_receive_frame(&codec, _frame.get());
    if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) break;
    Check(code, "The sound is damaged");
    Resample(_frame.get());
    av_frame_unref(_frame.get());
  }
  if (packet) return;
  if (_resampler) Resample(nullptr);
  _output->End();
}

// A null frame drains what the resampler holds back.
void SoundDecoder::Resample(const AVFrame* frame) {
  if (frame && (!_resampler || swr_is_initialized(_resampler.get()) == 0)) {
    AVChannelLayout layout{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&layout, frame->ch_layout.nb_channels);
    } else {
      Check(av_channel_layout_copy(&layout, &frame->ch_layout), "The sound cannot be decoded");
    }
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* resampler = nullptr;
    const int made = swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_S16, Rate, &layout,
                                         static_cast<AVSampleFormat>(frame->format),
                                         frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&layout);
    _resampler.reset(resampler);
    Check(made, "The sound cannot be decoded");
    Check(swr_init(resampler), "The sound cannot be decoded");
  }

  const int inputCount = frame ? frame->nb_samples : 0;
  _samples.resize(static_cast<size_t>(swr_get_out_samples(_resampler.get(), inputCount)) + 16);
  uint8_t* output[] = {reinterpret_cast<uint8_t*>(_samples.data())};
  const int count = Check(
      swr_convert(_resampler.get(), output, static_cast<int>(_samples.size()),
                  frame ? const_cast<const uint8_t**>(frame->extended_data) : nullptr, inputCount),
      "The sound cannot be decoded");

  if (frame && frame->best_effort_timestamp != AV_NOPTS_VALUE) {
    const double seconds = static_cast<double>(frame->best_effort_timestamp) * av_q2d(_timeBase);
    const int64_t stamped = std::llround((seconds - _origin) * Rate);
    if (!_hasBegun || std::abs(stamped - _next) > Jump) _next = stamped;
  }
  _hasBegun = true;
  _output->Write(_next, {_samples.data(), static_cast<size_t>(count)});
  _next += count;
}

double SoundDecoder::End() const { return static_cast<double>(_next) / Rate; }

}  // namespace Kerbside
