/*
 * Turns the video libraries' error codes and failed allocations into VideoError, so that callers
 * get either a usable result or an exception.
 */
#include "engine/video/libav.h"

#include <mutex>

namespace Kerbside {
namespace {

template <class T>
T Allocated(T owner) {
  if (!owner) throw VideoError("Out of memory for the video");
  return owner;
}

}  // namespace

std::string LibraryError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

int Check(int code, const std::string& what) {
  if (code < 0) throw VideoError(what + ": " + LibraryError(code));
  return code;
}

void QuietVideoLibraries() {
  static std::once_flag once;
  // The log level belongs to the whole process, so setting it once serves every later caller.
  std::call_once(once, [] { av_log_set_level(AV_LOG_QUIET); });
}

Frame NewFrame() { return Allocated(Frame(av_frame_alloc())); }

Packet NewPacket() { return Allocated(Packet(av_packet_alloc())); }

CodecContext NewCodecContext(const AVCodec* codec) {
  return Allocated(CodecContext(avcodec_alloc_context3(codec)));
}

}  // namespace Kerbside
