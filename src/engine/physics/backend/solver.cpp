#include "engine/physics/backend/solver.h"

#include <stdexcept>

namespace Kerbside {
namespace {

constexpr int MostObjects = 8000;
// Metres from the origin. What lies beyond still collides, only less efficiently.
constexpr float Reach = 2000;

// The pools overflow into the heap, so they need not be the default's several megabytes.
btDefaultCollisionConstructionInfo SmallPools() {
  btDefaultCollisionConstructionInfo pools;
  pools.m_defaultMaxPersistentManifoldPoolSize = 256;
  pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
  return pools;
}

struct DeepestContact final : btCollisionWorld::ContactResultCallback {
  explicit DeepestContact(const btCollisionObject& mover) : Mover(mover) {}

  btScalar addSingleResult(btManifoldPoint& contact, const btCollisionObjectWrapper* first, int,
                           int, const btCollisionObjectWrapper*, int, int) override {
    const float depth = -contact.getDistance();
    if (depth < Depth) return 0;
    Depth = depth;
    const bool isSwapped = first->getCollisionObject() != &Mover;
    WayOut = FromBt(contact.m_normalWorldOnB) * (isSwapped ? -depth : depth);
    return 0;
  }

  const btCollisionObject& Mover;
  float Depth = 0;
  std::optional<Vec3> WayOut;
};

}  // namespace

Solver::Solver()
    : _configuration(SmallPools()),
      _broadphase(ToBt(Vec3(-Reach)), ToBt(Vec3(Reach)), MostObjects) {
  _world.setGravity({0, 0, 0});
  _world.setForceUpdateAllAabbs(false);
  // A fast car is deep in a wall before the contact is seen, and must be out again in few steps.
  _world.getSolverInfo().m_erp2 = 0.5f;
  _world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
}

void Solver::RequireRoom() const {
  if (_world.getNumCollisionObjects() >= MostObjects) {
    throw std::length_error("The physical world has no room for another object.");
  }
}

void Solver::Add(btRigidBody& body) {
  RequireRoom();
  _world.addRigidBody(&body);
}

void Solver::AddObstacle(ColliderProxy& obstacle) {
  RequireRoom();
  _world.addCollisionObject(&obstacle.Form());
}

void Solver::ForgetContacts(btRigidBody& body) {
  _broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(),
                                                             &_dispatcher);
}

std::optional<Vec3> Solver::Separation(btCollisionObject& first, btCollisionObject& second) {
  DeepestContact deepest(first);
  _world.contactPairTest(&first, &second, deepest);
  return deepest.WayOut;
}

}  // namespace Kerbside
