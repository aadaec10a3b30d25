/*
 * Decodes a sound stream, converts it to mono 16-bit samples at SoundClip's rate and writes them
 * to a SoundStream. Decode sends a packet and takes out every frame it yields; each goes through
 * Resample, which has Prepare fit the resampler to the frame and then converts it in slices. _next
 * is the output position of the next sample, counted from `origin`, and ties these steps together.
 * A null packet ends the stream, and must come last.
 */
#include "engine/video/sound_decoder.h"

#include <cmath>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_stream.h"
#include "engine/core/format.h"
#include "engine/video/media_input.h"

namespace Kerbside {
namespace {

constexpr int Rate = SoundClip::SampleRate;
// Samples whose time stamps stray further from where the last ones ended start afresh there.
constexpr int64_t Jump = Rate / 10;
// Input samples converted at a time: a few thousand output samples even from the lowest rate.
constexpr int SliceSamples = 4096;
// Seconds before the start that a stamp may lie, for the priming of some codecs.
constexpr double MostBeforeStart = 10;

void ThrowDamaged() { throw VideoError("The video is damaged."); }

}  // namespace

SoundDecoder::SoundDecoder(const AVStream& stream, double origin, double latest,
                           std::shared_ptr<SoundStream> output)
    : _codec(NewCodecContext(avcodec_find_decoder(stream.codecpar->codec_id))),
      _output(std::move(output)),
      _timeBase(stream.time_base),
      _origin(origin),
      _latest(latest) {
  AVCodecContext& codec = *_codec;
  Check(avcodec_parameters_to_context(&codec, stream.codecpar), "The sound cannot be decoded");
  codec.pkt_timebase = stream.time_base;
  Check(avcodec_open2(&codec, codec.codec, nullptr), "The sound cannot be decoded");
}

SoundDecoder::~SoundDecoder() { av_channel_layout_uninit(&_layout); }

void SoundDecoder::Decode(const AVPacket* packet) {
  AVCodecContext& codec = *_codec;
  const int sent = avcodec_send_packet(&codec, packet);
  if (sent < 0 && sent != AVERROR_EOF) Check(sent, "The sound is damaged");
  // Runs until the decoder wants more input, which leaves it room for the next packet.
  while (true) {
    const int code = avcodec_receive_frame(&codec, _frame.get());
    if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) break;
    Check(code, "The sound is damaged");
    Resample(_frame.get());
    av_frame_unref(_frame.get());
  }
  // At the end the order matters: the decoder has been emptied above, then the resampler gives up
  // its remainder, and only then is the output closed. Without a single frame there is no
  // resampler to drain.
  if (packet) return;
  if (_resampler) Resample(nullptr);
  _output->End();
}

void SoundDecoder::Prepare(const AVFrame& frame) {
  AVChannelLayout layout{};
  // A frame may give only a number of channels; the resampler needs to know which they are, so the
  // usual layout for that number is assumed.
  if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
    av_channel_layout_default(&layout, frame.ch_layout.nb_channels);
  } else {
    Check(av_channel_layout_copy(&layout, &frame.ch_layout), "The sound cannot be decoded");
  }
  if (_resampler && frame.format == _format && frame.sample_rate == _rate &&
      av_channel_layout_compare(&layout, &_layout) == 0) {
    av_channel_layout_uninit(&layout);
    return;
  }
  av_channel_layout_uninit(&_layout);
  // A plain copy of the struct hands over whatever it owns, so `layout` must not be released after
  // this.
  _layout = layout;
  _format = frame.format;
  _rate = frame.sample_rate;
  // The frame's own values are checked, as they may differ from those the container gave.
  if (_rate < MediaInput::LeastSoundRate || _rate > MediaInput::MostSoundRate ||
      _layout.nb_channels < 1) {
    throw VideoError(
        Format("Its sound has {0} samples a second in {1} channels, which cannot be "
               "played.",
               _rate, _layout.nb_channels));
  }

  // What the old one holds back is lost: a change of layout is a break in the sound anyway.
  _resampler.reset();
  AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO;
  SwrContext* resampler = nullptr;
  const int made = swr_alloc_set_opts2(&resampler, &mono, AV_SAMPLE_FMT_S16, Rate, &_layout,
                                       static_cast<AVSampleFormat>(_format), _rate, 0, nullptr);
  // Owned before the result is checked, so that a throw from either check frees it.
  _resampler.reset(resampler);
  Check(made, "The sound cannot be decoded");
  Check(swr_init(resampler), "The sound cannot be decoded");
}

