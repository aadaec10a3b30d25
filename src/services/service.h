#pragma once

#include <string>
#include <utility>

#include "engine/scene/scene_object.h"

namespace Kerbside {

// Base of the interface T of an outside service. A start-up hook installs one implementation for
// the run. A service is called on the main thread, and answers on a later frame.
template <class T>
class Service {
 public:
  virtual ~Service() = default;

  // Throws when none is installed.
  static T& Get() { return *_installed; }
  // For whoever must outlive it, such as a listener that leaves its events at the quit.
  static Ref<T> Installed() { return _installed; }

  // `Implementation` is a component, which gets a kept object of its own.
  template <std::derived_from<T> Implementation>
  static Implementation& Install(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.KeepAcrossScenes();
    Implementation& implementation = object.Add<Implementation>();
    _installed = implementation;
    return implementation;
  }

 private:
  static inline Ref<T> _installed;
};

}  // namespace Kerbside
