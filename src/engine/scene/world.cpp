#include "engine/scene/world.h"

#include "engine/scene/assembly.h"

namespace Kerbside {

SceneObject& World::Admit(SceneObject* object, SceneObject* parent) {
  std::vector<std::unique_ptr<SceneObject>>& objects = Current()._objects;
  object->_placeInWorld = objects.size();
  objects.emplace_back(object);

  object->Link(parent, nullptr);
  object->AttachKeepingLocalPose(parent);
  object->RefreshActivity();
  Assembly::Note(*object);
  return *object;
}

std::unique_ptr<SceneObject> World::Expel(SceneObject& object) {
  std::vector<std::unique_ptr<SceneObject>>& objects = Current()._objects;
  objects.back()->_placeInWorld = object._placeInWorld;
  std::swap(objects[object._placeInWorld], objects.back());
  std::unique_ptr<SceneObject> expelled = std::move(objects.back());
  objects.pop_back();
  return expelled;
}

}  // namespace Kerbside
