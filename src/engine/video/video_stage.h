#pragma once

#include <memory>
#include <vector>

#include "engine/core/facility.h"

namespace Kerbside {

class VideoDecoder;
class VideoPlayback;

// The videos that play, and the decoders that are winding down after them.
class VideoStage : public Facility<VideoStage> {
 public:
  VideoStage();
  // Waits for every decoder's thread.
  ~VideoStage();

  // Whether a video that plays is waiting for its decoder to reach the picture that is due. A host
  // with a virtual clock keeps to real time while this holds.
  bool IsWaiting() const;

 private:
  friend class VideoPlayback;

  // Cancels the decoder, and frees it once its thread is over.
  void Retire(std::unique_ptr<VideoDecoder> decoder);

  std::vector<const VideoPlayback*> _playbacks;
  std::vector<std::unique_ptr<VideoDecoder>> _retired;
};

}  // namespace Kerbside
