#include "engine/scene/scene_search.h"

namespace Kerbside {
namespace {

Ref<SceneObject> FindObjectBy(const std::string& (SceneObject::*property)() const,
                              std::string_view value, Inactive inactive) {
  Ref<SceneObject> found;
  World::Walk(inactive, [&](SceneObject& object) {
    if ((object.*property)() == value) found = object;
    return bool(found);
  });
  return found;
}

}  // namespace

Ref<SceneObject> FindObjectByName(std::string_view name, Inactive inactive) {
  return FindObjectBy(&SceneObject::Name, name, inactive);
}

Ref<SceneObject> FindObjectByTag(std::string_view tag, Inactive inactive) {
  return FindObjectBy(&SceneObject::Tag, tag, inactive);
}

}  // namespace Kerbside
