/*
 * Forwards a component's requests to its routine set, its delayed calls and Lifecycle, which makes
 * the callbacks. The checks here keep a component that is being destroyed from starting new work.
 */
#include "engine/scene/component.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

std::string Component::TypeName() const { return Kerbside::TypeName(typeid(*this)); }

void Component::SetEnabled(bool isEnabled) {
  _isEnabled = isEnabled;
  // One that is waiting for its OnCreate keeps its turn.
  if (_life != Life::Dormant) Lifecycle::Sync(*this);
}

// The two refusals differ: destruction gives an empty handle silently, while an inactive object is
// also logged as an error.
RoutineHandle Component::Run(Routine routine) {
  if (_life == Life::Destroying || _object->IsBeingDestroyed()) return {};
  if (!_object->IsActiveInScene()) {
    Log::Error(Format("A routine of {0} cannot start, because '{1}' is inactive.", TypeName(),
                      _object->Name()));
    return {};
  }
  return _routines.Start(std::move(routine), typeid(*this));
}

void Component::CallAfter(std::string_view name, double delay, std::function<void()> action) {
  if (IsAlive()) _calls.Add(name, delay, std::nullopt, std::move(action));
}

void Component::CallEvery(std::string_view name, double firstDelay, double interval,
                          std::function<void()> action) {
  if (IsAlive()) _calls.Add(name, firstDelay, interval, std::move(action));
}

void Component::Ignore(Pass pass) {
  // The flag keeps JoinPasses from listing the component again when it is next enabled; Leave
  // takes it out of the current list.
  _ignoresPass[static_cast<size_t>(pass)] = true;
  Lifecycle::Leave(*this, pass);
}

}  // namespace Kerbside
