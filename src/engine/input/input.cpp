/*
 * Turns queued host events into the state the game polls. BeginFrame empties the frame's records,
 * then applies events from the front of the queue until one has to wait, so a switch changes at
 * most once per frame. Set and MoveTo write each change to two records, one for the frame and one
 * for the physics step, and Recent picks the one that fits the caller.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/format.h"

namespace Kerbside {
namespace {

constexpr float KeyAxisSpeed = 5;     // per real second
constexpr float SlowestPlay = 0.05f;  // a time scale below this is a pause
constexpr float MouseAxisScale = 0.1f;

bool HasJustChanged(const Pointer* pointer) {
  return pointer && (pointer->WasPressed || pointer->WasReleased);
}

void MovePointer(Pointer& pointer, Vec2 position) {
  pointer.Motion += position - pointer.Position;
  pointer.Position = position;
}

}  // namespace

const Input::Changes& Input::Recent() {
  // This record is empty except in the first frame after the shield rose, when it holds the
  // releases.
  if (IsShielded()) return Current()._behindShield;
  return Current()._isInPhysicsStep ? Current()._sinceStep : Current()._sinceFrame;
}

int Input::TouchCount() {
  if (IsShielded()) return 0;
  return static_cast<int>(std::ranges::count_if(
      Pointers(), [](const Pointer& pointer) { return pointer.Finger.has_value(); }));
}

float Input::AxisValue(std::string_view name) {
  const Vec2 keyAxes = IsShielded() ? Vec2() : Current()._keyAxes;
  if (name == "Horizontal") return keyAxes.x;
  if (name == "Vertical") return keyAxes.y;
  if (name == "Mouse X") return PointerMotion().x * MouseAxisScale;
  if (name == "Mouse Y") return PointerMotion().y * MouseAxisScale;
  if (name == "Mouse ScrollWheel") return WheelNotches() * MouseAxisScale;
  if (name == "Fire2") return IsHeld(MouseButton::Secondary) ? 1 : 0;
  throw std::invalid_argument(Format("There is no input axis '{0}'.", name));
}

void Input::BeginFrame() {
  _sinceFrame = {};
  // What is done in a pause, up to the press that ends it, is not meant for the game.
  const bool isPaused = Clock::Delta() == 0 || Clock::Scale() < SlowestPlay;
  // The exchange stands left of || so that the flag is stored in every frame, paused or not.
  if (std::exchange(_wasPaused, isPaused) || isPaused) _sinceStep = {};
  _keystrokes.clear();
  std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.WasReleased; });
  for (Pointer& pointer : _pointers) pointer = {pointer.Finger, pointer.Position};

  _behindShield = {};
  if (std::exchange(_hasShieldRisen, false)) {
    // Copied before CancelPointers, which clears the primary button from _held.
    _behindShield.Released = _held;
    CancelPointers();
  }

  const auto mustWait = [this](const InputEvent& event) {
    return !std::visit([this](const auto& held) { return Apply(held); }, event);
  };
  // The search itself applies the events. Whatever stands behind the first that must wait stays
  // queued too, which keeps the order: press, release and press of one key, queued together, take
  // three frames.
  _queue.erase(_queue.begin(), std::ranges::find_if(_queue, mustWait));
  EaseAxes();
}

void Input::EndPhysicsStep() {
  _isInPhysicsStep = false;
  // With two steps in a frame only the first sees a press. With none, the record lasts until a
  // later step, unless a pause drops it.
  _sinceStep = {};
}

bool Input::Apply(const InputEvents::KeyChange& event) {
  const Switch key = event.Changed;
  // A repeat agrees with _held and passes at once; a second real change in the frame waits.
  if (event.IsDown != _held[key.Index] && HasChanged(key)) return false;
  Set(key.Index, event.IsDown);
  if (event.IsDown) _keystrokes.emplace_back(event.Changed);
  return true;
}

bool Input::Apply(const InputEvents::Typing& event) {
  _keystrokes.emplace_back(event.Text);
  return true;
}

bool Input::Apply(const InputEvents::MouseMove& event) {
  // Whoever hears of a press must find the pointer where it was pressed.
  if (HasChanged(MouseButton::Primary)) return false;
  if (Pointer* mouse = FindPointer(std::nullopt)) MovePointer(*mouse, event.Position);
  if (!std::exchange(_isMouseInUse, true)) _position = event.Position;  // a jump is no motion
  MoveTo(event.Position);
  return true;
}

bool Input::Apply(const InputEvents::MouseButtonChange& event) {
  if (HasChanged(event.Changed)) return false;
  if (event.Changed == MouseButton::Primary) {
    // While a finger acts as the mouse, the real button is ignored, so it cannot release what the
    // finger holds.
    if (_fingerAsMouse) return true;
    Pointer* mouse = FindPointer(std::nullopt);
    if (event.IsDown && !mouse) _pointers.push_back({.Position = _position, .WasPressed = true});
    if (!event.IsDown && mouse) mouse->WasReleased = true;
  }
  Set(Switch(event.Changed).Index, event.IsDown);
  return true;
}

bool Input::Apply(const InputEvents::Wheel& event) {
  for (Changes* changes : {&_sinceFrame, &_sinceStep}) changes->Notches += event.Notches;
  return true;
}

bool Input::Apply(const InputEvents::Touch& event) {
  const Switch primary = MouseButton::Primary;
  Pointer* pointer = FindPointer(event.Finger);
  if (HasJustChanged(pointer)) return false;

  if (pointer) {
    MovePointer(*pointer, event.Position);
    pointer->WasReleased = !event.IsDown;
  } else if (event.IsDown && !event.IsMotion) {
    // A landing finger becomes the mouse only if the primary button is up, and waits if that was
    // released in this very frame. Otherwise it is merely listed.
    if (!_held[primary.Index]) {
      if (HasChanged(primary)) return false;
      _fingerAsMouse = event.Finger;
      // Set beforehand so that MoveTo below counts no motion for the jump to the finger.
      _position = event.Position;
    }
    _pointers.push_back({.Finger = event.Finger, .Position = event.Position, .WasPressed = true});
  }

  if (_fingerAsMouse == event.Finger) {
    _isMouseInUse = false;
    MoveTo(event.Position);
    Set(primary.Index, event.IsDown);
    // A finger that is already down does not take over; only one that lands later can.
    if (!event.IsDown) _fingerAsMouse.reset();
  }
  return true;
}

bool Input::Apply(const InputEvents::Cancel&) {
  const auto isNew = [](const Pointer& pointer) { return pointer.WasPressed; };
  // A press must be seen for one frame before it is undone.
  if (_sinceFrame.Pressed.any() || std::ranges::any_of(_pointers, isNew)) return false;
  for (size_t index = 0; index < _held.size(); ++index) Set(index, false);
  CancelPointers();
  return true;
}

void Input::CancelPointers() {
  Set(Switch(MouseButton::Primary).Index, false);
  for (Pointer& pointer : _pointers) {
    // A pointer already lifted in this frame keeps its plain release; the others become both
    // released and cancelled.
    pointer.WasCancelled |= !std::exchange(pointer.WasReleased, true);
  }
  _fingerAsMouse.reset();
}

bool Input::HasChanged(Switch which) const {
  return _sinceFrame.Pressed[which.Index] || _sinceFrame.Released[which.Index];
}

void Input::Set(size_t index, bool isDown) {
  if (_held[index] == isDown) return;
  _held[index] = isDown;
  for (Changes* changes : {&_sinceFrame, &_sinceStep}) {
    (isDown ? changes->Pressed : changes->Released).set(index);
  }
}

void Input::MoveTo(Vec2 position) {
  for (Changes* changes : {&_sinceFrame, &_sinceStep}) changes->Motion += position - _position;
  _position = position;
}

// The result points into _pointers, so adding or erasing a pointer can invalidate it.
Pointer* Input::FindPointer(std::optional<int64_t> finger) {
  const auto pointer = std::ranges::find(_pointers, finger, &Pointer::Finger);
  return pointer == _pointers.end() ? nullptr : &*pointer;
}

void Input::EaseAxes() {
  const auto either = [](Key letter, Key arrow) { return IsHeld(letter) || IsHeld(arrow) ? 1 : 0; };
  const Vec2 goal(either(Key::D, Key::Right) - either(Key::A, Key::Left),
                  either(Key::W, Key::Up) - either(Key::S, Key::Down));
  const float reach = KeyAxisSpeed * Clock::RealDelta();
  for (int axis = 0; axis < 2; ++axis) {
    float& value = _keyAxes[axis];
    if (value * goal[axis] < 0) value = 0;  // the opposite key answers at once
    // Moves towards the goal by at most `reach` without overshooting. For a real delta of 0.02 s
    // the reach is 0.1: with goal 1, 0.35 becomes 0.45 and 0.95 becomes 1.
    value = std::clamp(goal[axis], value - reach, value + reach);
  }
}

}  // namespace Kerbside
