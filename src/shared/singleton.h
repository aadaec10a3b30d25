#pragma once

#include "engine/scene/component.h"
#include "engine/scene/destruction.h"
#include "engine/scene/scene_search.h"

// In both bases, T is the deriving component itself.
namespace Kerbside {

// A component that the scene holds one of.
template <class T>
class Singleton : public Component {
 public:
  // Empty when no active object carries a T. Nothing is ever created.
  static Ref<T> Instance() {
    if (!instance) instance = FindInScenes<T>();
    return instance;
  }

 private:
  static inline Ref<T> instance;
};

// A component whose first copy is kept across scenes, while later ones destroy their whole object.
template <class T>
class SingletonPersistent : public Component {
 public:
  static inline Ref<T> Instance;

 protected:
  void OnCreate() override {
    if (Instance) return Destroy(Object());
    Instance = static_cast<T*>(this);
    Object().KeepAcrossScenes();
  }
};

}  // namespace Kerbside
