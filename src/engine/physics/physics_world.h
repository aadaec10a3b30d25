#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/core/facility.h"
#include "engine/physics/trigger_watch.h"

namespace Kerbside {

class Character;
class RigidBody;
class WheelCollider;

// The physical components in play, and the order in which a step moves them. Scripts have those
// components and the queries.
class PhysicsWorld : public Facility<PhysicsWorld> {
 public:
  static constexpr Vec3 Gravity{0, -9.81f, 0};

  // For the components themselves, as they enter and leave play.
  static void Add(ColliderProxy& collider);
  static void Remove(ColliderProxy& collider);
  static void Add(RigidBody& body) { Current()._bodies.push_back(&body); }
  static void Remove(RigidBody& body) { std::erase(Current()._bodies, &body); }
  static void Add(WheelCollider& wheel) { Current()._wheels.push_back(&wheel); }
  static void Remove(WheelCollider& wheel) { std::erase(Current()._wheels, &wheel); }
  static void Add(Character& character) { Current()._characters.push_back(&character); }
  static void Remove(Character& character) { std::erase(Current()._characters, &character); }

  // Made when it is first needed.
  static Solver& Backend();
  // All but the static ones. They are few, and so are simply gone through.
  static std::span<ColliderProxy* const> MobileColliders() { return Current()._mobile; }

  PhysicsWorld();
  ~PhysicsWorld();

  // Puts whatever moves in steps where it is at this moment: in a step, where the last one left it.
  void ShowPoses();
  // Simulates one step, and then tells of the triggers.
  void Step();

 private:
  template <class Visit>
  void ForEachPose(const Visit& visit);
  RigidBody* BodyOf(const SceneObject& object) const;
  void SortOutParts();

  std::unique_ptr<Solver> _solver;
  std::vector<ColliderProxy*> _mobile;
  std::vector<RigidBody*> _bodies;
  std::vector<WheelCollider*> _wheels;
  std::vector<Character*> _characters;
  TriggerWatch _triggers;
};

}  // namespace Kerbside
