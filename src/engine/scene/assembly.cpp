/*
 * Delays component creation while a group of objects is being built. While the depth is above
 * zero, Note and Hold record new objects and components in two lists shared by nested builds. The
 * outermost Assemble then releases what is held, walking the scene trees so that parents come
 * before their children.
 */
#include "engine/scene/assembly.h"

#include <unordered_set>
#include <utility>

#include "engine/scene/destruction.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Kerbside {

void Assemble(const std::function<void()>& build) {
  Assembly& assembly = Assembly::Current();
  // These marks let a failed nested build remove its own additions and leave those of the build
  // around it.
  const size_t firstObject = assembly._objects.size();
  const size_t firstComponent = assembly._held.size();

  // The exception is kept until the depth is lowered and the lists are released; rethrowing it at
  // once would leave every later component held.
  std::exception_ptr failure;
  ++assembly._depth;
  try {
    build();
  } catch (...) {
    failure = std::current_exception();
    assembly.Discard(firstObject, firstComponent);
  }
  if (--assembly._depth == 0) assembly.Release();
  if (failure) std::rethrow_exception(failure);
}

void Assembly::Note(SceneObject& object) {
  if (Current()._depth > 0) Current()._objects.emplace_back(object);
}

void Assembly::Hold(Component& component) {
  if (Current()._depth == 0) return;
  // Lifecycle::Sync creates only Dormant components, so this state keeps OnCreate from running.
  component._life = Component::Life::Held;
  Current()._held.emplace_back(component);
}

void Assembly::Discard(size_t firstObject, size_t firstComponent) {
  for (size_t i = firstObject; i < _objects.size(); ++i) DestroyImmediate(Ref(_objects[i]));
  for (size_t i = firstComponent; i < _held.size(); ++i) DestroyImmediate(Ref(_held[i]));
}

void Assembly::Release() {
  _objects.clear();

  // Only the branches that lead to a held component are walked, however large the rest is.
  std::unordered_set<const SceneObject*> onTheWay;
  for (const Ref<Component>& component : std::exchange(_held, {})) {
    const SceneObject* object = component ? &component->Object() : nullptr;
    while (object && onTheWay.insert(object).second) object = object->_parent;
  }

  std::vector<Component*> released;
  const auto collect = [&](const auto& self, const std::vector<SceneObject*>& objects) -> void {
    for (const SceneObject* object : objects) {
      if (!onTheWay.contains(object)) continue;
      for (const auto& component : object->_components) {
        if (component->_life != Component::Life::Held) continue;
        component->_life = Component::Life::Dormant;
        released.push_back(component.get());
      }
      self(self, object->_children);
    }
  };
  collect(collect, World::ActiveScene().Roots);
  collect(collect, World::KeptScene().Roots);

  // Callbacks start after the walk because they may change the trees it goes through.
  for (Component* component : released) Lifecycle::Sync(*component);
}

}  // namespace Kerbside
