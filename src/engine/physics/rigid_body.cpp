/*
 * Holds a body's settings and velocities and carries them into and out of the solver around each
 * step. Scripts' forces pile up in _pushes as impulses until BeginStep spends them. BeginStep
 * refits the proxy, lets the chassis add gravity, pushes and tyres to the velocities, and hands
 * these to the solver. EndStep then reads back velocities and pose, so the two must enclose the
 * solver's step.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/physics/backend/body_proxy.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sane.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

constexpr float StepSeconds = Clock::PhysicsStep;
constexpr float StrongestImpulse = 1e8f;
constexpr float LongestArm = 100;

}  // namespace

RigidBody::RigidBody(float mass) { SetMass(mass); }

// Copies the settings but no velocity, pushes or proxy, so the copy starts at rest.
RigidBody::RigidBody(const RigidBody& original)
    : Component(original),
      CentreOfMass(original.CentreOfMass),
      Friction(original.Friction),
      _mass(original._mass),
      _slides(original._slides),
      _turns(original._turns) {}

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float mass) { _mass = Sane::Within(mass, 0.01f, 1e6f); }

void RigidBody::SetConstraints(Constraints constraints) {
  // A free axis becomes 1 and a locked one 0: locking Y gives (1, 0, 1), and multiplying by that
  // removes the vertical part of a velocity.
  _slides = 1.0f - Vec3(constraints.Position);
  _turns = 1.0f - Vec3(constraints.Rotation);
  _velocity *= _slides;
  _spin *= _turns;
}

void RigidBody::SetVelocity(Vec3 velocity) {
  _velocity = Sane::UpTo(velocity, Sane::FastestSpeed) * _slides;
}

void RigidBody::SetAngularVelocity(Vec3 spin) {
  _spin = Sane::UpTo(spin, Sane::FastestSpin) * _turns;
}

void RigidBody::AddForce(Vec3 force) {
  _pushes.AtCentre += Sane::UpTo(force * StepSeconds, StrongestImpulse);
}

void RigidBody::AddForceAt(Vec3 force, Vec3 point) { AddImpulseAt(force * StepSeconds, point); }

void RigidBody::AddImpulseAt(Vec3 impulse, Vec3 point) {
  impulse = Sane::UpTo(impulse, StrongestImpulse);
  _pushes.AtPoints += impulse;
  // The arm starts at the object's position because the centre of mass is not settled until
  // BeginStep.
  _pushes.Moment += glm::cross(Sane::UpTo(point - Object().Position(), LongestArm), impulse);
}

void RigidBody::AddTorque(Vec3 torque) {
  _pushes.Moment += Sane::UpTo(torque * StepSeconds, StrongestImpulse);
}

void RigidBody::OnEnable() {
  _pushes = {};
  _pose.BeginAt(Object());
  _proxy = std::make_unique<BodyProxy>(PhysicsWorld::Backend(), _pose.Latest());
  // Listed only once the proxy exists, since PhysicsWorld uses _proxy of each listed body
  // unchecked. OnDisable goes the other way round.
  PhysicsWorld::Add(*this);
}

void RigidBody::OnDisable() {
  PhysicsWorld::Remove(*this);
  _proxy.reset();
}

void RigidBody::BeginStep() {
  BodyProxy::Makeup makeup{_mass, CentreOfMass, Sane::Within(Friction, 0, 10), _slides, _turns};
  if (CentreOfMass) makeup.CentreOfMass = Sane::UpTo(*CentreOfMass, LongestArm);
  _proxy->Refit(makeup);
  if (_pose.TakeJump()) _proxy->MoveTo(_pose.Latest());

  BodyMotion motion = _proxy->Motion();
  // The component's own velocities replace the proxy's, as scripts may have set them since the
  // last step.
  motion.Velocity = _velocity;
  motion.Spin = _spin;
  const auto [atCentre, atPoints, moment] = std::exchange(_pushes, {});
  // Moves the moment from the object's position to the centre of mass. With the centre 0.5 above
  // the position, an impulse of 10 along X through it has the moment (0, 0, -5), and the cross
  // product takes away just that, leaving no spin.
  const Vec3 aboutCentre = moment - glm::cross(motion.Centre - _pose.Latest().Position, atPoints);
  const Vec3 fall = PhysicsWorld::Gravity * StepSeconds * _slides;
  _chassis.Advance(
      motion, _mass,
      {fall + Sane::UpTo(motion.InverseMass * (atCentre + atPoints), Sane::FastestSpeed),
       Sane::UpTo(motion.InverseInertia * aboutCentre, Sane::FastestSpin)});
  _proxy->SetVelocities(motion.Velocity, motion.Spin);
}

void RigidBody::EndStep() {
  const BodyMotion motion = _proxy->Motion();
  // Through the setters, so that the solver's results meet the same limits and constraints as a
  // script's values.
  SetVelocity(motion.Velocity);
  SetAngularVelocity(motion.Spin);
  const Pose pose = _proxy->Where();
  if (Sane::IsPlace(pose.Position) && Sane::IsRotation(pose.Rotation)) {
    _pose.Advance(Object(), pose);
  } else {
    _proxy->MoveTo(_pose.Latest());  // it has fallen to the end of the world
  }
}

}  // namespace Kerbside
