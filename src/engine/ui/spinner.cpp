/*
 * Draws the dots clockwise from the top and fades each by how long ago the light passed it.
 */
#include "engine/ui/spinner.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/render/draw_list.h"

namespace Kerbside {

void Spinner::Paint(DrawList& list, const Placement& placement) {
  constexpr int Dots = 10;
  const float size = std::min(placement.Size.x, placement.Size.y);
  const float radius = size * 0.08f;
  const auto lead = static_cast<float>(std::fmod(Clock::RealNow(), 1));  // one turn a second
  for (int dot = 0; dot < Dots; ++dot) {
    const float turn = static_cast<float>(dot) / Dots;
    const float angle = glm::radians(360 * turn);
    // Set in by a dot's radius, so that the dots stay within the rectangle.
    const Vec2 centre =
        placement.Size / 2.0f + Vec2(std::sin(angle), std::cos(angle)) * (size / 2 - radius);
    // With lead at 0.3, dot 3 is at full strength, dot 2 at 0.91 and dot 4, the longest passed, at
    // 0.21.
    const float opacity = glm::mix(1.0f, 0.12f, glm::fract(lead - turn));
    list.Box({centre - radius, centre + radius},
             {.Fill = WithOpacity(Tint, Tint.a * opacity), .Radius = radius});
  }
}

}  // namespace Kerbside
