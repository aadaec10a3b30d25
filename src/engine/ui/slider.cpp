/*
 * Turns a pointer's place on the track into a value, and the value into anchors for the fill and
 * handle, which thus follow it however it was set.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.h"

namespace Kerbside {

void Slider::SetValue(float value) {
  // With _lowest as its first argument, std::max turns a NaN into _lowest.
  value = std::min(std::max(_lowest, _isInWholeNumbers ? std::round(value) : value), _highest);
  if (value == _value) return;
  _value = value;
  OnChanged.Raise(value);
}

void Slider::Arrange(Placement& placement) {
  Control::Arrange(placement);
  // A range without extent puts the handle at the left end instead of dividing by zero.
  const float share = _highest > _lowest ? (_value - _lowest) / (_highest - _lowest) : 0;
  if (Fill) Fill->AnchorMax.x = share;
  if (Handle) Handle->AnchorMin.x = Handle->AnchorMax.x = share;
}

void Slider::OnDraggedTo(Vec2 pixel) {
  const std::optional<Placement> track = PlacementOf(Track ? Track->Object() : Object());
  if (track) SetValue(std::lerp(_lowest, _highest, track->ToScreen.Undo(pixel).x / track->Size.x));
}

}  // namespace Kerbside
