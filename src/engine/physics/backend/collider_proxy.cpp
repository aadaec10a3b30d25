/*
 * Builds a Bullet collision shape for a collider and keeps its collision object at the scene
 * object's pose. The constructor picks a Take overload by the kind of shape, and FollowObject then
 * applies pose and scale and refreshes the world extent. Take has to run first, because
 * FollowObject uses the shape and the centre.
 */
#include "engine/physics/backend/collider_proxy.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <utility>

#include "engine/physics/backend/bt_math.h"
#include "engine/physics/sane.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

// A shape divides by its old scale when it is given a new one.
Vec3 NeverFlat(Vec3 scale) {
  for (int axis = 0; axis < 3; ++axis) {
    // The sign survives, so a mirrored shape stays mirrored: -0.0002 becomes -0.001.
    scale[axis] = std::copysign(std::max(std::abs(scale[axis]), 1e-3f), scale[axis]);
  }
  return scale;
}

}  // namespace

ColliderProxy::ColliderProxy(Collider& owner) : _owner(owner) {
  std::visit([this](const auto& shape) { Take(shape); }, owner.Shape());
  _form.setCollisionShape(_shape.get());
  _form.setUserPointer(this);
  _form.setFriction(1);  // which leaves it to the body
  // Bullet skips pairs in which both objects are inactive, so resting colliders are not tested
  // against each other, while an active body still meets them.
  _form.setActivationState(ISLAND_SLEEPING);
  FollowObject();
}

void ColliderProxy::FollowObject() {
  const SceneObject& object = _owner.Object();
  if (std::exchange(_revision, object.Revision()) == _revision) return;
  const Pose pose{object.ToWorld(_centre), object.Rotation()};
  if (!Sane::IsPlace(pose.Position) || !Sane::IsRotation(pose.Rotation) ||
      !Sane::IsPlace(object.Scale())) {
    return;
  }

  // The scale is remembered as given, before NeverFlat, so a flat object does not look changed
  // each time. Rescaling a triangle mesh makes Bullet rebuild its tree.
  if (std::exchange(_scale, object.Scale()) != object.Scale()) {
    _shape->setLocalScaling(ToBt(NeverFlat(_scale)));
  }
  _form.setWorldTransform(ToBt(pose));
  btVector3 low, high;
  _shape->getAabb(_form.getWorldTransform(), low, high);
  _extent = {FromBt(low), FromBt(high)};
}

void ColliderProxy::Take(const BoxShape& box) {
  _centre = box.Centre;
  // Bullet wants half extents: a 2 by 4 by 6 box is passed as 1, 2, 3.
  _shape = std::make_unique<btBoxShape>(ToBt(box.Size / 2.0f));
}

void ColliderProxy::Take(const SphereShape& sphere) {
  _centre = sphere.Centre;
  _shape = std::make_unique<btSphereShape>(sphere.Radius);
}

void ColliderProxy::Take(const CapsuleShape& capsule) {
  _centre = capsule.Centre;
  // Bullet's capsule height leaves out the caps. Height 2 with radius 0.5 gives a shaft of 1, and
  // a height below the diameter gives 0, a plain sphere.
  const float shaft = std::max(capsule.Height - 2 * capsule.Radius, 0.0f);
  _shape = std::make_unique<btCapsuleShape>(capsule.Radius, shaft);
}

void ColliderProxy::Take(const HullShape& hull) {
  auto shape = std::make_unique<btConvexHullShape>();
  Bounds bounds;
  for (const Vec3& point : hull.Points) {
    // False puts off the bounds, which are worked out once after the last point.
    shape->addPoint(ToBt(point), false);
    bounds.Include(point);
  }
  // The margin steadies contacts, but lies outside the points: it must stay small beside them.
  const Vec3 size = bounds.Size();
  // A smallest side of 0.4 gives 0.01; a flat hull gets 0.0005, and sides above 0.8 stop at 0.02.
  shape->setMargin(std::clamp(std::min({size.x, size.y, size.z}) / 40, 0.0005f, 0.02f));
  constexpr size_t FewPoints = 32;
  if (hull.Points.size() > FewPoints) shape->optimizeConvexHull();
  shape->recalcLocalAabb();
  _shape = std::move(shape);
}

void ColliderProxy::Take(const TriangleShape& mesh) {
  _triangles = std::make_unique<btTriangleMesh>();
  const auto corner = [&](size_t index) { return ToBt(mesh.Points[mesh.Indices[index]]); };
  for (size_t i = 0; i < mesh.Indices.size(); i += 3) {
    _triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  // The shape refers to the triangles without copying them, so they must outlive it; _triangles is
  // declared before _shape and is therefore destroyed after it.
  _shape = std::make_unique<btBvhTriangleMeshShape>(_triangles.get(), true);
}

}  // namespace Kerbside
