/*
 * Lists the physical components in play and takes them through each step in a fixed order.
 * SortOutParts hands solid colliders and wheels to the nearest body above them, the bodies
 * exchange velocities and poses with the solver, the characters walk, and the triggers are told
 * last. The lists hold plain pointers, so a component must be removed before it is destroyed.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/clock.h"
#include "engine/physics/backend/body_proxy.h"
#include "engine/physics/character.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

PhysicsWorld::PhysicsWorld() = default;
PhysicsWorld::~PhysicsWorld() = default;

Solver& PhysicsWorld::Backend() {
  std::unique_ptr<Solver>& solver = Current()._solver;
  if (!solver) solver = std::make_unique<Solver>();
  return *solver;
}

void PhysicsWorld::Add(ColliderProxy& collider) {
  if (collider.Owner().Kind() == ColliderKind::Static) return Backend().AddObstacle(collider);
  Current()._mobile.push_back(&collider);
}

void PhysicsWorld::Remove(ColliderProxy& collider) {
  if (collider.IsObstacle()) Backend().Remove(collider.Form());
  // Static colliders are never in _mobile, so for them the work ends here.
  if (std::erase(Current()._mobile, &collider) == 0) return;
  for (RigidBody* body : Current()._bodies) body->_proxy->Disown(collider);
}

template <class Visit>
void PhysicsWorld::ForEachPose(const Visit& visit) {
  for (RigidBody* body : _bodies) visit(body->_pose, body->Object());
  for (Character* character : _characters) visit(character->_pose, character->Object());
}

void PhysicsWorld::ShowPoses() {
  ForEachPose([share = Clock::StepShare()](SteppedPose& pose, SceneObject& object) {
    pose.NoticeScript(object);
    pose.Show(object, share);
  });
}

RigidBody* PhysicsWorld::BodyOf(const SceneObject& object) const {
  // Climbing from the object itself lets the nearest body win: with one body on a car and another
  // on a trailer below it, the trailer's parts go to the trailer.
  for (const SceneObject* link = &object; link; link = link->Parent().Get()) {
    for (RigidBody* body : _bodies) {
      if (&body->Object() == link) return body;
    }
  }
  return nullptr;
}

// Anew for every step, so that parts may be moved, switched and handed from body to body freely.
void PhysicsWorld::SortOutParts() {
  for (ColliderProxy* collider : _mobile) {
    if (collider->Owner().Kind() != ColliderKind::Solid) continue;
    collider->FollowObject();
    if (RigidBody* body = BodyOf(collider->Owner().Object())) {
      if (collider->IsObstacle()) Backend().Remove(collider->Form());
      body->_proxy->Claim(*collider, body->Object());
    } else if (collider->IsObstacle()) {
      Backend().NoteMoved(collider->Form());
    } else {
      Guarded("a physics step", [&] { Backend().AddObstacle(*collider); });
    }
  }
  for (WheelCollider* wheel : _wheels) {
    if (RigidBody* body = BodyOf(wheel->Object())) body->_chassis.Claim(*wheel);
  }
}

void PhysicsWorld::Step() {
  ForEachPose(std::mem_fn(&SteppedPose::NoticeScript));
  // Must precede BeginStep, whose Chassis::Advance uses up the wheels claimed here.
  SortOutParts();
  for (RigidBody* body : _bodies) body->BeginStep();
  if (!_bodies.empty()) Backend().Step(Clock::PhysicsStep);
  for (RigidBody* body : _bodies) body->EndStep();
  // After EndStep, so that the characters' queries find the bodies where this step has left them.
  for (Character* character : _characters) character->Step();

  // Without this, Backend() would make a solver for a world that has no use for one yet.
  if (_mobile.empty() && !_solver) return;
  for (ColliderProxy* collider : _mobile) collider->FollowObject();
  _triggers.Look(_mobile, Backend());
  _triggers.Tell();
}

}  // namespace Kerbside
