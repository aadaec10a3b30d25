#pragma once

#include <optional>
#include <vector>

#include "engine/physics/backend/solver.h"
#include "engine/physics/body_motion.h"

namespace Kerbside {

class SceneObject;

// A rigid body in play, as the solver knows it: its colliders in one flat compound about the centre
// of mass. Poses here are those of the body's object.
class BodyProxy {
 public:
  struct Makeup {
    bool operator==(const Makeup&) const = default;

    float Mass = 1;
    std::optional<Vec3> CentreOfMass;
    float Friction = 0;
    // 1 along each axis that is free, and 0 along the others.
    Vec3 Slides{1};
    Vec3 Turns{1};
  };

  BodyProxy(Solver& solver, const Pose& pose);
  ~BodyProxy() { _solver.Remove(_body); }
  BodyProxy(const BodyProxy&) = delete;
  BodyProxy& operator=(const BodyProxy&) = delete;

  // Before each step: every collider that it has now, and then Refit.
  void Claim(ColliderProxy& collider, const SceneObject& body);
  void Refit(const Makeup& makeup);
  // For a collider that is about to go.
  void Disown(const ColliderProxy& collider);

  Pose Where() const;
  void MoveTo(const Pose& pose);

  BodyMotion Motion() const;
  void SetVelocities(Vec3 velocity, Vec3 spin);

 private:
  struct Part {
    bool operator==(const Part&) const = default;

    ColliderProxy* Source;
    Pose Place;
    Vec3 Scale;
  };

  void Rebuild();

  Solver& _solver;
  btCompoundShape _shape{false};
  btRigidBody _body{1, nullptr, &_shape, {1, 1, 1}};
  std::vector<Part> _parts;
  std::vector<Part> _claimed;
  Makeup _makeup;
  Vec3 _centre;  // of mass, from the object
};

}  // namespace Kerbside
