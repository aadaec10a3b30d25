#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/facility.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

struct Scene {
  std::string Name;
  std::vector<SceneObject*> Roots;
};

// Owns every scene and scene object. For the scene runtime's own use: scripts have SceneObject,
// SceneLoader, Destroy and the scene searches.
class World : public Facility<World> {
 public:
  // Takes ownership, and links the object under `parent` or into the active scene.
  static SceneObject& Admit(SceneObject* object, SceneObject* parent);
  // Gives up ownership.
  static std::unique_ptr<SceneObject> Expel(SceneObject& object);
  static int NextInstanceId() { return ++Current()._lastInstanceId; }

  // Where new top-level objects go.
  static Scene& ActiveScene() { return Current()._active; }
  // Where the objects kept across scenes are.
  static Scene& KeptScene() { return Current()._kept; }

  // SceneObject::Walk over the active scene and then the kept objects.
  template <class Visit>
  static bool Walk(Inactive inactive, const Visit& visit) {
    const auto walkScene = [&](const Scene& scene) {
      return std::ranges::any_of(scene.Roots,
                                 [&](auto* root) { return root->Walk(inactive, visit); });
    };
    return walkScene(ActiveScene()) || walkScene(KeptScene());
  }

 private:
  std::vector<std::unique_ptr<SceneObject>> _objects;
  Scene _active;
  Scene _kept;
  int _lastInstanceId = 0;
};

}  // namespace Kerbside
