/*
 * Works out which boxes are hidden behind occluders by comparing how steeply each rises from the
 * eye. Survey must come first, since Hides reads the eye and the slopes it leaves. Doubt counts as
 * visible: an occluder is measured to its far side, a target to its near side.
 */
#include "engine/render/occlusion.h"

#include <algorithm>

#include "engine/render/render_scene.h"

namespace Kerbside {
namespace {

// From 0 to 4 once round. It grows with the angle, which is all that is needed of it.
float Bearing(Vec2 way) {
  // (1, 0) gives 0, (0, 1) gives 1, (-1, 0) gives 2 and (0, -1) gives 3, so opposite ways are 2
  // apart.
  const float share = way.y / (std::abs(way.x) + std::abs(way.y));
  return way.x < 0 ? 2 - share : share < 0 ? 4 + share : share;
}

float NearestOnGround(const Bounds& bounds, Vec3 eye) {
  return glm::length(OnGround(glm::clamp(eye, bounds.Min, bounds.Max) - eye));
}

}  // namespace

void Occluder::OnEnable() { RenderScene::Add(*this); }
void Occluder::OnDisable() { RenderScene::Remove(*this); }

Vec2 Horizon::SpanOf(const Bounds& bounds) const {
  const Vec2 low = OnGround(bounds.Min - _eye);
  const Vec2 high = OnGround(bounds.Max - _eye);
  const float first = Bearing(low);
  Vec2 span(first);
  for (const Vec2& corner : {Vec2(low.x, high.y), high, Vec2(high.x, low.y)}) {
    const float bearing = Bearing(corner);
    // From outside, a box takes up less than half the circle, so a gap of over 2 means that it
    // crosses zero. With first at 3.9, a corner at 0.1 becomes 4.1.
    const float unwrapped = bearing + (bearing - first > 2    ? -4.0f
                                       : bearing - first < -2 ? 4.0f
                                                              : 0);
    span = {std::min(span.x, unwrapped), std::max(span.y, unwrapped)};
  }
  return span * (Directions / 4.0f);
}

void Horizon::Survey(Vec3 eye, const Frustum& view, std::span<Occluder* const> occluders) {
  _eye = eye;
  _isEmpty = occluders.empty();
  if (_isEmpty) return;
  for (auto& ring : _slopes) ring.fill(0);

  for (const Occluder* occluder : occluders) {
    const Bounds& box = occluder->Box;
    if (box.Max.y <= eye.y || !(NearestOnGround(box, eye) > 0.1f) || !view.Touches(box)) continue;
    const float farthest =
        glm::length(OnGround(glm::max(glm::abs(box.Min - eye), glm::abs(box.Max - eye))));
    // The first ring that holds the whole box: one that reaches to 50 goes into the ring of 63.
    const auto ring = std::ranges::lower_bound(Distances, farthest) - Distances.begin();
    if (ring == std::ssize(Distances)) continue;
    // Rounded, so that neighbours leave no chink between them.
    const glm::ivec2 span = glm::round(SpanOf(box));
    for (int direction = span.x; direction < span.y; ++direction) {
      float& slope = _slopes[ring][direction & (Directions - 1)];
      slope = std::max(slope, (box.Max.y - eye.y) / farthest);
    }
  }
  // Afterwards each ring also covers the nearer ones, and Hides can do with one.
  for (size_t ring = 1; ring < _slopes.size(); ++ring) {
    std::ranges::transform(_slopes[ring], _slopes[ring - 1], _slopes[ring].begin(),
                           std::ranges::max);
  }
}

bool Horizon::Hides(const Bounds& bounds) const {
  const float nearest = NearestOnGround(bounds, _eye);
  if (_isEmpty || !(nearest >= Distances.front())) return false;
  const auto& slopes =
      _slopes[std::ranges::upper_bound(Distances, nearest) - Distances.begin() - 1];
  const float slope = std::max(bounds.Max.y - _eye.y, 0.0f) / nearest;
  const glm::ivec2 span = glm::floor(SpanOf(bounds));
  // One direction more on each side makes up for the rounding in Survey. The mask wraps numbers
  // past either end, as Directions is a power of two.
  for (int direction = span.x - 1; direction <= span.y + 1; ++direction) {
    if (slopes[direction & (Directions - 1)] <= slope) return false;
  }
  return true;
}

}  // namespace Kerbside
