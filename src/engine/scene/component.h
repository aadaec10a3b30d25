#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/delayed_calls.h"
#include "engine/core/routine_set.h"
#include "engine/core/tracked.h"

namespace Kerbside {

class SceneObject;

// The callbacks that come round again and again.
enum class Pass : uint8_t { PhysicsStep, Frame, CameraStep, Gui };
constexpr size_t PassCount = 4;

// Behaviour on a scene object. Made by SceneObject::Add and owned by the engine: keep a Ref to it.
// Its object is not known yet in the constructor, so work belongs in OnCreate and OnDestroy.
//
// SceneObject::Copy uses the copy constructor. A component that points to itself other than through
// a Ref must delete or write that constructor.
class Component : public Tracked {
 public:
  ~Component() override = default;

  SceneObject& Object() const { return *_object; }
  int InstanceId() const { return _instanceId; }
  std::string TypeName() const;

  bool IsEnabled() const { return _isEnabled; }
  void SetEnabled(bool isEnabled);
  // Between OnEnable and OnDisable: enabled, and on an object that is active in its scene.
  bool IsInPlay() const { return _isInPlay; }

  // Runs the routine at once, up to its first wait. It goes on while the component is disabled, and
  // ends when the object is deactivated or the component destroyed. Refused on an inactive object.
  RoutineHandle Run(Routine routine);
  void StopRoutines() { _routines.StopAll(); }

  // Calls by name, in scaled seconds, until cancelled or the component is destroyed; an inactive
  // object does not stop them. With no delay a call still comes in this frame, if that has not yet
  // reached its delayed calls.
  void CallAfter(std::string_view name, double delay, std::function<void()> action);
  void CallEvery(std::string_view name, double firstDelay, double interval,
                 std::function<void()> action);
  bool HasCall(std::string_view name) const { return _calls.Contains(name); }
  void CancelCalls(std::string_view name) { _calls.Cancel(name); }
  void CancelCalls() { _calls.CancelAll(); }

 protected:
  Component() = default;
  // Takes the enabled flag; the copy has its own life, with no routines or calls.
  Component(const Component& original) : Tracked(original), _isEnabled(original._isEnabled) {}

 private:
  friend class Assembly;
  friend class Destruction;
  friend class Lifecycle;
  friend class SceneObject;

  // The callbacks, for scripts to override. An exception ends the one callback and is logged.

  // Once, even when disabled, as soon as the object is built and active.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, at the start of the first frame that finds the component in play.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() { Ignore(Pass::PhysicsStep); }
  virtual void OnFrame() { Ignore(Pass::Frame); }
  // After everything else has moved in this frame.
  virtual void OnCameraStep() { Ignore(Pass::CameraStep); }
  virtual void OnGui() { Ignore(Pass::Gui); }
  virtual void OnDisable() {}
  // Only after an OnCreate. Whatever is being destroyed along with it can still be used.
  virtual void OnDestroy() {}
  // These three reach every created component on an active object, enabled or not.
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

  // A pass that the script did not override is called once, and then costs nothing.
  void Ignore(Pass pass);

  enum class Life : uint8_t { Held, Dormant, Creating, Created, Destroying };
  using Copier = std::unique_ptr<Component> (*)(const Component&);
  static constexpr int32_t NotListed = -1;

  SceneObject* _object = nullptr;
  Copier _copier = nullptr;  // null for a type that cannot be copied
  int _instanceId = 0;
  Life _life = Life::Dormant;
  bool _isEnabled = true;
  bool _isInPlay = false;
  bool _hasStarted = false;
  bool _wasDeactivated = false;  // owes an OnDisable, even if its object is active again by then
  std::array<bool, PassCount> _ignoresPass{};
  std::array<int32_t, PassCount> _placeInPass{NotListed, NotListed, NotListed, NotListed};
  RoutineSet _routines;
  DelayedCallSet _calls;
};

}  // namespace Kerbside
