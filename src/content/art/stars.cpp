/*
 * Scatters 36 round dots over the top 26% of the element, fainter the lower they are. The stream
 * restarts from the seed in each paint, so the stars hold still.
 */
#include "content/art/stars.h"

#include "engine/core/random.h"
#include "engine/render/draw_list.h"

namespace Kerbside {

void Stars::Paint(DrawList& list, const Placement& placement) {
  constexpr int Count = 36;
  constexpr float Depth = 0.26f;  // of the sky, in which they fade out
  RandomStream random(_seed);
  for (int i = 0; i < Count; ++i) {
    const float across = random.Between(0, 1);
    const float down = random.Between(0, 1);
    const float radius = random.Between(1, 2.2f);
    const Vec2 place = placement.Size * Vec2(across, 1 - down * Depth);
    // Opacity falls from 0.9 at the top to 0.2.
    list.Box(Rect{place, place}.Grown(radius),
             {.Fill = Rgb(0xFFF0D2, 0.9f - 0.7f * down), .Radius = radius});
  }
}

}  // namespace Kerbside
