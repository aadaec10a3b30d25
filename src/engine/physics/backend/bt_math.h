/*
 * Converts vectors and poses between the engine's types and Bullet's; Bullet's quaternion
 * constructor takes w last and Quat's takes it first, so the order changes both ways.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/core/space_geometry.h"

namespace Kerbside {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btTransform ToBt(const Pose& pose) {
  const Quat& q = pose.Rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBt(pose.Position));
}

inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Pose FromBt(const btTransform& transform) {
  const btQuaternion q = transform.getRotation();
  return {FromBt(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace Kerbside
