/*
 * Paints a city view from back to front out of boxes: sky and sun, then the terraces of houses,
 * then road, kerb and lamps. Nothing is kept between calls; the random streams start from fixed
 * seeds, so a repaint gives the same city. Sun, houses and lamps are placed by their distance from
 * the middle of the width, while heights count from the bottom edge.
 */
#include "content/art/skyline.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"

namespace Kerbside {
namespace {

// Canvas units above the bottom edge.
constexpr float KerbTop = 84;
constexpr float Horizon = 210;

constexpr Color LampLight = Rgb(0xFFCF87);

// One depth of the city.
struct Terrace {
  uint64_t Seed;
  Vec2 Widths;
  Vec2 Heights;
  Color Top;
  Color Foot;
  float LitWindows;  // their share
};

// From the farthest to the nearest, as later ones cover earlier ones. Heights are where the roofs
// end above the canvas's bottom, not above the kerb, and they fall from row to row so that those
// behind show.
constexpr Terrace Terraces[] = {
    {11, {50, 100}, {230, 350}, Rgb(0x7C5079), Rgb(0xB56E77), 0},
    {29, {70, 130}, {170, 310}, Rgb(0x3F305C), Rgb(0x523859), 0.07f},
    {5, {100, 190}, {130, 235}, Rgb(0x201D3A), Rgb(0x1A182F), 0.2f},
};

void PaintSky(DrawList& list, Vec2 size) {
  const Atmosphere air;
  // At a height of 1080 this is 210 + 0.42 * 870, about 575. Both boxes that meet there have
  // MidSky on that edge, which hides the join.
  const float middle = glm::mix(Horizon, size.y, 0.42f);
  list.Box({{0, middle}, size}, {.Fill = air.Zenith, .BottomFill = air.MidSky});
  list.Box({{0, KerbTop}, {size.x, Horizon}}, {.Fill = air.Horizon});
  list.Box({{0, Horizon}, {size.x, middle}}, {.Fill = air.MidSky, .BottomFill = air.Horizon});

  const Vec2 sun(size.x / 2 + 300, Horizon + 110);
  // A rect of no size, grown by its radius, is a round spot.
  list.Box(Rect{sun, sun}.Grown(95),
           {.Fill = WithOpacity(air.Sunlight, 0.8f), .Radius = 95, .Softness = 130});
  list.Box(Rect{sun, sun}.Grown(52),
           {.Fill = Rgb(0xFFE6BE), .BottomFill = air.Sunlight, .Radius = 52});
}

void PaintWindows(DrawList& list, const Rect& house, float litShare, RandomStream& random) {
  constexpr Vec2 Pane{7, 10};
  constexpr Vec2 Pitch{18, 24};
  // Fractions are dropped: a house 100 wide with its roof at 235 is 151 tall, and gets 86 / 18 = 4
  // columns and 129 / 24 = 5 rows.
  const glm::ivec2 count = (house.Size() - Vec2(14, 22)) / Pitch;
  const float left = house.Centre().x - (static_cast<float>(count.x - 1) * Pitch.x + Pane.x) / 2;
  for (int row = 1; row <= count.y; ++row) {
    for (int column = 0; column < count.x; ++column) {
      // A lit pane draws a second number for its opacity. The houses further out use the same
      // stream, so a change to the windows changes them too.
      if (random.Between(0, 1) >= litShare) continue;
      const Vec2 corner = Vec2(left, house.Max.y) + Vec2(column, -row) * Pitch;
      list.Box({corner, corner + Pane},
               {.Fill = WithOpacity(LampLight, random.Between(0.35f, 0.9f))});
    }
  }
}

// Built outwards from the middle, so that a wider screen shows more of the same city.
void PaintTerrace(DrawList& list, float width, const Terrace& terrace) {
  for (const int side : {-1, 1}) {
    // With a stream for each side, such as 1099 and 1101 for seed 11, neither depends on how far
    // the other runs.
    RandomStream random(terrace.Seed * 100 + side);
    for (float from = 0; from < width / 2;) {
      const float to = from + random.Between(terrace.Widths.x, terrace.Widths.y);
      // At a width of 1000, a house from 60 to 150 begins at 560 on the right and at 350 on the
      // left.
      const float left = width / 2 + (side < 0 ? -to : from);
      const Rect house{{left, KerbTop},
                       {left + to - from, random.Between(terrace.Heights.x, terrace.Heights.y)}};
      list.Box(house, {.Fill = terrace.Top, .BottomFill = terrace.Foot});

      const Vec2 roof(glm::mix(house.Min.x, house.Max.x, random.Between(0.3f, 0.7f)), house.Max.y);
      // Half widths and heights; the last adds nothing. The broad one takes 0.28 of the house each
      // way from a spot at 0.3 to 0.7, so it stays on the roof.
      const Vec2 rooftops[] = {{1, 26}, {14, 9}, {house.Size().x * 0.28f, 16}, {0, 0}};
      const Vec2 rooftop = rooftops[random.Index(std::size(rooftops))];
      list.Box({roof - Vec2(rooftop.x, 0), roof + rooftop}, {.Fill = terrace.Top});

      if (terrace.LitWindows > 0) PaintWindows(list, house, terrace.LitWindows, random);
      from = to;
    }
  }
}

void PaintStreet(DrawList& list, float width) {
  constexpr float Spacing = 160;
  constexpr float LampHeight = 205;
  list.Box({{0, 0}, {width, KerbTop - 12}}, {.Fill = Rgb(0x171628), .BottomFill = Rgb(0x0D0D19)});
  list.Box({{0, KerbTop - 12}, {width, KerbTop}},
           {.Fill = Rgb(0x45405F), .BottomFill = Rgb(0x2B2843)});

  // One step beyond the edge, for a dash or lamp that is partly in view.
  const int reach = static_cast<int>(width / 2 / Spacing) + 1;
  for (int step = -reach; step <= reach; ++step) {
    const float x = width / 2 + static_cast<float>(step) * Spacing;
    list.Box({{x - 36, 54}, {x + 36, 57}}, {.Fill = Rgb(0x8D86A3, 0.35f)});
    // Lamps stand at steps 2, 6, 10 and so on to both sides, 640 units apart.
    if (std::abs(step) % 4 != 2) continue;

    const Vec2 bulb(x + (step < 0 ? 24 : -24), LampHeight);
    list.Box({{x - 2, KerbTop}, {x + 2, LampHeight + 6}}, {.Fill = Rgb(0x0D0D19)});
    // The arm points to the middle of the canvas, so it may run either way from its post, and min
    // and max put its corners in order.
    list.Box({glm::min(bulb, {x, LampHeight}) + Vec2(0, 3),
              glm::max(bulb, {x, LampHeight}) + Vec2(0, 6)},
             {.Fill = Rgb(0x0D0D19)});
    list.Box(Rect{bulb, bulb}.Grown(22),
             {.Fill = WithOpacity(LampLight, 0.6f), .Radius = 22, .Softness = 44});
    list.Box({bulb - Vec2(9, 2), bulb + Vec2(9, 4)}, {.Fill = Rgb(0xFFF0D2), .Radius = 3});
  }
}

}  // namespace

void Skyline::Paint(DrawList& list, const Placement& placement) {
  PaintSky(list, placement.Size);
  for (const Terrace& terrace : Terraces) PaintTerrace(list, placement.Size.x, terrace);
  PaintStreet(list, placement.Size.x);
}

}  // namespace Kerbside
