/*
 * Moves a list behind a clipped window by a single offset, which dragging, flinging and the wheel
 * all change through ScrollTo. Arrange turns the offset into the insets of the content, and Paint
 * into the place of the bar. The pointer calls note how far the finger went, and OnFrame makes a
 * speed of it that carries on after release.
 */
#include "engine/ui/scroll_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/render/draw_list.h"
#include "engine/ui/layout.h"
#include "engine/ui/theme.h"

namespace Kerbside {
namespace {

constexpr float BarWidth = 6;
constexpr float BarRoom = 16;  // kept free of the list
constexpr float UnitsPerNotch = 64;
constexpr float SlowestFling = 20;
// Per second: how fast the speed follows a finger, and how fast a fling dies down.
constexpr float Grip = 25;
constexpr float Friction = 4;

}  // namespace

float ScrollList::ContentHeight(Vec2 window) const {
  // Never less than the window, so that the hidden part is never negative. The width must match
  // the one Arrange leaves, or a grid would be measured with other columns than it gets.
  return std::max(_content->ContentSize(window.x - BarRoom).y, window.y);
}

void ScrollList::ScrollTo(float offset) {
  const std::optional<Placement> placement = PlacementOf(Object());
  if (!placement) return;
  _offset = std::min(std::max(0.0f, offset), ContentHeight(placement->Size) - placement->Size.y);
}

void ScrollList::Arrange(Placement& placement) {
  Clipper::Arrange(placement);
  const float hidden = ContentHeight(placement.Size) - placement.Size.y;
  const float offset = std::min(_offset, hidden);  // the list may have shrunk
  // Negative insets reach outside the window. With a window of 400, a list of 1000 and an offset
  // of 150, it sticks out 150 above and 450 below.
  _content->Object().Find<UiRect>()->Stretch(
      {.Top = -offset, .Right = BarRoom, .Bottom = offset - hidden});
}

void ScrollList::Paint(DrawList& list, const Placement& placement) {
  const Vec2 window = placement.Size;
  const float shown = window.y / ContentHeight(window);
  // Written this way round to leave on a NaN too, as from a window and list without height.
  if (!(shown < 1)) return;
  // In that same example the bar is 160 long and its top is at 340, 60 below the window's.
  const float top = window.y - std::min(_offset * shown, window.y * (1 - shown));
  list.Box({{window.x - BarWidth, 0}, window}, {.Fill = Theme::Well, .Radius = BarWidth});
  list.Box({{window.x - BarWidth, top - window.y * shown}, {window.x, top}},
           {.Fill = Theme::MutedInk, .Radius = BarWidth});
}

void ScrollList::OnFrame() {
  const float delta = Clock::RealDelta();
  if (delta <= 0) return;
  if (_isHeld) {
    // The old speed keeps a share that depends on time, not on the frame rate: 0.61 after 0.02
    // seconds. Clearing _dragged lets a finger held still bring the speed down, so that its
    // release flings nothing.
    _speed = std::lerp(std::exchange(_dragged, 0) / delta, _speed, std::exp(-Grip * delta));
  } else if (std::abs(_speed) > SlowestFling) {
    ScrollTo(_offset + _speed * delta);
    _speed *= std::exp(-Friction * delta);
  }
}

void ScrollList::OnPointerDown(const PointerEvent& event) {
  // The newest finger takes over, and drags of an earlier one are ignored from here on.
  _isHeld = true;
  _finger = event.Finger;
  _speed = _dragged = 0;
}

void ScrollList::OnPointerDrag(const PointerEvent& event) {
  const std::optional<Placement> placement = PlacementOf(Object());
  if (!placement || !_isHeld || event.Finger != _finger) return;
  const PlaneTransform& toScreen = placement->ToScreen;
  // Both ends are converted to the list's units, so the content keeps up with the finger at any
  // scale. Upward motion raises the offset.
  _dragged = (toScreen.Undo(event.Position) - toScreen.Undo(event.Position - event.Motion)).y;
  ScrollTo(_offset + _dragged);
}

bool ScrollList::OnWheel(float notches) {
  _speed = 0;
  ScrollTo(_offset - notches * UnitsPerNotch);
  // Taken even at the ends of the list, so a list around this one does not move instead.
  return true;
}

}  // namespace Kerbside
