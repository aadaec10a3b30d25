/*
 * Lists the live playbacks and keeps cancelled decoders until their threads are over.
 */
#include "engine/video/video_stage.h"

#include <algorithm>

#include "engine/video/video_decoder.h"
#include "engine/video/video_playback.h"

namespace Kerbside {

VideoStage::VideoStage() = default;

VideoStage::~VideoStage() = default;

bool VideoStage::IsWaiting() const {
  return std::ranges::any_of(_playbacks, &VideoPlayback::IsWaiting);
}

void VideoStage::Retire(std::unique_ptr<VideoDecoder> decoder) {
  decoder->Cancel();
  _retired.push_back(std::move(decoder));
  // A decoder still at work stays for a later call, or for the destructor, to free.
  std::erase_if(_retired, [](const auto& each) { return each->IsIdle(); });
}

}  // namespace Kerbside
