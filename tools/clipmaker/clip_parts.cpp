/*
 * Timing curves, repeatable scatter and the title and fade that a clip's look is put together
 * from. Everything is worked out from the time passed in and nothing is kept between calls, so any
 * frame can be painted by itself.
 */
#include "clipmaker/clip_parts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/utf8.h"

namespace Kerbside {

float Progress(double now, double start, double seconds) {
  return static_cast<float>(std::clamp((now - start) / seconds, 0.0, 1.0));
}

// Starts at 0, peaks near 1.1 at a progress of about 0.58, and comes back to 1.
float EaseOutBack(float progress) {
  constexpr float Overshoot = 1.7f;
  const float p = progress - 1;
  return 1 + (Overshoot + 1) * p * p * p + Overshoot * p * p;
}

float EaseOutCubic(float progress) {
  const float p = 1 - progress;
  return 1 - p * p * p;
}

float Scatter(int index, int salt) {
  uint32_t bits =
      static_cast<uint32_t>(index) * 747796405u + static_cast<uint32_t>(salt) * 2891336453u;
  // Mixes high bits into low ones, as only the low 24 are used; a float holds that many exactly.
  // Unsigned overflow wraps, so the result is the same everywhere.
  bits ^= bits >> 16;
  bits *= 2246822519u;
  bits ^= bits >> 13;
  return static_cast<float>(bits & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void PopTitle(LetteredPicture& canvas, const std::string& title, Vec2 baseline, float pixelSize,
              Color color, Color shadow, double now, double start) {
  constexpr double LetterDelay = 0.06;
  constexpr double LetterSeconds = 0.45;
  constexpr float Rise = 36;
  float pen = baseline.x - LetteredPicture::WidthOf(title, FontWeight::Black, pixelSize) / 2;
  std::string_view rest = title;
  for (int i = 0; !rest.empty(); ++i) {
    std::string letter;
    AppendCharacter(letter, TakeCharacter(rest));
    const float progress =
        Progress(now, start + LetterDelay * static_cast<double>(i), LetterSeconds);
    // A letter starts 36 pixels below its place, rises some 3.6 above it and settles.
    const float lift = (1 - EaseOutBack(progress)) * -Rise;
    const float opacity = std::min(1.0f, progress * 2.5f);
    const Vec2 at(pen, baseline.y + lift);
    canvas.Write(letter, FontWeight::Black, pixelSize, at + Vec2(2, -3),
                 WithOpacity(shadow, shadow.a * opacity));
    // The pen moves on even for letters not yet visible, so the title never shifts as it fills in.
    pen += canvas.Write(letter, FontWeight::Black, pixelSize, at, WithOpacity(color, opacity));
  }
}

void FadeIn(FlatPicture& picture, double now, double seconds) {
  const float dark = 1 - Progress(now, 0, seconds);
  if (dark > 0) {
    picture.Paint(FlatShape::Box({{0, 0}, picture.Size()}), WithOpacity(Colors::Black, dark));
  }
}

}  // namespace Kerbside
