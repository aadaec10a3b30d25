#include "engine/scene/transform.h"

#include <algorithm>

namespace Kerbside {
namespace {

uint64_t newestRevision = 0;

// An axis squashed to nothing has no way back, so it is left as it is.
Vec3 Unscaled(Vec3 value, Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (scale[axis] != 0) value[axis] /= scale[axis];
  }
  return value;
}

}  // namespace

void Transform::Touch() { _localRevision = ++newestRevision; }

void Transform::SetLocalPosition(Vec3 position) {
  _localPosition = position;
  Touch();
}

void Transform::SetLocalRotation(Quat rotation) {
  _localRotation = glm::normalize(rotation);
  Touch();
}

void Transform::SetLocalScale(Vec3 scale) {
  _localScale = scale;
  Touch();
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parentTransform ? _parentTransform->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  if (_parentTransform) rotation = glm::conjugate(_parentTransform->Rotation()) * rotation;
  SetLocalRotation(rotation);
}

void Transform::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Transform::TurnTowards(Vec3 point, Vec3 up) {
  if (point != Position()) SetRotation(Facing(point - Position(), up));
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parentTransform ? _parentTransform->ToLocal(worldPoint) : worldPoint;
  return Unscaled(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::AttachKeepingLocalPose(const Transform* parent) {
  _parentTransform = parent;
  Touch();
}

void Transform::AttachKeepingWorldPose(const Transform* parent) {
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();
  _parentTransform = parent;
  SetPose(position, rotation);
  SetLocalScale(parent ? Unscaled(scale, parent->Scale()) : scale);
}

const Transform& Transform::Refreshed() const {
  const Transform* parent = _parentTransform ? &_parentTransform->Refreshed() : nullptr;
  const uint64_t revision = std::max(_localRevision, parent ? parent->_revision : 0);
  if (revision == _revision) return *this;

  Mat4 local = glm::mat4_cast(_localRotation);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
  local[3] = Vec4(_localPosition, 1);

  _revision = revision;
  _matrix = parent ? parent->_matrix * local : local;
  _rotation = parent ? parent->_rotation * _localRotation : _localRotation;
  _scale = parent ? parent->_scale * _localScale : _localScale;
  return *this;
}

}  // namespace Kerbside
