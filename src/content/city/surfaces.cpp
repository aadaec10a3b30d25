/*
 * Paints the city's textures in code and wraps them in materials, each made on first use and then
 * shared through a static. A facade is a square grid of bays in one texture: Paint hands each bay
 * to a painter as a Cell, which turns shares of the bay into pixels. Opacity is not transparency
 * here but marks what keeps its own colour and glows, such as windows. Seeds are fixed, so the
 * same windows are lit on every run.
 */
#include "content/city/surfaces.h"

#include <algorithm>

#include "engine/core/plane_geometry.h"
#include "engine/core/random.h"

namespace Kerbside::Surfaces {
namespace {

// Twice as fine upwards as across: a wall is mostly seen from the side, which blurs both alike.
constexpr PixelSize FacadePixels{256, 512};

constexpr Color WarmLights[] = {Rgb(0xFFD488), Rgb(0xFFC070), Rgb(0xFFE4B0), Rgb(0xF0A860)};
constexpr Color OfficeLights[] = {Rgb(0xFFE6B0), Rgb(0xF4E8C8), Rgb(0xB8DCEC), Rgb(0xFFD890)};

constexpr Color Grey(float level) { return {level, level, level, 1}; }
// It keeps its colour whatever light falls on the wall.
constexpr Color Own(Color color) { return WithOpacity(color, 0); }

// Paints one bay of one floor, in shares of it.
struct Cell {
  void Fill(const Rect& area, Color bottom, Color top) const {
    const PixelSize low = glm::round((Place + area.Min) * Size);
    // At least one pixel each way, so that a strip too thin for the grid still shows.
    const PixelSize high = glm::max(PixelSize(glm::round((Place + area.Max) * Size)), low + 1);
    for (int y = low.y; y < high.y; ++y) {
      // Runs from 0 at the lowest row to just short of 1 at the highest: four rows get 0, 0.25,
      // 0.5 and 0.75.
      const float share = static_cast<float>(y - low.y) / static_cast<float>(high.y - low.y);
      std::ranges::fill(Pixels.subspan(y * FacadePixels.x + low.x, high.x - low.x),
                        Pack(glm::mix(bottom, top, share)));
    }
  }
  void Fill(const Rect& area, Color color) const { Fill(area, color, color); }

  // Lit, or mirroring the evening.
  void Pane(const Rect& area, float litShare, std::span<const Color> lights) const {
    if (Dice.Between(0, 1) < litShare) {
      const Color light =
          lights[Dice.Index(static_cast<int>(lights.size()))] * Dice.Between(0.8f, 1);
      // Own comes last, since the scaling before it also changes the opacity. The lower edge is
      // darker and redder than the upper.
      Fill(area, Own(light * Color(0.92f, 0.8f, 0.66f, 1)), Own(light));
    } else {
      Fill(area, Own(Rgb(0x20243C)), Own(Rgb(0x48466C) * Dice.Between(0.8f, 1.15f)));
    }
  }

  // Glazing bars.
  void Divide(const Rect& area, PixelSize panes, Color color) const {
    for (int axis = 0; axis < 2; ++axis) {
      // One bar fewer than panes: {2, 3} gives one upright and two across. This must follow Pane,
      // which would paint over the bars.
      for (int bar = 1; bar < panes[axis]; ++bar) {
        Rect line = area;
        line.Min[axis] +=
            area.Size()[axis] * static_cast<float>(bar) / static_cast<float>(panes[axis]) - 0.008f;
        line.Max[axis] = line.Min[axis] + 0.016f;
        Fill(line, color);
      }
    }
  }

