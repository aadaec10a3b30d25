#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scripting.h"

namespace Kerbside {

// Logs "<object>.<callback>" for the callbacks of its life, and then does what the test asked for.
// The recurring callbacks are logged only when IsChatty.
class Probe : public Component {
 public:
  // On a new object.
  static Probe& Named(const std::string& name, SceneObject* parent = nullptr) {
    return (parent ? parent->AddChild(name) : SceneObject::Create(name)).Add<Probe>();
  }

  std::map<std::string, std::function<void()>> On;
  bool IsChatty = false;

 private:
  void OnCreate() override { Report("Create"); }
  void OnEnable() override { Report("Enable"); }
  void OnStart() override { Report("Start"); }
  void OnPhysicsStep() override { Report("PhysicsStep", IsChatty); }
  void OnFrame() override { Report("Frame", IsChatty); }
  void OnCameraStep() override { Report("CameraStep", IsChatty); }
  void OnGui() override { Report("Gui", IsChatty); }
  void OnDisable() override { Report("Disable"); }
  void OnDestroy() override { Report("Destroy"); }
  void OnApplicationPause(bool isPaused) override { Report(isPaused ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool hasFocus) override { Report(hasFocus ? "Focus" : "Blur"); }
  void OnApplicationQuit() override { Report("Quit"); }

  void Report(const std::string& callback, bool isLogged = true) {
    if (isLogged) Log::Info(Object().Name() + '.' + callback);
    if (On.contains(callback)) On[callback]();
  }
};

// Something to run routines and calls on, that logs nothing.
class Host : public Component {
 public:
  static Host& Create() { return SceneObject::Create("Host").Add<Host>(); }
};

}  // namespace Kerbside
