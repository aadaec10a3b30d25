#pragma once

// The video libraries' headers, and owners for what they allocate. For this folder's sources only.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <stdexcept>
#include <string>

namespace Kerbside {

// Why a video cannot be read or written, in words for the log.
class VideoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The library's own words for an error code.
std::string LibraryError(int code);
// Throws VideoError with `what` and the library's reason when `code` is negative; else returns it.
int Check(int code, const std::string& what);

// The libraries print to standard error unless told otherwise.
void QuietVideoLibraries();

struct CodecContextFree {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameFree {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketFree {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScalerFree {
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};
struct ResamplerFree {
  void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

using CodecContext = std::unique_ptr<AVCodecContext, CodecContextFree>;
using Frame = std::unique_ptr<AVFrame, FrameFree>;
using Packet = std::unique_ptr<AVPacket, PacketFree>;
using Scaler = std::unique_ptr<SwsContext, ScalerFree>;
using Resampler = std::unique_ptr<SwrContext, ResamplerFree>;

// All three throw VideoError when out of memory.
Frame NewFrame();
Packet NewPacket();
CodecContext NewCodecContext(const AVCodec* codec);

}  // namespace Kerbside
