#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/screen.h"
#include "engine/video/libav.h"

namespace Kerbside {

// Turns the packets of a picture stream into pictures as a texture holds them: of one size, row 0
// at the bottom. Times are seconds from `origin` on the stream's clock. Decoder thread only.
class PictureDecoder {
 public:
  // Throws VideoError.
  PictureDecoder(const AVStream& stream, double origin);

  PixelSize Size() const { return _size; }
  // Where the last picture that came out ends; 0 before the first.
  double End() const { return _end; }

  // A packet, or null once there are no more. Throws VideoError for a damaged one.
  void Send(const AVPacket* packet);
  // The next picture that the packets sent have given, if there is one. Throws VideoError.
  bool Receive(double& time, std::vector<PackedColor>& pixels);

 private:
  void Convert(const AVFrame& frame, std::vector<PackedColor>& pixels);

  CodecContext _codec;
  Frame _frame = NewFrame();
  Scaler _scaler;
  AVColorSpace _colorSpace = AVCOL_SPC_UNSPECIFIED;
  AVColorRange _colorRange = AVCOL_RANGE_UNSPECIFIED;
  AVRational _timeBase;
  double _origin;
  double _frameSeconds;
  PixelSize _size;
  double _end = 0;
};

}  // namespace Kerbside
