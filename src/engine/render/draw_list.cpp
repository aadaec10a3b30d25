/*
 * Turns boxes and texture stamps into one list of vertices and indices, cut into batches. A box is
 * a set of nested rings of vertices, from the faded outer edge inwards: AddRing makes one,
 * JoinRings fills the band between two, and FillRing closes the innermost of a solid box. ToScreen
 * and Tint are worked into the vertices at once, while a change of texture or Clip starts a new
 * batch. UseTexture must come before AddQuad, which counts its indices in the last batch.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace Kerbside {
namespace {

constexpr Vec2 Corners[] = {{1, 0}, {1, 1}, {0, 1}, {0, 0}};

float HalfShorterSide(const Rect& rect) { return std::min(rect.Size().x, rect.Size().y) / 2; }

}  // namespace

void DrawList::Begin(PixelSize screen) {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
  ToScreen = {};
  Tint = Colors::White;
  Clip = {{0, 0}, screen};
}

// Edges are smoothed by a fringe of triangles that fade out, which costs a software renderer far
// less than working out the distance to the edge in every pixel.
void DrawList::Box(Rect rect, const BoxLook& look) {
  const float opacity = Tint.a * std::max(look.Fill.a, look.BottomFill.value_or(look.Fill).a);
  // Written as a negation so that an opacity that is not a number is refused too.
  if (!(opacity > 0) || look.Shown.x <= 0 || look.Shown.y <= 0) return;
  if (rect.IsEmpty() || IsClippedAway(rect.Grown(look.Softness))) return;
  UseTexture(look.Picture);

  const bool isUpright = ToScreen.IsUpright();
  if (isUpright) {
    const Vec2 corner = glm::round(ToScreen.Apply(rect.Min));
    rect = {ToScreen.Undo(corner),
            ToScreen.Undo(glm::max(glm::round(ToScreen.Apply(rect.Max)), corner + 1.0f))};
  }
  const float pixel = 1 / glm::length(ToScreen.X);
  const bool isSharp = isUpright && look.Radius <= 0 && look.Softness <= 0;
  // Half the width of the fade, which straddles the edge: without softness it runs from half a
  // pixel outside to half a pixel inside.
  const float fringe = isSharp ? 0 : std::max(look.Softness, pixel) / 2;

  const float curve =
      std::min(look.Radius, HalfShorterSide(rect)) + (look.Softness > 0 ? fringe : 0);
  // Segments for each corner: a curve of 16 pixels gets 5, and none gets more than 24.
  const int steps =
      curve > 0 ? static_cast<int>(std::min(1.5f + std::sqrt(curve / pixel), 24.0f)) : 0;
  const auto ringAt = [&](float inset, float share) {
    return AddRing(rect, look, steps, inset, share);
  };

  uint32_t ring = ringAt(-fringe, isSharp ? 1 : 0);
  const auto bandTo = [&](float inset, float share) {
    const uint32_t inner = ringAt(inset, share);
    JoinRings(ring, inner);
    ring = inner;
  };
  if (look.Softness > 2 * pixel) bandTo(0, 0.3f);  // a wide fade tails off
  if (!isSharp) bandTo(fringe, 1);
  if (look.Outline <= 0) return FillRing(ring);

  const float width = std::max(std::round(look.Outline / pixel), 1.0f) * pixel;
  // Only if there is room for a solid middle. A smoothed line one pixel wide has none: it is full
  // at half a pixel in and gone at one and a half.
  if (width > 2.01f * fringe) bandTo(width - fringe, 1);
  if (!isSharp) bandTo(width + pixel / 2, 0);
}

// Runs up the right side and down the left.
uint32_t DrawList::AddRing(const Rect& rect, const BoxLook& look, int steps, float inset,
                           float opacity) {
  const Rect edge = rect.Grown(-std::min(inset, HalfShorterSide(rect)));
  const float radius =
      steps == 0 ? 0 : std::clamp(look.Radius - inset, 0.0f, std::max(HalfShorterSide(edge), 0.0f));
  const Rect centres = edge.Grown(-radius);
  // A share of 1 cuts at this ring's own edge, so that the fringe outside the rectangle survives.
  // A smaller one cuts hard: 0.25 of a width of 100 ends at 25.
  const Vec2 cut = glm::mix(rect.Min + rect.Size() * look.Shown, edge.Max,
                            glm::greaterThanEqual(look.Shown, Vec2(1)));

  const auto first = static_cast<uint32_t>(_vertices.size());
  for (int corner = 0; corner < 4; ++corner) {
    const Vec2 centre = glm::mix(centres.Min, centres.Max, Corners[corner]);
    for (int step = 0; step <= steps; ++step) {
      // The first corner, bottom right, sweeps from -90 degrees to 0, and each later one goes on
      // from there.
      const float quarters = static_cast<float>(corner - 1) +
                             static_cast<float>(step) / static_cast<float>(std::max(steps, 1));
      const float angle = quarters * glm::half_pi<float>();
      const Vec2 point = glm::min(centre + Vec2(std::cos(angle), std::sin(angle)) * radius, cut);
      const Vec2 uv = glm::clamp((point - rect.Min) / rect.Size(), 0.0f, 1.0f);
      const Color color = glm::mix(look.BottomFill.value_or(look.Fill), look.Fill, uv.y) * Tint;
      _vertices.push_back({ToScreen.Apply(point), look.PictureWindow.Apply(uv),
                           Pack(WithOpacity(color, color.a * opacity))});
    }
  }
  return first;
}

// The inner ring is the one added last.
void DrawList::JoinRings(uint32_t outer, uint32_t inner) {
  // Holds only if the inner ring directly follows the outer one and has the same `steps`, as
  // vertices are paired by number.
  const uint32_t count = inner - outer;
  for (uint32_t i = 0; i < count; ++i) {
    const uint32_t next = (i + 1) % count;
    AddQuad(outer + i, outer + next, inner + next, inner + i);
  }
}

// In level strips, which makes one large rectangle and some slivers.
void DrawList::FillRing(uint32_t ring) {
  // The ring must be the last thing in `_vertices`. Each strip joins two neighbours on the right
  // to their counterparts on the left: a ring of 8 gives 0 1 6 7, then 1 2 5 6, then 2 3 4 5.
  auto left = static_cast<uint32_t>(_vertices.size() - 1);
  for (uint32_t right = ring; right + 1 < left; ++right, --left)
    AddQuad(right, right + 1, left - 1, left);
}

void DrawList::Stamp(const Rect& rect, const Texture& texture, const Rect& uv, Color color) {
  if (IsClippedAway(rect)) return;
  UseTexture(&texture);
  const auto first = static_cast<uint32_t>(_vertices.size());
  for (const Vec2& corner : Corners) {
    _vertices.push_back({ToScreen.Apply(glm::mix(rect.Min, rect.Max, corner)),
                         glm::mix(uv.Min, uv.Max, corner), Pack(color * Tint)});
  }
  FillRing(first);
}

void DrawList::UseTexture(const Texture* texture) {
  if (_batches.empty() || _batches.back().Picture != texture || _batches.back().Clip != Clip) {
    _batches.push_back({texture, Clip, 0});
  }
}

void DrawList::AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  _indices.insert(_indices.end(), {a, b, c, a, c, d});
  _batches.back().IndexCount += 6;
}

}  // namespace Kerbside
