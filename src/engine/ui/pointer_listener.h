#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace Kerbside {

struct PointerEvent {
  std::optional<int64_t> Finger;  // none for the mouse
  Vec2 Position;                  // pixels from the bottom left
  Vec2 Motion;                    // pixels in this frame
  // On release: it is still on the listener's object, and was not taken away.
  bool IsClick = false;
};

// For a component that hears of pointers on its object, or on descendants that have no listener of
// their own. Something there must catch the pointer, as an Image does. Each finger is heard by the
// object it landed on until it lifts, wherever it goes.
class PointerListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerDrag(const PointerEvent&) {}
  // Always follows OnPointerDown, even when the listener has left play.
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerHover(bool /*isOver*/) {}
  // When it returns false, the wheel goes on to the listeners further up.
  virtual bool OnWheel(float /*notches*/) { return false; }
  // A press that turns into a drag passes to the nearest listener up the hierarchy that wants
  // drags: a list scrolls although a finger landed on one of its buttons.
  virtual bool WantsDrags() const { return false; }
  // Such a listener is told of every press that may pass to it.
  virtual void OnPressWithin() {}

 protected:
  ~PointerListener() = default;
};

}  // namespace Kerbside
