#pragma once

#include <string_view>

#include "engine/render/flat_picture.h"
#include "engine/ui/fonts.h"

namespace Kerbside {

// A flat picture that is also written on, in the engine's fonts, which need a running engine.
class LetteredPicture : public FlatPicture {
 public:
  using FlatPicture::FlatPicture;

  // From a pen on the baseline. Returns the width written, in pixels.
  float Write(std::string_view text, FontWeight weight, float pixelSize, Vec2 pen, Color ink);
  // Its middle at `baseline`, a point on the line the letters stand on.
  void WriteCentred(std::string_view text, FontWeight weight, float pixelSize, Vec2 baseline,
                    Color ink);
  static float WidthOf(std::string_view text, FontWeight weight, float pixelSize);

  // False when the fonts had no room for a glyph, which is then missing.
  bool IsComplete() const { return _isComplete; }

 private:
  bool _isComplete = true;
};

}  // namespace Kerbside
