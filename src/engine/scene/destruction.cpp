/*
 * Removes objects and components, either at once or through a timer queue that DestroyDue empties.
 * Both ways lead to DestroyObjects or DestroyComponent, which make the last callbacks through
 * Lifecycle, expire the targets and move their memory to the dead lists. FreeMemory releases those
 * lists later, so raw pointers held further up the stack stay valid until then.
 */
#include "engine/scene/destruction.h"

#include <algorithm>

#include "engine/scene/assembly.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Kerbside {

void Destroy(const Ref<SceneObject>& object, double delay) {
  if (object) Destruction::Current()._requests.Add(object, Clock::After(delay, TimeBase::Scaled));
}

void Destroy(const Ref<Component>& component, double delay) {
  if (!component) return;
  Destruction::Current()._requests.Add(component, Clock::After(delay, TimeBase::Scaled));
}

void DestroyImmediate(const Ref<SceneObject>& object) {
  if (object) Destruction::Current().DestroyObjects({object.Get()});
}

void DestroyImmediate(const Ref<Component>& component) {
  if (component) Destruction::Current().DestroyComponent(*component);
}

void Destruction::Clear(const std::vector<Scene*>& scenes) {
  const auto destroyRoots = [&] {
    // The roots are copied because destroying them unlinks them from the very lists being read.
    std::vector<SceneObject*> roots;
    for (const Scene* scene : scenes)
      roots.insert(roots.end(), scene->Roots.begin(), scene->Roots.end());
    Current().DestroyObjects(roots);
    return !roots.empty();
  };
  destroyRoots();
  // What the leftovers create in turn is held back and has no callbacks, so this ends.
  Assemble([&] {
    while (destroyRoots()) continue;
  });
}

void Destruction::DestroyDue() {
  // Callbacks may request more destructions that are already due, so the queue is asked again
  // until it yields nothing.
  for (_requests.TakeDue(_due); !_due.empty(); _requests.TakeDue(_due)) {
    for (const Ref<Tracked>& target : _due) {
      if (auto* object = dynamic_cast<SceneObject*>(target.Get())) {
        DestroyObjects({object});
      } else if (auto* component = dynamic_cast<Component*>(target.Get())) {
        DestroyComponent(*component);
      }
    }
    _due.clear();
  }
}

void Destruction::FreeMemory() {
  _deadComponents.clear();
  _deadObjects.clear();
}

void Destruction::Condemn(SceneObject& object, std::vector<SceneObject*>& condemned) {
  // Stopping here keeps an object from being condemned twice, also when a callback destroys
  // something that is already on its way out.
  if (object._isBeingDestroyed) return;
  object._isBeingDestroyed = true;
  // With its object inactive, a component is no longer entitled to be in play, so the next Sync
  // makes its OnDisable.
  object._isActiveInScene = false;
  condemned.push_back(&object);
  for (SceneObject* child : object._children) Condemn(*child, condemned);
}

SceneObject* Destruction::FindNewcomer(const std::vector<SceneObject*>& condemned) {
  for (const SceneObject* object : condemned) {
    for (SceneObject* child : object->_children) {
      if (!child->_isBeingDestroyed) return child;
    }
  }
  return nullptr;
}

// Every OnDisable comes before any OnDestroy, and every OnDestroy before any reference dies, so the
// callbacks can still use each other's objects.
void Destruction::DestroyObjects(const std::vector<SceneObject*>& roots) {
  std::vector<SceneObject*> tops;
  std::vector<SceneObject*> condemned;
  for (SceneObject* root : roots) {
    // Only objects not yet condemned become tops. Given a parent followed by its own child,
    // condemning the parent marks the child, so just the parent is unlinked and the child goes
    // with it.
    if (!root->_isBeingDestroyed) tops.push_back(root);
    Condemn(*root, condemned);
  }

  std::vector<Component*> components;
  for (const SceneObject* object : condemned) {
    for (const auto& component : object->_components) components.push_back(component.get());
  }
  for (Component* component : components) component->StopRoutines();
  // This round makes the OnDisable calls, so Retire in the next round is left with OnDestroy.
  for (Component* component : components) Lifecycle::Sync(*component);
  for (Component* component : components) Lifecycle::Retire(*component);

  // Children that the callbacks have put under these objects share their fate.
  while (SceneObject* newcomer = FindNewcomer(condemned)) DestroyObjects({newcomer});

  for (SceneObject* top : tops) top->Unlink();
  for (SceneObject* object : condemned) {
    // The components are read afresh from the object, so one that a callback added after the list
    // above was made is ended too.
    for (const auto& component : object->_components) End(*component);
    object->Expire();
    _deadObjects.push_back(World::Expel(*object));
  }
}

void Destruction::DestroyComponent(Component& component) {
  // Retire sets this state before its callbacks, so a component that destroys itself in OnDestroy
  // returns here instead of being removed twice.
  if (component._life == Component::Life::Destroying) return;
  Lifecycle::Retire(component);
  End(component);

  std::vector<std::unique_ptr<Component>>& siblings = component.Object()._components;
  const auto owned = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Ownership moves to the dead list before the empty slot is erased, because the component's own
  // code may still be running.
  _deadComponents.push_back(std::move(*owned));
  siblings.erase(owned);
}

void Destruction::End(Component& component) {
  component._life = Component::Life::Destroying;
  component.Expire();
  component.CancelCalls();
}

}  // namespace Kerbside
