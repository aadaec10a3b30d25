#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "engine/core/math.h"

// What a collider can be, in metres in its object's own space. It follows the object's scale.
namespace Kerbside {

struct BoxShape {
  Vec3 Centre;
  Vec3 Size{1};
};

struct SphereShape {
  Vec3 Centre;
  float Radius = 0.5f;
};

// Along Y. The height includes both caps.
struct CapsuleShape {
  Vec3 Centre;
  float Radius = 0.5f;
  float Height = 2;
};

// The convex skin around some points.
struct HullShape {
  std::vector<Vec3> Points;
};

// A hollow surface, for static colliders only. Rays meet it exactly, so it is the shape for ground.
struct TriangleShape {
  std::vector<Vec3> Points;
  std::vector<uint32_t> Indices;
};

using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, HullShape, TriangleShape>;

}  // namespace Kerbside
