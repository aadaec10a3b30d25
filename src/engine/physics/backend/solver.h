#pragma once

#include <btBulletDynamicsCommon.h>

#include <span>

#include "engine/physics/backend/bt_math.h"
#include "engine/physics/backend/collider_proxy.h"

namespace Kerbside {

// Keeps bodies out of one another and out of obstacles. Gravity and forces are the bodies' own
// business: here they only have velocities.
class Solver {
 public:
  Solver();

  // Both throw std::length_error when the world is full.
  void Add(btRigidBody& body);
  void AddObstacle(ColliderProxy& obstacle);
  void Remove(btCollisionObject& object) { _world.removeCollisionObject(&object); }

  void NoteMoved(btCollisionObject& object) { _world.updateSingleAabb(&object); }
  void ForgetContacts(btRigidBody& body);
  void Step(float seconds) { _world.stepSimulation(seconds, 0); }

  // Calls `visit(proxy)` for each obstacle that may reach into `bounds`.
  template <class Visit>
  void ForEachObstacle(const Bounds& bounds, const Visit& visit);

  // The shortest move that takes `first` out of its deepest overlap with `second`. Nothing when
  // they are apart.
  std::optional<Vec3> Separation(btCollisionObject& first, btCollisionObject& second);

 private:
  void RequireRoom() const;

  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher{&_configuration};
  // Sweep and prune finds pairs in the same order on every run. The dynamic tree balances itself
  // by the addresses of its nodes, and so does not.
  btAxisSweep3 _broadphase;
  btSequentialImpulseConstraintSolver _contacts;
  btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_contacts, &_configuration};
};

template <class Visit>
void Solver::ForEachObstacle(const Bounds& bounds, const Visit& visit) {
  struct Callback final : btBroadphaseAabbCallback {
    explicit Callback(const Visit& action) : Action(action) {}
    bool process(const btBroadphaseProxy* entry) override {
      const auto& object = *static_cast<const btCollisionObject*>(entry->m_clientObject);
      if (ColliderProxy* proxy = ColliderProxy::Of(object)) Action(*proxy);
      return true;
    }
    const Visit& Action;
  } callback(visit);
  _broadphase.aabbTest(ToBt(bounds.Min), ToBt(bounds.Max), callback);
}

}  // namespace Kerbside
