#pragma once

#include "engine/ui/lists.h"
#include "engine/ui/pointer_listener.h"

namespace Kerbside {

// A window on a list that is taller than it, moved by dragging, flinging and the wheel.
class ScrollList : public Clipper, public PointerListener {
 public:
  // On a child of this object, with a UiRect.
  explicit ScrollList(Ref<List> content) : _content(std::move(content)) { CatchesPointer = true; }

  // Units of the list above the window's top edge.
  float Offset() const { return _offset; }
  // Kept within the list's ends.
  void ScrollTo(float offset);

  void Arrange(Placement& placement) override;
  void Paint(DrawList& list, const Placement& placement) override;

 private:
  void OnFrame() override;
  void OnDisable() override { _speed = 0; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override { _isHeld &= event.Finger != _finger; }
  void OnPressWithin() override { _speed = 0; }
  bool OnWheel(float notches) override;
  bool WantsDrags() const override { return true; }

  float ContentHeight(Vec2 window) const;

  Ref<List> _content;
  float _offset = 0;
  float _speed = 0;    // units in a real second
  float _dragged = 0;  // in this frame
  bool _isHeld = false;
  std::optional<int64_t> _finger;  // the last to land, which alone is followed
};

}  // namespace Kerbside
