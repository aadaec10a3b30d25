#include "engine/scene/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/scene/assembly.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/world.h"

namespace Kerbside {
namespace {

// Null for a reference that was never set. A dead one is a fault, and throws.
SceneObject* OptionalParent(const Ref<SceneObject>& parent) {
  return parent.TrackingKey().Slot ? &*parent : nullptr;
}

}  // namespace

SceneObject::SceneObject(std::string name, int instanceId)
    : _name(std::move(name)), _instanceId(instanceId) {}

SceneObject::SceneObject(const SceneObject& original, int instanceId)
    : Tracked(original),
      _name(original._name),
      _tag(original._tag),
      _instanceId(instanceId),
      _layer(original._layer),
      _isActive(original._isActive) {
  SetLocalPosition(original.LocalPosition());
  SetLocalRotation(original.LocalRotation());
  SetLocalScale(original.LocalScale());
}

SceneObject& SceneObject::Create(std::string name) {
  return World::Admit(new SceneObject(std::move(name), World::NextInstanceId()), nullptr);
}

SceneObject& SceneObject::AddChild(std::string name) {
  SceneObject* parent = OptionalParent(this);
  return World::Admit(new SceneObject(std::move(name), World::NextInstanceId()), parent);
}

SceneObject& SceneObject::Copy(const Ref<SceneObject>& parent) const {
  if (!IsAlive()) throw DeadReference(typeid(SceneObject), true);
  SceneObject* newParent = OptionalParent(parent);

  std::vector<const Tracked*> originals;
  Walk(Inactive::Include, [&](const SceneObject& object) {
    originals.push_back(&object);
    for (const auto& component : object._components) originals.push_back(component.get());
    return false;
  });

  SceneObject* copy = nullptr;
  Assemble([&] {
    {
      const CopyScope scope(originals);
      copy = &CopyInto(nullptr);
    }
    // Only now, since the parent may be one of the originals.
    copy->SetParent(newParent, Keep::LocalPose);
  });
  return *copy;
}

SceneObject& SceneObject::CopyInto(SceneObject* parent) const {
  SceneObject& copy = World::Admit(new SceneObject(*this, World::NextInstanceId()), parent);
  for (const auto& component : _components) {
    if (!component->_copier) {
      throw std::logic_error(
          Format("The {0} on '{1}' cannot be copied.", component->TypeName(), _name));
    }
    copy.Adopt(component->_copier(*component), component->_copier);
  }
  for (const SceneObject* child : _children) child->CopyInto(&copy);
  return copy;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer >= LayerCount) {
    throw std::out_of_range(Format("There is no layer {0}.", layer));
  }
  _layer = layer;
}

void SceneObject::SetActive(bool isActive) {
  if (isActive == _isActive) return;
  _isActive = isActive;
  RefreshActivity();
}

// All flags change before the first callback, so every callback sees the whole change.
void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  CollectActivityChanges(affected);
  if (!_isActiveInScene) {
    for (Component* component : affected) component->_wasDeactivated = true;
    for (Component* component : affected) component->StopRoutines();
  }
  for (Component* component : affected) Lifecycle::Sync(*component);
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& affected) {
  const bool isActiveInScene =
      _isActive && !_isBeingDestroyed && (!_parent || _parent->_isActiveInScene);
  if (isActiveInScene == _isActiveInScene) return;
  _isActiveInScene = isActiveInScene;
  for (const auto& component : _components) affected.push_back(component.get());
  for (SceneObject* child : _children) child->CollectActivityChanges(affected);
}

void SceneObject::KeepAcrossScenes() {
  if (_isBeingDestroyed || _scene == &World::KeptScene()) return;
  if (_parent) {
    Log::Warning(Format("'{0}' has a parent, so it cannot be kept across scenes.", _name));
    return;
  }
  Unlink();
  Link(nullptr, &World::KeptScene());
}

void SceneObject::SetParent(const Ref<SceneObject>& parent, Keep keep) {
  SceneObject* newParent = OptionalParent(parent);
  if (_isBeingDestroyed || newParent == _parent) return;
  if (newParent && newParent->IsWithin(*this)) {
    throw std::invalid_argument(Format("'{0}' cannot become its own descendant.", _name));
  }

  Scene* scene = newParent ? nullptr : Root()._scene;
  Unlink();
  Link(newParent, scene);
  if (keep == Keep::WorldPose) {
    AttachKeepingWorldPose(newParent);
  } else {
    AttachKeepingLocalPose(newParent);
  }
  RefreshActivity();
}

void SceneObject::Link(SceneObject* parent, Scene* scene) {
  _parent = parent;
  _scene = parent ? nullptr : scene ? scene : &World::ActiveScene();
  Siblings()->push_back(this);
}

void SceneObject::Unlink() {
  if (Siblings()) std::erase(*Siblings(), this);
  _parent = nullptr;
  _scene = nullptr;
}

std::vector<SceneObject*>* SceneObject::Siblings() const {
  return _parent ? &_parent->_children : _scene ? &_scene->Roots : nullptr;
}

int SceneObject::SiblingIndex() const {
  return Siblings() ? static_cast<int>(std::ranges::find(*Siblings(), this) - Siblings()->begin())
                    : 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (_isBeingDestroyed) return;
  std::vector<SceneObject*>& siblings = *Siblings();
  std::erase(siblings, this);
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

SceneObject& SceneObject::Root() { return _parent ? _parent->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestorOrSelf) const {
  return this == &ancestorOrSelf || (_parent && _parent->IsWithin(ancestorOrSelf));
}

SceneObject& SceneObject::Child(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw std::out_of_range(Format("'{0}' has no child number {1}.", _name, index));
  }
  return *_children[index];
}

Ref<SceneObject> SceneObject::FindChild(std::string_view name) const {
  for (SceneObject* child : _children) {
    if (child->_name == name) return child;
  }
  return nullptr;
}

void SceneObject::Adopt(std::unique_ptr<Component> component, Component::Copier copier) {
  if (!IsAlive()) throw DeadReference(typeid(SceneObject), true);
  Component& added = *_components.emplace_back(std::move(component));
  added._object = this;
  added._copier = copier;
  added._instanceId = World::NextInstanceId();
  Assembly::Hold(added);
  Lifecycle::Sync(added);
}

}  // namespace Kerbside
