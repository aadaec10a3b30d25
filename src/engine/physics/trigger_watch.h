#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"

namespace Kerbside {

class Solver;

// Finds which colliders have come to overlap a trigger and which have ceased to, and tells their
// listeners.
class TriggerWatch {
 public:
  // The colliders must have followed their objects.
  void Look(std::span<ColliderProxy* const> colliders, Solver& solver);
  // Listeners may change anything.
  void Tell();

 private:
  struct Overlap {
    bool operator==(const Overlap&) const = default;

    Ref<Collider> Listening;
    Ref<Collider> Other;
  };

  static void Tell(const Overlap& overlap, void (TriggerListener::*callback)(Collider&));

  std::vector<Overlap> _before;
  std::vector<Overlap> _now;
};

}  // namespace Kerbside
