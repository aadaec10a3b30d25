#pragma once

#include <memory>
#include <vector>

#include "engine/core/facility.h"
#include "engine/core/timer_queue.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

struct Scene;

// Destroys an object with its children, or one component, at the end of the frame in which `delay`
// scaled seconds have passed. Until then nothing changes. A target that is gone is ignored.
void Destroy(const Ref<SceneObject>& object, double delay = 0);
void Destroy(const Ref<Component>& component, double delay = 0);

// The same at once. The memory lasts to the end of the frame, so a script may destroy itself and
// return.
void DestroyImmediate(const Ref<SceneObject>& object);
void DestroyImmediate(const Ref<Component>& component);

// The state behind Destroy.
class Destruction : public Facility<Destruction> {
 public:
  // Destroys everything in the scenes as one, along with whatever that creates in them.
  static void Clear(const std::vector<Scene*>& scenes);

  // Includes what the callbacks of these destructions ask for.
  void DestroyDue();
  // Only when no script is on the stack.
  void FreeMemory();

 private:
  friend void Destroy(const Ref<SceneObject>&, double);
  friend void Destroy(const Ref<Component>&, double);
  friend void DestroyImmediate(const Ref<SceneObject>&);
  friend void DestroyImmediate(const Ref<Component>&);

  void DestroyObjects(const std::vector<SceneObject*>& roots);
  void DestroyComponent(Component& component);
  static void Condemn(SceneObject& object, std::vector<SceneObject*>& condemned);
  static SceneObject* FindNewcomer(const std::vector<SceneObject*>& condemned);
  static void End(Component& component);

  TimerQueue<Tracked> _requests{TimeBase::Scaled};
  std::vector<Ref<Tracked>> _due;
  std::vector<std::unique_ptr<SceneObject>> _deadObjects;
  std::vector<std::unique_ptr<Component>> _deadComponents;
};

}  // namespace Kerbside
