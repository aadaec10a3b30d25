#pragma once

#include <memory>

#include "engine/core/space_geometry.h"
#include "engine/physics/shapes.h"
#include "engine/scene/component.h"

namespace Kerbside {

class ColliderProxy;

enum class ColliderKind {
  // Part of the nearest rigid body up the hierarchy. Without one, an obstacle that follows its
  // object.
  Solid,
  // An obstacle that never moves while in play. It costs next to nothing, and sets off no trigger.
  Static,
  // Stops nothing. Rays hit it, and it tells of the solids and triggers that come and go.
  Trigger,
};

// Gives its object a shape in the physical world while it is in play.
class Collider final : public Component {
 public:
  // Throws std::invalid_argument for a shape without size, or one that the kind cannot have.
  explicit Collider(ColliderShape shape, ColliderKind kind = ColliderKind::Solid);
  Collider(const Collider& original);
  ~Collider() override;

  const ColliderShape& Shape() const { return _shape; }
  ColliderKind Kind() const { return _kind; }
  // Empty while it is out of play.
  Bounds WorldBounds() const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  ColliderShape _shape;
  ColliderKind _kind;
  std::unique_ptr<ColliderProxy> _proxy;
};

// For a component that hears of the overlaps of its object's colliders, where at least one of the
// two is a trigger. It is told after each physics step, while it is in play.
class TriggerListener {
 public:
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  // Also when either collider has left play, but not when one has been destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

}  // namespace Kerbside
