#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>

#include <memory>

#include "engine/physics/collider.h"

namespace Kerbside {

// A collider in play, as the solver and the queries know it.
class ColliderProxy {
 public:
  explicit ColliderProxy(Collider& owner);
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  // Null for a rigid body's own object.
  static ColliderProxy* Of(const btCollisionObject& object) {
    return static_cast<ColliderProxy*>(object.getUserPointer());
  }

  Collider& Owner() const { return _owner; }
  btCollisionObject& Form() { return _form; }
  // Of the shape, in the owner's space.
  Vec3 Centre() const { return _centre; }
  const Bounds& Extent() const { return _extent; }

  // The solver has it as an object of its own, and not as part of a body.
  bool IsObstacle() const { return _form.getBroadphaseHandle() != nullptr; }

  // Takes on its object's pose and scale, unless they make no sense.
  void FollowObject();

 private:
  void Take(const BoxShape& box);
  void Take(const SphereShape& sphere);
  void Take(const CapsuleShape& capsule);
  void Take(const HullShape& hull);
  void Take(const TriangleShape& mesh);

  Collider& _owner;
  std::unique_ptr<btTriangleMesh> _triangles;
  std::unique_ptr<btCollisionShape> _shape;
  btCollisionObject _form;
  Vec3 _centre;
  Vec3 _scale{1};
  Bounds _extent;
  uint64_t _revision = 0;
};

}  // namespace Kerbside
