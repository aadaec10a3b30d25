/*
 * Blends colours into a picture pixel by pixel, for shapes without a hard edge. Each function
 * first limits its rows and columns to the picture, so shapes may reach beyond it. Row 0 is at the
 * foot.
 */
#include "clipmaker/strokes.h"

#include <algorithm>
#include <cmath>

namespace Kerbside {

void FillBands(FlatPicture& picture, float from, float to, Color bottom, Color top) {
  const PixelSize size = picture.Size();
  const int first = std::max(0, static_cast<int>(std::floor(from)));
  const int last = std::min(size.y, static_cast<int>(std::ceil(to)));
  for (int y = first; y < last; ++y) {
    // Measured at the middle of the row: in a band from 70 to 115, row 70 gets 0.5 / 45, about
    // 0.01.
    const float share = std::clamp((static_cast<float>(y) + 0.5f - from) / (to - from), 0.0f, 1.0f);
    const Color color = glm::mix(bottom, top, share);
    for (int x = 0; x < size.x; ++x) picture.Blend({x, y}, color, 1);
  }
}

void Glow(FlatPicture& picture, Vec2 centre, float radius, Color color) {
  const PixelSize first = glm::max(PixelSize(centre - radius), 0);
  const PixelSize end = glm::min(PixelSize(centre + radius + 1.0f), picture.Size());
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const float nearness = 1 - glm::length(Vec2(x, y) + 0.5f - centre) / radius;
      // Squared, so halfway out a quarter of the strength is left.
      if (nearness > 0) picture.Blend({x, y}, color, nearness * nearness);
    }
  }
}

void FillBelow(FlatPicture& picture, const std::function<float(float)>& height, Color color,
               float floor) {
  const PixelSize size = picture.Size();
  const int first = std::max(0, static_cast<int>(std::floor(floor)));
  for (int x = 0; x < size.x; ++x) {
    const float top = height(static_cast<float>(x) + 0.5f);
    const int last = std::min(size.y, static_cast<int>(std::ceil(top)) + 1);
    for (int y = first; y < last; ++y) {
      // With a top of 10.3, rows up to 9 are filled fully and row 10 by 0.3, which smooths the
      // edge.
      picture.Blend({x, y}, color, std::clamp(top - static_cast<float>(y), 0.0f, 1.0f));
    }
  }
}

}  // namespace Kerbside
