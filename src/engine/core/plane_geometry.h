#pragma once

#include "engine/core/math.h"

// Y is up, as for the pointer.
namespace Kerbside {

struct Rect {
  Vec2 Size() const { return Max - Min; }
  Vec2 Centre() const { return (Min + Max) / 2.0f; }
  bool IsEmpty() const { return !(Min.x < Max.x && Min.y < Max.y); }
  bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
  Rect Within(const Rect& other) const {
    return {glm::max(Min, other.Min), glm::min(Max, other.Max)};
  }
  Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
  Rect Moved(Vec2 offset) const { return {Min + offset, Max + offset}; }
  bool operator==(const Rect&) const = default;

  Vec2 Min;
  Vec2 Max;
};

// Where the axes and the origin of one plane lie in another.
struct PlaneTransform {
  Vec2 Apply(Vec2 point) const { return Origin + X * point.x + Y * point.y; }

  // Not a number when the plane is squashed flat.
  Vec2 Undo(Vec2 point) const {
    const Vec2 p = point - Origin;
    return Vec2(p.x * Y.y - p.y * Y.x, p.y * X.x - p.x * X.y) / (X.x * Y.y - X.y * Y.x);
  }

  // First `inner`, then this.
  PlaneTransform operator*(const PlaneTransform& inner) const {
    return {X * inner.X.x + Y * inner.X.y, X * inner.Y.x + Y * inner.Y.y, Apply(inner.Origin)};
  }

  // Neither turned nor mirrored.
  bool IsUpright() const { return X.y == 0 && Y.x == 0 && X.x > 0 && Y.y > 0; }

  Rect BoundsOf(const Rect& rect) const {
    const Vec2 half = rect.Size() / 2.0f;
    const Vec2 reach = glm::abs(X) * half.x + glm::abs(Y) * half.y;
    return {Apply(rect.Centre()) - reach, Apply(rect.Centre()) + reach};
  }

  Vec2 X{1, 0};
  Vec2 Y{0, 1};
  Vec2 Origin;
};

}  // namespace Kerbside
