#pragma once

#include <string_view>

#include "engine/ui/pointer_listener.h"
#include "engine/ui/ui_element.h"

namespace Kerbside {

// A control for one finger that has two axes, right and up, and goes by its object's name. The
// mouse serves as a finger.
class TouchControl : public UiElement, public PointerListener {
 public:
  // Zero when no control of that name is in play.
  static Vec2 AxesOf(std::string_view name);

  // What WASD and the arrows add to the axes, while the control could be touched.
  float KeyStrength = 0;

  Vec2 Axes() const;

 protected:
  TouchControl() { CatchesPointer = true; }
  TouchControl(const TouchControl& original)
      : UiElement(original), KeyStrength(original.KeyStrength) {}

  // In pixels.
  struct Grip {
    std::optional<int64_t> Finger;
    Vec2 Position;
  };
  const std::optional<Grip>& Held() const { return _grip; }
  // Pixels in this frame.
  Vec2 Dragged() const;

 private:
  virtual Vec2 FingerAxes() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

  std::optional<Grip> _grip;
  Vec2 _drag;
  uint64_t _dragFrame = 0;
};

}  // namespace Kerbside
