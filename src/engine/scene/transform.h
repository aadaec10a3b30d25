#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace Kerbside {

// Where a scene object is. "Local" is relative to its parent; everything else is in the world.
class Transform {
 public:
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Matrix()[3]; }
  Quat Rotation() const { return Refreshed()._rotation; }
  // The product of the local scales, which is exact unless an ancestor stretches at an angle.
  Vec3 Scale() const { return Refreshed()._scale; }
  const Mat4& Matrix() const { return Refreshed()._matrix; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);

  Vec3 Right() const { return Rotation() * Axis::Right; }
  Vec3 Up() const { return Rotation() * Axis::Up; }
  Vec3 Forward() const { return Rotation() * Axis::Forward; }

  // Turns by pitch, yaw and roll about the object's own axes.
  void Turn(Vec3 degrees) { SetLocalRotation(_localRotation * FromEuler(degrees)); }
  // Points Z at `point`; does nothing when the object stands on it.
  void TurnTowards(Vec3 point, Vec3 up = Axis::Up);

  // Points between the world and this object's own space.
  Vec3 ToWorld(Vec3 localPoint) const { return Matrix() * Vec4(localPoint, 1); }
  Vec3 ToLocal(Vec3 worldPoint) const;

  // Changes whenever this transform or an ancestor has been set.
  uint64_t Revision() const { return Refreshed()._revision; }

 protected:
  Transform() { Touch(); }
  ~Transform() = default;

  void AttachKeepingLocalPose(const Transform* parent);
  void AttachKeepingWorldPose(const Transform* parent);

 private:
  void Touch();
  const Transform& Refreshed() const;

  const Transform* _parentTransform = nullptr;
  Vec3 _localPosition{0};
  Quat _localRotation;
  Vec3 _localScale{1};
  uint64_t _localRevision = 0;

  mutable uint64_t _revision = 0;  // the newest local revision up the chain, as last cached
  mutable Mat4 _matrix;
  mutable Quat _rotation;
  mutable Vec3 _scale;
};

}  // namespace Kerbside
