#pragma once

#include <functional>
#include <string>

#include "engine/scene/scene_object.h"

namespace Kerbside {

// A recipe for an object. What it spawns is built whole and put in its place before any of its
// components is created. Spawning from an empty template throws.
class ObjectTemplate {
 public:
  ObjectTemplate() = default;
  ObjectTemplate(std::string name, std::function<void(SceneObject& root)> build);

  explicit operator bool() const { return static_cast<bool>(_build); }

  SceneObject& Spawn() const;
  SceneObject& SpawnAt(Vec3 position, Quat rotation) const;
  SceneObject& SpawnUnder(SceneObject& parent) const;

 private:
  SceneObject& Build(SceneObject* parent, const std::function<void(SceneObject&)>& place) const;

  std::string _name;
  std::function<void(SceneObject&)> _build;
};

}  // namespace Kerbside