// A null frame drains what the resampler holds back.
void SoundDecoder::Resample(const AVFrame* frame) {
  if (!frame) {
    Convert(nullptr, 0);
    return;
  }
  Prepare(*frame);
  if (frame->best_effort_timestamp != AV_NOPTS_VALUE) {
    const double seconds =
        static_cast<double>(frame->best_effort_timestamp) * av_q2d(_timeBase) - _origin;
    // Written as a negation so that a NaN is refused too. The bounds also keep the rounding below
    // within range.
    if (!(seconds >= -MostBeforeStart && seconds <= _latest)) ThrowDamaged();
    const auto stamped = static_cast<int64_t>(std::llround(seconds * Rate));
    // Small deviations are ignored to keep the sound free of gaps and overlaps: with _next at 2.00
    // seconds, a stamp of 2.05 carries on from 2.00, while 2.15 moves _next there. A frame without
    // a stamp carries on as well.
    if (!_hasBegun || std::abs(stamped - _next) > Jump) _next = stamped;
  }
  _hasBegun = true;

  // Prepare has just made _format and _layout match this frame, so they describe its data.
  const auto format = static_cast<AVSampleFormat>(_format);
  const bool isPlanar = av_sample_fmt_is_planar(format) != 0;
  const int planes = isPlanar ? _layout.nb_channels : 1;
  // Planar sound has one pointer for each channel, interleaved sound one for all. Stereo in 16
  // bits takes 2 bytes a step in each of two planes, or 4 in a single one.
  const int sampleBytes = av_get_bytes_per_sample(format) * (isPlanar ? 1 : _layout.nb_channels);
  std::vector<const uint8_t*> input(frame->extended_data, frame->extended_data + planes);
  // A frame of 10,000 samples goes in as 4096, 4096 and 1808.
  for (int done = 0; done < frame->nb_samples; done += SliceSamples) {
    Convert(input.data(), std::min(SliceSamples, frame->nb_samples - done));
    for (const uint8_t*& plane : input) plane += static_cast<ptrdiff_t>(SliceSamples) * sampleBytes;
  }
}

void SoundDecoder::Convert(const uint8_t* const* input, int count) {
  // An upper bound that includes what the resampler still holds from earlier calls, so the output
  // buffer has room for all of it.
  const int most = Check(swr_get_out_samples(_resampler.get(), count), "The sound is damaged");
  _samples.resize(static_cast<size_t>(most) + 16);
  uint8_t* output[] = {reinterpret_cast<uint8_t*>(_samples.data())};
  const int converted =
      Check(swr_convert(_resampler.get(), output, static_cast<int>(_samples.size()),
                        const_cast<const uint8_t**>(input), count),
            "The sound cannot be decoded");
  _output->Write(_next, {_samples.data(), static_cast<size_t>(converted)});
  // Advances by what came out, not by what went in, as the resampler may hold samples back. With
  // _latest at 60 seconds, going past 61 is refused.
  _next += converted;
  // A stream that claims ever more samples than its stamps.
  if (static_cast<double>(_next) > (_latest + 1) * Rate) ThrowDamaged();
}

double SoundDecoder::End() const { return static_cast<double>(_next) / Rate; }

}  // namespace Kerbside
