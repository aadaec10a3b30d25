/*
 * Compares the overlaps of two moments. Look sets the previous list aside and builds a new one;
 * Tell then reports pairs found only in the old list as exits and, after those, pairs found only
 * in the new one as enters. Each Look needs its Tell before the next Look, or the changes between
 * them are lost.
 */
#include "engine/physics/trigger_watch.h"

#include <algorithm>

#include "engine/physics/backend/solver.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

bool IsTrigger(const ColliderProxy& proxy) { return proxy.Owner().Kind() == ColliderKind::Trigger; }

bool HasListener(const SceneObject& object) {
  bool isFound = false;
  object.ForEach<TriggerListener>([&](const TriggerListener&) { isFound = true; });
  return isFound;
}

}  // namespace

void TriggerWatch::Look(std::span<ColliderProxy* const> colliders, Solver& solver) {
  std::swap(_before, _now);
  _now.clear();
  for (ColliderProxy* own : colliders) {
    if (!HasListener(own->Owner().Object())) continue;
    for (ColliderProxy* other : colliders) {
      // The solver comes last, after the cheaper tests. Two colliders that both have listeners are
      // listed twice, once from each side.
      if ((IsTrigger(*own) || IsTrigger(*other)) &&
          &other->Owner().Object() != &own->Owner().Object() &&
          own->Extent().Touches(other->Extent()) && solver.Separation(own->Form(), other->Form())) {
        _now.push_back({own->Owner(), other->Owner()});
      }
    }
  }
}

void TriggerWatch::Tell() {
  for (const Overlap& overlap : _before) {
    if (std::ranges::count(_now, overlap) == 0) Tell(overlap, &TriggerListener::OnTriggerExit);
  }
  for (const Overlap& overlap : _now) {
    if (std::ranges::count(_before, overlap) == 0) Tell(overlap, &TriggerListener::OnTriggerEnter);
  }
}

void TriggerWatch::Tell(const Overlap& overlap, void (TriggerListener::*callback)(Collider&)) {
  if (!overlap.Listening) return;
  for (const Ref<TriggerListener>& listener :
       overlap.Listening->Object().FindAll<TriggerListener>()) {
    // Checked anew for each listener, since the callback before it may have destroyed or disabled
    // any of these.
    if (!listener || !overlap.Other || !dynamic_cast<Component&>(*listener).IsInPlay()) continue;
    Guarded("a trigger listener", [&] { ((*listener).*callback)(*overlap.Other); });
  }
}

}  // namespace Kerbside
