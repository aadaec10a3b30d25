#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/facility.h"
#include "engine/input/input_event.h"

namespace Kerbside {

// A finger on the screen, or the mouse while its primary button is down. It is listed from the
// frame of its press to the frame of its release, which are never the same.
struct Pointer {
  std::optional<int64_t> Finger;  // none for the mouse
  Vec2 Position;
  Vec2 Motion;  // in this frame
  bool WasPressed = false;
  bool WasReleased = false;
  bool WasCancelled = false;  // released by the system and not by the player
};

// For text fields: typed text, or a key with the keyboard's repeats.
using Keystroke = std::variant<Key, std::string>;

// What the player is doing. "Was" means since the last frame or, asked inside a physics step, since
// the last step, so neither misses anything. Positions are pixels from the bottom left. The first
// finger also acts as the mouse and its primary button.
class Input : public Facility<Input> {
 public:
  // A key or a mouse button.
  struct Switch {
    Switch(Key key) : Index(static_cast<size_t>(key)) {}
    Switch(MouseButton button) : Index(KeyCount + static_cast<size_t>(button)) {}
    size_t Index;
  };

  // While one exists the game is told that nothing is pressed, touched or moved; only pointers and
  // keystrokes are still listed, for the widgets. In the frame after it has risen, whatever was
  // held is reported released, and the pointers that were down are cancelled.
  class Shield {
   public:
    Shield() { Current()._hasShieldRisen |= Current()._shields++ == 0; }
    Shield(const Shield&) = delete;
    Shield& operator=(const Shield&) = delete;
    ~Shield() { --Current()._shields; }

    // For whatever is in front of the shield.
    bool WasPressed(Switch which) const { return Current()._sinceFrame.Pressed[which.Index]; }
  };

  static bool IsShielded() { return Current()._shields > 0; }

  // A press shorter than a frame is held for one frame.
  static bool IsHeld(Switch which) {
    return (Current()._held[which.Index] && !IsShielded()) || WasPressed(which);
  }
  static bool WasPressed(Switch which) { return Recent().Pressed[which.Index]; }
  static bool WasReleased(Switch which) { return Recent().Released[which.Index]; }
  // For the rest of this frame, the key was not pressed.
  static void UseUp(Key key) { Current()._sinceFrame.Pressed.reset(Switch(key).Index); }
  static bool WasAnyKeyPressed() { return (Recent().Pressed << MouseButtonCount).any(); }

  static Vec2 PointerPosition() { return Current()._position; }
  static Vec2 PointerMotion() { return Recent().Motion; }
  static float WheelNotches() { return Recent().Notches; }
  static std::span<const Pointer> Pointers() { return Current()._pointers; }
  static int TouchCount();
  // False from a touch until the mouse is used again.
  static bool IsMouseInUse() { return Current()._isMouseInUse; }
  static std::span<const Keystroke> Keystrokes() { return Current()._keystrokes; }

  // "Horizontal" and "Vertical": -1 to 1, eased, from WASD and the arrows. "Mouse X", "Mouse Y": a
  // tenth of the pixels moved. "Mouse ScrollWheel": a tenth of the notches. "Fire2": 1 while the
  // secondary button is held. Any other name throws.
  static float AxisValue(std::string_view name);

  // Takes effect in the next frame or, when the same switch or finger has already changed in that
  // one, in the first frame after it.
  void Queue(InputEvent event) { _queue.push_back(std::move(event)); }
  void BeginFrame();
  void BeginPhysicsStep() { _isInPhysicsStep = true; }
  void EndPhysicsStep();

 private:
  using Switches = std::bitset<KeyCount + MouseButtonCount>;

  struct Changes {
    Switches Pressed;
    Switches Released;
    Vec2 Motion;
    float Notches = 0;
  };

  static const Changes& Recent();

  // Each returns false, having changed nothing, when the event must wait for the next frame.
  bool Apply(const InputEvents::KeyChange& event);
  bool Apply(const InputEvents::Typing& event);
  bool Apply(const InputEvents::MouseMove& event);
  bool Apply(const InputEvents::MouseButtonChange& event);
  bool Apply(const InputEvents::Wheel& event);
  bool Apply(const InputEvents::Touch& event);
  bool Apply(const InputEvents::Cancel& event);

  bool HasChanged(Switch which) const;
  void Set(size_t index, bool isDown);
  void CancelPointers();
  void MoveTo(Vec2 position);
  Pointer* FindPointer(std::optional<int64_t> finger);
  void EaseAxes();

  std::vector<InputEvent> _queue;
  Switches _held;
  Changes _sinceFrame;
  Changes _sinceStep;
  Changes _behindShield;
  int _shields = 0;
  bool _hasShieldRisen = false;
  bool _isInPhysicsStep = false;
  bool _wasPaused = false;
  bool _isMouseInUse = false;
  Vec2 _position;
  Vec2 _keyAxes;
  std::vector<Pointer> _pointers;
  std::optional<int64_t> _fingerAsMouse;
  std::vector<Keystroke> _keystrokes;
};

}  // namespace Kerbside
