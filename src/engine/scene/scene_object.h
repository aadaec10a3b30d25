#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace Kerbside {

struct Scene;

// Whether a search looks at objects that are not active in their scene.
enum class Inactive { Skip, Include };

// Which pose stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

// One bit for each of the 32 layers.
using LayerMask = uint32_t;
constexpr int LayerCount = 32;
constexpr LayerMask AllLayers = ~LayerMask(0);
constexpr LayerMask LayerBit(int layer) { return LayerMask(1) << layer; }

// A named node of a scene, which carries components. Owned by the engine: a plain reference is good
// until the end of the frame, and whatever is kept is a Ref.
class SceneObject final : public Tracked, public Transform {
 public:
  // At the top level of the active scene.
  static SceneObject& Create(std::string name);
  SceneObject& AddChild(std::string name);
  // A copy with all its children and components, at the top level unless a parent is given, with
  // the same local pose. References within the original point within the copy.
  SceneObject& Copy(const Ref<SceneObject>& parent = nullptr) const;
  ~SceneObject() override = default;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  void SetTag(std::string tag) { _tag = std::move(tag); }
  int Layer() const { return _layer; }
  void SetLayer(int layer);
  // Unique among the objects and components of one run.
  int InstanceId() const { return _instanceId; }

  // The object's own switch.
  bool IsActive() const { return _isActive; }
  void SetActive(bool isActive);
  // Its own switch and those of all its ancestors are on.
  bool IsActiveInScene() const { return _isActiveInScene; }
  // From the first OnDisable of its destruction on; not while a Destroy is merely pending.
  bool IsBeingDestroyed() const { return _isBeingDestroyed; }

  // Only for a top-level object. It stays kept until it is given a parent in a scene.
  void KeepAcrossScenes();

  Ref<SceneObject> Parent() const { return _parent; }
  // Becomes the last child of `parent`; with nullptr, a top-level object of the scene it is in.
  void SetParent(const Ref<SceneObject>& parent, Keep keep = Keep::WorldPose);
  // Its place among its parent's children, or among the top-level objects. Setting it is kept in
  // range.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  bool IsWithin(const SceneObject& ancestorOrSelf) const;
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const;
  // A snapshot, so the hierarchy may change while it is walked.
  std::vector<Ref<SceneObject>> Children() const { return {_children.begin(), _children.end()}; }
  Ref<SceneObject> FindChild(std::string_view name) const;

  // Gets OnCreate and OnEnable before this returns, unless the object is inactive or an Assemble is
  // under way.
  template <std::derived_from<Component> T, class... Arguments>
  T& Add(Arguments&&... arguments);
  template <std::derived_from<Component> T>
  T& FindOrAdd();

  // T is a component class or an interface. The searches of children and parents begin with this
  // object, and go in hierarchy order.
  template <class T>
  Ref<T> Find() const;
  template <class T>
  std::vector<Ref<T>> FindAll() const;
  // Calls `visit(component)` for each T on this object, without allocating. `visit` must not add or
  // destroy components here.
  template <class T, class Visit>
  void ForEach(const Visit& visit) const;
  template <class T>
  Ref<T> FindInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<Ref<T>> FindAllInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  Ref<T> FindInParents(Inactive inactive = Inactive::Skip) const;

  // Calls the method on each of this object's components that has it, enabled or not. Returns
  // whether there was one. An inactive object hears nothing.
  template <class Receiver, class... Parameters, class... Arguments>
  bool Send(void (Receiver::*message)(Parameters...), const Arguments&... arguments);

  // Calls `visit(object)` for this object and its descendants, in hierarchy order, until it returns
  // true, and returns whether it did. `visit` must not change the hierarchy.
  template <class Visit>
  bool Walk(Inactive inactive, const Visit& visit) const;

 private:
  friend class Assembly;
  friend class Destruction;
  friend class World;

  SceneObject(std::string name, int instanceId);
  SceneObject(const SceneObject& original, int instanceId);

  void Adopt(std::unique_ptr<Component> component, Component::Copier copier);
  SceneObject& CopyInto(SceneObject* parent) const;
  SceneObject& Root();
  std::vector<SceneObject*>* Siblings() const;  // null once destroyed
  // Without a parent it goes to the top level of `scene`, or of the active scene.
  void Link(SceneObject* parent, Scene* scene);
  void Unlink();
  void RefreshActivity();
  void CollectActivityChanges(std::vector<Component*>& affected);

  std::string _name;
  std::string _tag;
  int _instanceId;
  int _layer = 0;
  bool _isActive = true;
  bool _isActiveInScene = false;
  bool _isBeingDestroyed = false;
  size_t _placeInWorld = 0;
  Scene* _scene = nullptr;  // set for top-level objects only
  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

template <std::derived_from<Component> T, class... Arguments>
T& SceneObject::Add(Arguments&&... arguments) {
  Component::Copier copier = nullptr;
  if constexpr (std::is_copy_constructible_v<T>) {
    copier = [](const Component& original) -> std::unique_ptr<Component> {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
    };
  }
  T* component = new T(std::forward<Arguments>(arguments)...);
  Adopt(std::unique_ptr<Component>(component), copier);
  return *component;
}

template <std::derived_from<Component> T>
T& SceneObject::FindOrAdd() {
  const Ref<T> found = Find<T>();
  return found ? *found : Add<T>();
}

template <class T>
Ref<T> SceneObject::Find() const {
  for (const auto& component : _components) {
    if (Ref<T> found = Ref<T>::Cast(component.get())) return found;
  }
  return nullptr;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAll() const {
  std::vector<Ref<T>> all;
  for (const auto& component : _components) {
    if (Ref<T> found = Ref<T>::Cast(component.get())) all.push_back(found);
  }
  return all;
}

template <class T, class Visit>
void SceneObject::ForEach(const Visit& visit) const {
  for (const auto& component : _components) {
    if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
  }
}

template <class T>
Ref<T> SceneObject::FindInChildren(Inactive inactive) const {
  Ref<T> found;
  Walk(inactive, [&](const SceneObject& object) { return bool(found = object.Find<T>()); });
  return found;
}

template <class T>
std::vector<Ref<T>> SceneObject::FindAllInChildren(Inactive inactive) const {
  std::vector<Ref<T>> all;
  Walk(inactive, [&](const SceneObject& object) {
    for (const Ref<T>& found : object.FindAll<T>()) all.push_back(found);
    return false;
  });
  return all;
}

template <class T>
Ref<T> SceneObject::FindInParents(Inactive inactive) const {
  for (const SceneObject* object = this; object; object = object->_parent) {
    if (inactive == Inactive::Skip && !object->_isActiveInScene) continue;
    if (Ref<T> found = object->Find<T>()) return found;
  }
  return nullptr;
}

template <class Receiver, class... Parameters, class... Arguments>
bool SceneObject::Send(void (Receiver::*message)(Parameters...), const Arguments&... arguments) {
  bool wasHeard = false;
  for (const Ref<Receiver>& receiver : FindAll<Receiver>()) {
    if (!receiver || !_isActiveInScene) continue;
    wasHeard = true;
    Guarded("the receiver of a message", [&] { ((*receiver).*message)(arguments...); });
  }
  return wasHeard;
}

template <class Visit>
bool SceneObject::Walk(Inactive inactive, const Visit& visit) const {
  if (inactive == Inactive::Skip && !_isActiveInScene) return false;
  if (visit(const_cast<SceneObject&>(*this))) return true;
  for (const SceneObject* child : _children) {
    if (child->Walk(inactive, visit)) return true;
  }
  return false;
}

}  // namespace Kerbside
