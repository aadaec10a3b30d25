#pragma once

#include <array>
#include <span>

#include "engine/core/space_geometry.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Promises that nothing can be seen through a box that stands on the ground, such as a house. What
// is wholly behind such boxes is not drawn.
class Occluder : public Component {
 public:
  // In the world, whatever its object does.
  explicit Occluder(const Bounds& box) : Box(box) {}

  const Bounds Box;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// How high the occluders reach all round an eye, in each direction and up to each of some
// distances.
class Horizon {
 public:
  void Survey(Vec3 eye, const Frustum& view, std::span<Occluder* const> occluders);
  // May say no for something that is just hidden.
  bool Hides(const Bounds& bounds) const;

 private:
  static constexpr int Directions = 1024;
  static constexpr std::array<float, 10> Distances{16, 23, 32, 45, 63, 88, 123, 172, 240, 336};

  // Counted anticlockwise in directions, from the first to the last. It may run past either end of
  // the circle. The eye must be outside the bounds.
  Vec2 SpanOf(const Bounds& bounds) const;

  Vec3 _eye;
  bool _isEmpty = true;
  // Rise over distance.
  std::array<std::array<float, Directions>, Distances.size()> _slopes{};
};

}  // namespace Kerbside
