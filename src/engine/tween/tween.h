#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/facility.h"
#include "engine/core/handler.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/easing.h"

namespace Kerbside {

// A value on its way from where it is now to a goal, in scaled time and easing out unless told
// otherwise:
//
//   Tween::Fade(cover, 1, 0.5).InRealTime().OnComplete(this, &Fader::Covered);
//
// It goes on while its target is inactive, and dies with it, without completing. A newer tween of
// the same value takes that over; the older one still completes on time. The handle may be dropped,
// and is safe to use after the tween has ended.
class Tween {
 public:
  static Tween Move(const Ref<SceneObject>& object, Vec3 position, double seconds);
  static Tween MoveLocal(const Ref<SceneObject>& object, Vec3 position, double seconds);
  // Leaves the other two coordinates to whoever else sets them.
  static Tween MoveLocalY(const Ref<SceneObject>& object, float y, double seconds);
  static Tween Rotate(const Ref<SceneObject>& object, Quat rotation, double seconds);
  static Tween RotateLocal(const Ref<SceneObject>& object, Quat rotation, double seconds);

  // Of anything with Opacity() and SetOpacity(), given by pointer, reference or Ref.
  template <class Target>
  static Tween Fade(Target&& target, float opacity, double seconds) {
    const Ref faded = target;
    const float from = faded->Opacity();
    return Start(faded, Value::Opacity, seconds, [faded, from, opacity](float share) {
      faded->SetOpacity(glm::mix(from, opacity, share));
    });
  }

  // Both leave the target without tweens. StopAll leaves the values where they are. CompleteAll
  // takes them to their goals and calls the completions, dropping whatever tweens those start on
  // the same target.
  static void StopAll(const Ref<Tracked>& target);
  static void CompleteAll(Ref<Tracked> target);

  Tween() = default;
  // A copied component does not share the original's tweens.
  Tween(const Tween& other) : _state(CopyScope::IsOpen() ? nullptr : other._state) {}
  Tween& operator=(const Tween&) = default;

  // Counts its length from now in real time, whatever the time scale.
  Tween InRealTime() const;
  Tween Eased(Easing easing) const;
  // Takes whatever a Handler is made of.
  template <class... Parts>
  Tween OnComplete(Parts&&... parts) const {
    return SetCompletion(Handler<>(std::forward<Parts>(parts)...));
  }

  bool IsRunning() const { return static_cast<bool>(_state); }
  void Stop() const;

 private:
  friend class TweenRunner;

  enum class Value { Opacity, Position, Rotation };
  struct State;

  static Tween Start(const Ref<Tracked>& target, Value value, double seconds,
                     std::function<void(float share)> apply);
  Tween SetCompletion(Handler<> completion) const;

  Ref<State> _state;
};

class TweenRunner : public Facility<TweenRunner> {
 public:
  TweenRunner();
  ~TweenRunner();

  // A tween first moves in the frame after it was started.
  void Advance();

 private:
  friend class Tween;

  std::vector<std::unique_ptr<Tween::State>> _tweens;  // ended ones stay until the next Advance
};

}  // namespace Kerbside
