/*
 * Spawns objects from a stored build function. The public spawn methods all go through Build,
 * which makes the root, runs the recipe and applies the placement inside one Assemble.
 */
#include "engine/scene/object_template.h"

#include <stdexcept>

#include "engine/scene/assembly.h"

namespace Kerbside {

ObjectTemplate::ObjectTemplate(std::string name, std::function<void(SceneObject&)> build)
    : _name(std::move(name)), _build(std::move(build)) {}

SceneObject& ObjectTemplate::Spawn() const { return Build(nullptr, nullptr); }

SceneObject& ObjectTemplate::SpawnAt(Vec3 position, Quat rotation) const {
  return Build(nullptr, [&](SceneObject& root) { root.SetPose(position, rotation); });
}

SceneObject& ObjectTemplate::SpawnUnder(SceneObject& parent) const {
  return Build(&parent, nullptr);
}

SceneObject& ObjectTemplate::Build(SceneObject* parent,
                                   const std::function<void(SceneObject&)>& place) const {
  if (!_build) throw std::logic_error("Nothing can be spawned from an empty template.");
  SceneObject* root = nullptr;
  Assemble([&] {
    root = parent ? &parent->AddChild(_name) : &SceneObject::Create(_name);
    _build(*root);
    // Placement follows the recipe, so the pose given to SpawnAt replaces any that the recipe set
    // on the root.
    if (place) place(*root);
  });
  return *root;
}

}  // namespace Kerbside
