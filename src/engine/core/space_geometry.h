#pragma once

#include <array>
#include <limits>

#include "engine/core/math.h"

namespace Kerbside {

struct Ray {
  Vec3 Origin;
  Vec3 Direction;  // of length 1
};

struct Pose {
  bool operator==(const Pose&) const = default;

  Vec3 Position;
  Quat Rotation;
};

// A box along the axes. It starts empty.
struct Bounds {
  bool IsEmpty() const { return Min.x > Max.x; }
  Vec3 Centre() const { return (Min + Max) / 2.0f; }
  Vec3 Size() const { return Max - Min; }

  void Include(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
  }

  Bounds Grown(float margin) const { return {Min - margin, Max + margin}; }
  bool Touches(const Bounds& other) const {
    return Min.x <= other.Max.x && Max.x >= other.Min.x && Min.z <= other.Max.z &&
           Max.z >= other.Min.z && Min.y <= other.Max.y && Max.y >= other.Min.y;
  }
  // 0 from inside.
  float DistanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, Min, Max)); }
  Bounds Transformed(const Mat4& matrix) const;

  Vec3 Min{std::numeric_limits<float>::max()};
  Vec3 Max{std::numeric_limits<float>::lowest()};
};

// What a projection sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  // May say yes for a box just outside a corner.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;  // facing inwards
};

}  // namespace Kerbside
