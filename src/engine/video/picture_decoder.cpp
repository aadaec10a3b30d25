/*
 * Decodes a picture stream and scales each frame to the size the container declared, so pictures
 * keep one size even if the coded stream changes its own. Send hands in a packet, and Receive
 * takes pictures out until it returns false. That must be done before the next Send, which treats
 * a decoder that is still full as an error. _end carries the time line from picture to picture and
 * stands in for a missing time stamp.
 */
#include "engine/video/picture_decoder.h"

#include <algorithm>
#include <thread>

#include "engine/core/format.h"
#include "engine/video/media_input.h"

namespace Kerbside {
namespace {

// A video is shown alongside a game, which needs the rest of the processor.
constexpr int MostThreads = 2;

double Seconds(int64_t stamp, AVRational timeBase) {
  return static_cast<double>(stamp) * av_q2d(timeBase);
}

}  // namespace

PictureDecoder::PictureDecoder(const AVStream& stream, double origin)
    : _codec(NewCodecContext(avcodec_find_decoder(stream.codecpar->codec_id))),
      _timeBase(stream.time_base),
      _origin(origin),
      _size(stream.codecpar->width, stream.codecpar->height) {
  const AVRational rate =
      stream.avg_frame_rate.num > 0 ? stream.avg_frame_rate : stream.r_frame_rate;
  // Used for frames that give no duration: 25 frames a second give 0.04 seconds, an absurd 100,000
  // is held at 0.001, and an unknown rate counts as 30.
  _frameSeconds =
      rate.num > 0 && rate.den > 0 ? std::clamp(av_q2d(av_inv_q(rate)), 1e-3, 1.0) : 1.0 / 30;

  AVCodecContext& codec = *_codec;
  Check(avcodec_parameters_to_context(&codec, stream.codecpar), "The picture cannot be decoded");
  codec.pkt_timebase = stream.time_base;
  // Half the processor's threads, within the limits: 8 give 2, and an unknown count, reported as
  // 0, gives 1.
  codec.thread_count =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 1, MostThreads);
  // The limit holds for what the coded stream says as well as for what the container said.
  codec.max_pixels = MediaInput::MostPixels;
  Check(avcodec_open2(&codec, codec.codec, nullptr), "The picture cannot be decoded");
}

void PictureDecoder::Send(const AVPacket* packet) {
  const int code = avcodec_send_packet(_codec.get(), packet);
  // The end code only says that the decoder has already been told to finish, so it is let through.
  if (code < 0 && code != AVERROR_EOF) Check(code, "The picture is damaged");
}

bool PictureDecoder::Receive(double& time, std::vector<PackedColor>& pixels) {
  AVFrame& frame = *_frame;
  const int code = avcodec_receive_frame(_codec.get(), &frame);
  if (code == AVERROR(EAGAIN) || code == AVERROR_EOF) return false;
  Check(code, "The picture is damaged");
  // Checked for each frame, as the coded stream can change its size after the container was
  // accepted.
  if (!MediaInput::IsShowable(frame.width, frame.height)) {
    throw VideoError(
        Format("A picture is {0}x{1} pixels; it must be 1 to {2} on a side and {3} "
               "in all.",
               frame.width, frame.height, MediaInput::LargestSide, MediaInput::MostPixels));
  }

  const double duration =
      frame.pkt_duration > 0 ? Seconds(frame.pkt_duration, _timeBase) : _frameSeconds;
  time = frame.best_effort_timestamp == AV_NOPTS_VALUE
             ? _end
             : Seconds(frame.best_effort_timestamp, _timeBase) - _origin;
  // Never moves back, even when a frame is stamped earlier than the one before.
  _end = std::max(_end, time + duration);
  Convert(frame, pixels);
  av_frame_unref(&frame);
  return true;
}

void PictureDecoder::Convert(const AVFrame& frame, std::vector<PackedColor>& pixels) {
  const SwsContext* const previous = _scaler.get();
  // The call may hand back the old context or free it, so _scaler gives up ownership first.
  SwsContext* scaler = sws_getCachedContext(
      _scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
      _size.x, _size.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!scaler) throw VideoError("The picture's pixel format cannot be shown.");
  const bool isNew = scaler != previous;
  _scaler.reset(scaler);
  if (isNew || frame.colorspace != _colorSpace || frame.color_range != _colorRange) {
    _colorSpace = frame.colorspace;
    _colorRange = frame.color_range;
    const int* coefficients = sws_getCoefficients(_colorSpace);
    // The output is full range; the last three values leave brightness, contrast and saturation
    // unchanged, with 1 << 16 standing for 1.0.
    sws_setColorspaceDetails(scaler, coefficients, _colorRange == AVCOL_RANGE_JPEG, coefficients, 1,
                             0, 1 << 16, 1 << 16);
  }

  pixels.resize(static_cast<size_t>(_size.x) * _size.y);
  const int rowBytes = _size.x * static_cast<int>(sizeof(PackedColor));
  // Written from the last row up, as the texture has row 0 at the bottom.
  uint8_t* const rows[] = {reinterpret_cast<uint8_t*>(pixels.data()) +
                           static_cast<ptrdiff_t>(_size.y - 1) * rowBytes};
  // A negative stride walks upwards: for 4x3 pixels a row is 16 bytes, and the rows go to bytes
  // 32, 16 and 0.
  const int strides[] = {-rowBytes};
  sws_scale(scaler, frame.data, frame.linesize, 0, frame.height, rows, strides);
}

}  // namespace Kerbside
