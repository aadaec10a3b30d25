/*
 * Copies glyph coverage from the font atlas into the picture, one character at a time, and blends
 * the ink in by it. WidthOf adds up the same unrounded advances that move the pen in Write, so a
 * centred text is measured just as it is written.
 */
#include "engine/ui/lettered_picture.h"

#include <cmath>

#include "engine/core/utf8.h"

namespace Kerbside {

float LetteredPicture::WidthOf(std::string_view text, FontWeight weight, float pixelSize) {
  float width = 0;
  while (!text.empty()) width += Fonts::Advance(TakeCharacter(text), weight) * pixelSize;
  return width;
}

float LetteredPicture::Write(std::string_view text, FontWeight weight, float pixelSize, Vec2 pen,
                             Color ink) {
  const float start = pen.x;
  const int size = static_cast<int>(std::lround(pixelSize));
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    const float whole = std::floor(pen.x);
    // The pen's fraction picks a glyph drawn at that offset: with 4 steps, a pen at 10.6 gives
    // whole 10 and step 2. Rounding down, not towards zero, keeps the fraction positive left of
    // the picture's edge too.
    const int step = static_cast<int>((pen.x - whole) * Fonts::SubpixelSteps);
    const Fonts::Glyph glyph = Fonts::Rasterised(character, weight, size, step);
    // Only a space may come back without pixels. Once false, the flag stays false for later texts.
    _isComplete &= !glyph.Pixels.IsEmpty() || character == ' ';

    // The atlas is read at once: it may be replaced by the next drawing of the screen.
    const Texture& atlas = Fonts::Atlas();
    const PixelSize from = glm::round(glyph.Uv.Min * Vec2(atlas.Size()));
    const PixelSize extent = glm::round(glyph.Pixels.Size());
    const PixelSize to = PixelSize(whole, std::round(pen.y)) + PixelSize(glyph.Pixels.Min);
    for (int y = 0; y < extent.y; ++y) {
      for (int x = 0; x < extent.x; ++x) {
        Blend(to + PixelSize(x, y), ink, atlas.At(from.x + x, from.y + y).a);
      }
    }
    // Advances by the exact size, not the rounded one the glyph was drawn in, so that rounding
    // does not add up along the line.
    pen.x += Fonts::Advance(character, weight) * pixelSize;
  }
  return pen.x - start;
}

void LetteredPicture::WriteCentred(std::string_view text, FontWeight weight, float pixelSize,
                                   Vec2 baseline, Color ink) {
  const float width = WidthOf(text, weight, pixelSize);
  Write(text, weight, pixelSize, {baseline.x - width / 2, baseline.y}, ink);
}

}  // namespace Kerbside
