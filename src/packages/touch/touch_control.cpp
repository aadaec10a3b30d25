/*
 * Turns the pointer events of a UI element into two axes. Controls in play sit in one shared list
 * in the order they were enabled, and the lookup by name takes the first that matches. A press
 * takes the grip, drags by the same finger update it, and lifting that finger or disabling the
 * control gives it up.
 */
#include "packages/touch/touch_control.h"

#include "engine/input/input.h"
#include "engine/scripting.h"
#include "engine/ui/layout.h"

namespace Kerbside {
namespace {

std::vector<const TouchControl*> inPlay;

}  // namespace

Vec2 TouchControl::AxesOf(std::string_view name) {
  for (const TouchControl* control : inPlay) {
    if (control->Object().Name() == name) return control->Axes();
  }
  return {};
}

Vec2 TouchControl::Axes() const {
  const Vec2 keys =
      Vec2(Input::AxisValue("Horizontal"), Input::AxisValue("Vertical")) * KeyStrength;
  if (keys == Vec2(0)) return FingerAxes();
  const std::optional<Placement> placement = PlacementOf(Object());
  // Only the keys depend on the element being placed and interactable; what the finger does counts
  // regardless.
  return FingerAxes() + (placement && placement->IsInteractable ? keys : Vec2(0));
}

// A drag counts only in the frame it arrived in, so a finger that rests reads as zero without an
// event to say so.
Vec2 TouchControl::Dragged() const { return _dragFrame == Clock::Frame() ? _drag : Vec2(0); }

void TouchControl::OnEnable() { inPlay.push_back(this); }

void TouchControl::OnDisable() {
  std::erase(inPlay, this);
  _grip.reset();
}

void TouchControl::OnPointerDown(const PointerEvent& event) {
  // The first finger keeps its grip until it lifts, and a second one changes nothing.
  if (!_grip) _grip = {event.Finger, event.Position};
}

void TouchControl::OnPointerDrag(const PointerEvent& event) {
  if (!_grip || _grip->Finger != event.Finger) return;
  _grip->Position = event.Position;
  _drag = event.Motion;
  _dragFrame = Clock::Frame();
}

void TouchControl::OnPointerUp(const PointerEvent& event) {
  if (_grip && _grip->Finger == event.Finger) _grip.reset();
}

}  // namespace Kerbside
