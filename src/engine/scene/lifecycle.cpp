/*
 * Moves components through their states and makes their callbacks, logging whatever those throw.
 * Sync works out whether a component should be in play, and SetInPlay carries out the change. A
 * newly enabled component waits in _unstarted until StartNewComponents enters it in the pass
 * lists, which RunPass walks. Retire reuses Sync to get OnDisable in before OnDestroy. The pass
 * lists hold raw pointers, so a component must leave them before its memory is freed.
 */
#include "engine/scene/lifecycle.h"

#include <utility>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_search.h"

namespace Kerbside {
namespace {

// Call this from inside a catch block, since it reads the exception being handled.
[[gnu::cold]] void ReportException(const Component& component, const char* callback) {
  Log::CaughtException(
      Format("{0}::{1} on '{2}'", component.TypeName(), callback, component.Object().Name()),
      std::current_exception());
}

}  // namespace

template <class... Arguments>
void Lifecycle::Call(Component& component, const char* name,
                     void (Component::*callback)(Arguments...), Arguments... arguments) {
  try {
    (component.*callback)(arguments...);
  } catch (...) {
    ReportException(component, name);
  }
}

void Lifecycle::Sync(Component& component) {
  using Life = Component::Life;
  const SceneObject& object = component.Object();

  if (component._life == Life::Dormant && object.IsActiveInScene()) {
    // Creating is set before the callback, so a nested Sync, for instance from SetEnabled within
    // OnCreate, neither repeats OnCreate nor enables the component early.
    component._life = Life::Creating;
    Call(component, "OnCreate", &Component::OnCreate);
    // OnCreate may have destroyed the component; its Destroying state must then not be
    // overwritten.
    if (component._life == Life::Creating) component._life = Life::Created;
  }

  // If the object was switched off and on again in the meantime, this makes the OnDisable and the
  // next call the matching OnEnable.
  if (std::exchange(component._wasDeactivated, false)) SetInPlay(component, false);
  SetInPlay(component,
            component._life == Life::Created && component._isEnabled && object.IsActiveInScene());
}

void Lifecycle::SetInPlay(Component& component, bool isInPlay) {
  if (isInPlay == component._isInPlay) return;
  // The flag changes before the callback, so a Sync made from within OnEnable or OnDisable sees
  // the new state and does not repeat the call.
  component._isInPlay = isInPlay;

  if (isInPlay) {
    // A component that has started before rejoins at the end of the pass lists; a new one must
    // first get its OnStart.
    if (component._hasStarted) {
      Current().JoinPasses(component);
    } else {
      Current()._unstarted.emplace_back(component);
    }
    Call(component, "OnEnable", &Component::OnEnable);
  } else {
    for (size_t pass = 0; pass < PassCount; ++pass) Leave(component, static_cast<Pass>(pass));
    Call(component, "OnDisable", &Component::OnDisable);
  }
}

void Lifecycle::Retire(Component& component) {
  using Life = Component::Life;
  // Destroying makes Sync see the component as out of play. The earlier state decides about
  // OnDestroy: a Held or Dormant component never had its OnCreate and gets none.
  const Life life = std::exchange(component._life, Life::Destroying);
  component.StopRoutines();
  Sync(component);
  if (life == Life::Creating || life == Life::Created) {
    Call(component, "OnDestroy", &Component::OnDestroy);
  }
}

void Lifecycle::JoinPasses(Component& component) {
  for (size_t pass = 0; pass < PassCount; ++pass) {
    if (component._ignoresPass[pass]) continue;
    std::vector<Component*>& components = _passes[pass].Components;
    // The size before the push is the index the component gets: in a list of three it takes place
    // 3.
    component._placeInPass[pass] = static_cast<int32_t>(components.size());
    components.push_back(&component);
  }
}

void Lifecycle::Leave(Component& component, Pass pass) {
  const auto index = static_cast<size_t>(pass);
  const int32_t place = std::exchange(component._placeInPass[index], Component::NotListed);
  if (place == Component::NotListed) return;
  PassList& list = Current()._passes[index];
  // The slot is emptied rather than erased because RunPass may be walking this list, and erasing
  // would shift the components still to be called.
  list.Components[place] = nullptr;
  list.HasGaps = true;
}

void Lifecycle::CloseGaps(Pass pass) {
  const auto index = static_cast<size_t>(pass);
  PassList& list = _passes[index];
  if (!std::exchange(list.HasGaps, false)) return;
  std::erase(list.Components, nullptr);
  int32_t place = 0;
  // Places are renumbered to match. With A, a gap and C, the list becomes A and C, and C's place
  // goes from 2 to 1.
  for (Component* component : list.Components) component->_placeInPass[index] = place++;
}

void Lifecycle::StartNewComponents() {
  for (size_t i = 0; i < _unstarted.size(); ++i) {  // the list grows on the way
    Component* component = _unstarted[i].Get();
    // A component that was disabled and enabled again before its start is listed twice;
    // _hasStarted skips the second entry.
    if (!component || !component->_isInPlay || component->_hasStarted) continue;
    component->_hasStarted = true;
    // Joining comes before OnStart, so if OnStart disables the component, Leave finds its places
    // and clears them.
    JoinPasses(*component);
    Call(*component, "OnStart", &Component::OnStart);
  }
  _unstarted.clear();
}

template <void (Component::*Callback)()>
void Lifecycle::CallEach(const PassList& list, const char* name) {
  // The list may grow and move in memory during a callback, so it is walked by index and up to the
  // count taken at the start.
  for (size_t i = 0, count = list.Components.size(); i < count; ++i) {
    Component* component = list.Components[i];
    if (!component) continue;
    try {
      (component->*Callback)();
    } catch (...) {
      ReportException(*component, name);
    }
  }
}

void Lifecycle::RunPass(Pass pass) {
  CloseGaps(pass);
  const PassList& list = _passes[static_cast<size_t>(pass)];
  switch (pass) {
    case Pass::PhysicsStep: return CallEach<&Component::OnPhysicsStep>(list, "OnPhysicsStep");
    case Pass::Frame: return CallEach<&Component::OnFrame>(list, "OnFrame");
    case Pass::CameraStep: return CallEach<&Component::OnCameraStep>(list, "OnCameraStep");
    case Pass::Gui: return CallEach<&Component::OnGui>(list, "OnGui");
  }
}

template <class... Arguments>
void Lifecycle::Announce(const char* name, void (Component::*callback)(Arguments...),
                         Arguments... arguments) {
  for (const Ref<Component>& component : FindAllInScenes<Component>()) {
    // An earlier callback in this round may have destroyed or deactivated this component, so it is
    // checked just before its turn.
    if (component && component->_life == Component::Life::Created &&
        component->Object().IsActiveInScene()) {
      Call(*component, name, callback, arguments...);
    }
  }
}

void Lifecycle::AnnouncePause(bool isPaused) {
  Announce("OnApplicationPause", &Component::OnApplicationPause, isPaused);
}

void Lifecycle::AnnounceFocus(bool hasFocus) {
  Announce("OnApplicationFocus", &Component::OnApplicationFocus, hasFocus);
}

void Lifecycle::AnnounceQuit() { Announce("OnApplicationQuit", &Component::OnApplicationQuit); }

}  // namespace Kerbside
