#pragma once

#include <functional>
#include <vector>

#include "engine/core/facility.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

// Runs `build`, holding back the callbacks of every component it adds, so that they can be set up
// and wired first. They are then created in hierarchy order before this returns, or, inside another
// Assemble, when the outermost one ends. Scenes and templates are built this way. If `build`
// throws, what it made is removed unseen and the exception goes on.
void Assemble(const std::function<void()>& build);

// The state behind Assemble.
class Assembly : public Facility<Assembly> {
 public:
  static void Note(SceneObject& object);
  static void Hold(Component& component);

 private:
  friend void Assemble(const std::function<void()>& build);

  void Discard(size_t firstObject, size_t firstComponent);
  void Release();

  int _depth = 0;
  std::vector<Ref<SceneObject>> _objects;
  std::vector<Ref<Component>> _held;
};

}  // namespace Kerbside
