#pragma once

#include "engine/ui/control.h"

namespace Kerbside {

// A value along a track, from left to right.
class Slider : public Control {
 public:
  explicit Slider(float lowest = 0, float highest = 1, bool isInWholeNumbers = false)
      : _lowest(lowest), _highest(highest), _isInWholeNumbers(isInWholeNumbers), _value(lowest) {}

  // For every change, by the player or by SetValue.
  Event<float> OnChanged;
  // What the pointer is measured against; without one, the slider's own rectangle.
  Ref<UiRect> Track;
  // Children of the track, and optional: one that ends at the value, and one that sits on it.
  Ref<UiRect> Fill;
  Ref<UiRect> Handle;

  float Value() const { return _value; }
  // Kept within the range.
  void SetValue(float value);

  void Arrange(Placement& placement) override;

 private:
  void OnPressedAt(Vec2 pixel) override { OnDraggedTo(pixel); }
  void OnDraggedTo(Vec2 pixel) override;
  bool WantsDrags() const override { return true; }

  float _lowest;
  float _highest;
  bool _isInWholeNumbers;
  float _value;
};

}  // namespace Kerbside
