/*
 * Keeps one Bullet body in line with the colliders of a scene object. Before a step, Claim gathers
 * the parts and Refit compares them with those in use, so that Rebuild runs only on a change.
 * Bullet places the body by its centre of mass while callers use the object's pose; Where and
 * MoveTo convert between the two through the same offset.
 */
#include "engine/physics/backend/body_proxy.h"

#include "engine/physics/sane.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

// Of a solid box. A thin one counts as a little thicker, or it would spin at the lightest touch.
Vec3 InertiaOf(Vec3 size, float mass) {
  // The floor of 0.01 amounts to a side of 0.1. A 2 by 1 by 0 box of mass 12 has squares 4, 1 and
  // 0.01, which gives an inertia of 1.01, 4.01 and 5.
  const Vec3 squares = glm::max(size * size, 0.01f);
  return (squares.x + squares.y + squares.z - squares) * mass / 12.0f;
}

}  // namespace

BodyProxy::BodyProxy(Solver& solver, const Pose& pose) : _solver(solver) {
  _body.setActivationState(DISABLE_DEACTIVATION);
  _body.setCenterOfMassTransform(ToBt(pose));
  _solver.Add(_body);
}

// From the local poses, which unlike the world's are exactly the same until something is moved.
void BodyProxy::Claim(ColliderProxy& collider, const SceneObject& body) {
  const SceneObject& holder = collider.Owner().Object();
  Pose place{collider.Centre()};
  // Climbs from the holder to just below the body, so the body's own position and rotation stay
  // out and only its scale is applied afterwards. The body must be the holder or one of its
  // ancestors, or the climb runs past the root.
  for (const SceneObject* link = &holder; link != &body; link = link->Parent().Get()) {
    place = {link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * place.Position),
             link->LocalRotation() * place.Rotation};
  }
  place.Position *= body.Scale();
  if (Sane::IsPlace(place.Position) && Sane::IsRotation(place.Rotation) &&
      Sane::IsPlace(holder.Scale())) {
    _claimed.push_back({&collider, place, holder.Scale()});
  } else if (const auto known = std::ranges::find(_parts, &collider, &Part::Source);
             known != _parts.end()) {
    _claimed.push_back(*known);
  }
}

void BodyProxy::Refit(const Makeup& makeup) {
  if (makeup != _makeup || _claimed != _parts) {
    _makeup = makeup;
    _parts = _claimed;
    Rebuild();
  }
  _claimed.clear();
}

void BodyProxy::Disown(const ColliderProxy& collider) {
  // The parts and the compound hold plain pointers to the collider and its shape, so this must run
  // while both still exist.
  if (std::erase_if(_parts, [&](const Part& part) { return part.Source == &collider; }) > 0) {
    Rebuild();
  }
}

void BodyProxy::Rebuild() {
  // Read with the old centre and put back at the end with the new one, so the object stays where
  // it is. If the centre goes from 0 to 1 up with the object at height 5, the body moves to 6.
  const Pose pose = Where();
  Bounds bounds;
  for (const Part& part : _parts) {
    btVector3 low, high;
    part.Source->Form().getCollisionShape()->getAabb(ToBt(part.Place), low, high);
    bounds.Include(FromBt(low));
    bounds.Include(FromBt(high));
  }
  // Without parts a unit cube stands in, which keeps the inertia above zero.
  if (bounds.IsEmpty()) bounds = {Vec3(-0.5f), Vec3(0.5f)};
  _centre = _makeup.CentreOfMass.value_or(bounds.Centre());

  _solver.ForgetContacts(_body);
  for (int child = _shape.getNumChildShapes(); child > 0; --child) {
    _shape.removeChildShapeByIndex(child - 1);
  }
  for (const auto& [source, place, scale] : _parts) {
    _shape.addChildShape(ToBt(Pose{place.Position - _centre, place.Rotation}),
                         source->Form().getCollisionShape());
  }
  _shape.recalculateLocalAabb();

  _body.setMassProps(_makeup.Mass, ToBt(InertiaOf(bounds.Size(), _makeup.Mass)));
  _body.setFriction(_makeup.Friction);
  _body.setLinearFactor(ToBt(_makeup.Slides));
  _body.setAngularFactor(ToBt(_makeup.Turns));
  MoveTo(pose);
}

Pose BodyProxy::Where() const {
  const Pose centre = FromBt(_body.getCenterOfMassTransform());
  return {centre.Position - centre.Rotation * _centre, centre.Rotation};
}

void BodyProxy::MoveTo(const Pose& pose) {
  _body.setCenterOfMassTransform(
      ToBt(Pose{pose.Position + pose.Rotation * _centre, pose.Rotation}));
}

BodyMotion BodyProxy::Motion() const {
  BodyMotion motion{.Centre = FromBt(_body.getCenterOfMassPosition()),
                    .Velocity = FromBt(_body.getLinearVelocity()),
                    .Spin = FromBt(_body.getAngularVelocity()),
                    .InverseMass = _makeup.Slides / _makeup.Mass};
  for (int axis = 0; axis < 3; ++axis) {
    // Clears the rows and columns of locked axes: with Turns at 0, 1, 0 only the middle element
    // remains.
    motion.InverseInertia[axis] = FromBt(_body.getInvInertiaTensorWorld().getColumn(axis)) *
                                  _makeup.Turns * _makeup.Turns[axis];
  }
  return motion;
}

void BodyProxy::SetVelocities(Vec3 velocity, Vec3 spin) {
  // Bullet applies its factors to forces and impulses but not to a velocity set directly, so
  // locked axes are zeroed here.
  _body.setLinearVelocity(ToBt(Sane::UpTo(velocity, Sane::FastestSpeed) * _makeup.Slides));
  _body.setAngularVelocity(ToBt(Sane::UpTo(spin, Sane::FastestSpin) * _makeup.Turns));
}

}  // namespace Kerbside
