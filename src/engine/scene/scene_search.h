#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/world.h"

// Searches of the active scene and then the kept objects, in hierarchy order. They look at every
// object, so they are for setting up and not for every frame.
namespace Kerbside {

Ref<SceneObject> FindObjectByName(std::string_view name, Inactive inactive = Inactive::Skip);
Ref<SceneObject> FindObjectByTag(std::string_view tag, Inactive inactive = Inactive::Skip);

template <class T>
Ref<T> FindInScenes(Inactive inactive = Inactive::Skip) {
  Ref<T> found;
  World::Walk(inactive, [&](const SceneObject& object) { return bool(found = object.Find<T>()); });
  return found;
}

template <class T>
std::vector<Ref<T>> FindAllInScenes(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> all;
  World::Walk(inactive, [&](const SceneObject& object) {
    for (const Ref<T>& found : object.FindAll<T>()) all.push_back(found);
    return false;
  });
  return all;
}

}  // namespace Kerbside