  // The pixels of the whole texture, not of this bay alone. The cell owns neither them nor the
  // dice, which all bays share so that their windows differ.
  std::span<PackedColor> Pixels;
  Vec2 Place;
  Vec2 Size;  // pixels
  RandomStream& Dice;
};

constexpr Color Woodwork = Own(Rgb(0xA098AC));

// Painted from back to front, as each Fill replaces what is under it. The frame is the window
// grown by 0.025, of which only the rim is left once the pane is in.
void PaintSash(const Cell& cell) {
  constexpr Rect Window{{0.3f, 0.24f}, {0.7f, 0.78f}};
  cell.Fill({{0, 0}, {1, 0.04f}}, Grey(0.8f));
  cell.Fill({{0.24f, 0.16f}, {0.76f, 0.19f}}, Grey(0.65f));
  cell.Fill({{0.23f, 0.19f}, {0.77f, 0.23f}}, Woodwork);
  cell.Fill({{0.24f, 0.8f}, {0.76f, 0.87f}}, Grey(0.78f));
  cell.Fill(Window.Grown(0.025f), Woodwork);
  cell.Pane(Window, 0.42f, WarmLights);
  cell.Divide(Window, {2, 2}, Own(Rgb(0x6A5A68)));
}

void PaintShuttered(const Cell& cell) {
  constexpr Rect Window{{0.33f, 0.3f}, {0.67f, 0.76f}};
  // One strip makes both shutters: the frame and pane cover its middle and leave a piece at each
  // side.
  cell.Fill({{0.16f, 0.28f}, {0.84f, 0.78f}}, Color(0.42f, 0.52f, 0.55f, 1));
  cell.Fill({{0.28f, 0.24f}, {0.72f, 0.28f}}, Grey(0.7f));
  cell.Fill(Window.Grown(0.025f), Woodwork);
  cell.Pane(Window, 0.45f, WarmLights);
  cell.Divide(Window, {2, 3}, Own(Rgb(0x7A6A78)));
}

void PaintRibbon(const Cell& cell) {
  // Runs the full width, so that the bands of neighbouring bays join into one. The pane stops 0.04
  // short at each side, which leaves a post between bays.
  cell.Fill({{0, 0.28f}, {1, 0.84f}}, Grey(0.4f));
  cell.Pane({{0.04f, 0.32f}, {0.96f, 0.8f}}, 0.4f, OfficeLights);
}

void PaintCurtainWall(const Cell& cell) {
  cell.Fill({{0, 0}, {1, 1}}, Grey(0.5f));
  cell.Fill({{0.07f, 0.03f}, {1, 0.2f}}, Grey(0.72f));
  // Reaches the right edge, because the next bay's left margin serves as the post between them.
  constexpr Rect Window{{0.07f, 0.24f}, {1, 0.98f}};
  if (cell.Dice.Between(0, 1) < 0.28f) return cell.Pane(Window, 1, OfficeLights);
  // An unlit pane keeps full opacity, so unlike a lit one it takes the light that falls on the
  // wall.
  cell.Fill(Window, Grey(cell.Dice.Between(0.7f, 0.85f)), Grey(1));
}

void PaintFactory(const Cell& cell) {
  // Centred in what the pillar on the left leaves free, with 0.14 on either side.
  constexpr Rect Window{{0.24f, 0.38f}, {0.86f, 0.8f}};
  cell.Fill({{0, 0}, {0.1f, 1}}, Grey(0.8f));
  cell.Fill(Window.Grown(0.02f), Grey(0.5f));
  cell.Pane(Window, 0.35f, WarmLights);
  cell.Divide(Window, {4, 3}, Own(Rgb(0x38303C)));
}

Facade Paint(int cells, Vec2 cellSize, void (*paintCell)(const Cell&)) {
  const auto texture = std::make_shared<Texture>(FacadePixels, Texture::Use::Surface);
  const std::span<PackedColor> pixels = texture->Edit();
  std::ranges::fill(pixels, Pack(Colors::White));
  // The seed comes from the bay's width, so two facades of equal width would roll the same
  // numbers.
  RandomStream dice(static_cast<uint64_t>(cellSize.x * 100));
  for (int i = 0; i < cells * cells; ++i) {
    // Whole-number division: 4 cells give bays of 64 by 128 pixels, 8 give 32 by 64. A count that
    // doesn't divide 256 would leave a strip of plain white.
    paintCell({pixels, Vec2(i % cells, i / cells), FacadePixels / cells, dice});
  }
  return {MakeMaterial({.Name = "Facade", .Pattern = texture, .GlowsWhereClear = true}), cells,
          cellSize};
}

SharedMaterial Patterned(const char* name, int side, const std::function<float(Vec2)>& level) {
  return MakeMaterial({.Name = name,
                       .Pattern = Texture::Generate(PixelSize(side), Texture::Use::Surface,
                                                    [&](Vec2 uv) { return Grey(level(uv)); })});
}

}  // namespace

const Facade& FacadeOf(Windows windows) {
  // Looked up by the value of `windows`, so the order must match that enum.
  static const Facade facades[] = {
      Paint(4, {3, 3.3f}, &PaintSash), Paint(4, {3.2f, 3.1f}, &PaintShuttered),
      Paint(8, {3.4f, 3.6f}, &PaintRibbon), Paint(8, {2.6f, 3.8f}, &PaintCurtainWall),
      Paint(4, {5, 5}, &PaintFactory)};
  return facades[static_cast<size_t>(windows)];
}

const SharedMaterial& Asphalt() {
  RandomStream dice(1);
  static const SharedMaterial material =
      Patterned("Asphalt", 128, [&](Vec2) { return dice.Between(0.88f, 1); });
  return material;
}

const SharedMaterial& Paving() {
  constexpr float Slabs = 4;
  static const SharedMaterial material = Patterned("Paving", 256, [](Vec2 uv) {
    const Vec2 slab = glm::floor(uv * Slabs);
    const Vec2 within = uv * Slabs - slab;
    // Only the low edges of a slab are dark. The next slab's low edge closes the other side, also
    // where the texture repeats.
    if (std::min(within.x, within.y) < 0.02f) return 0.68f;
    // Seeded by the slab's number, so that all its pixels get one tone. At (0.3, 0.6) the slab is
    // (1, 2) and the seed 9.
    return RandomStream(static_cast<uint64_t>(slab.x + slab.y * Slabs)).Between(0.9f, 1);
  });
  return material;
}

const SharedMaterial& Water() {
  static const SharedMaterial material =
      MakeMaterial({.Name = "Water", .Tint = Rgb(0x3A6898), .Gloss = 0.7f});
  return material;
}

}  // namespace Kerbside::Surfaces
