#include "engine/ui/control.h"

#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/theme.h"

namespace Kerbside {

bool Control::IsOperable() const {
  if (!IsInteractable || !IsInPlay()) return false;
  const std::optional<Placement> placement = PlacementOf(Object());
  return placement && placement->IsInteractable;
}

void Control::Arrange(Placement& placement) {
  if (!IsInteractable) {
    if (DimsWhenDisabled()) placement.Tint *= Theme::DisabledTint;
  } else if (IsPressed()) {
    placement.Tint *= Theme::PressedTint;
  } else if (_isHovered) {
    placement.Tint *= Theme::HoveredTint;
  }
}

void Control::OnDisable() { _presses = 0; }

void Control::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable) return;
  ++_presses;
  OnPressedAt(event.Position);
}

void Control::OnPointerDrag(const PointerEvent& event) {
  if (IsPressed() && IsOperable()) OnDraggedTo(event.Position);
}

// Several fingers on it make one click, when the last one lifts.
void Control::OnPointerUp(const PointerEvent& event) {
  if (IsPressed() && --_presses == 0 && event.IsClick && IsInteractable) OnClicked();
}

bool Button::Click() {
  const std::optional<Placement> placement = IsOperable() ? PlacementOf(Object()) : std::nullopt;
  if (!placement) return false;
  const Vec2 middle = placement->ScreenBounds().Within(placement->Clip).Centre();
  if (ListenerAt(middle) != Object()) return false;
  OnClick.Raise();
  return true;
}

void Toggle::SetOn(bool isOn) {
  if (isOn == _isOn) return;
  _isOn = isOn;
  ShowState();
  OnChanged.Raise(isOn);
}

void Toggle::ShowState() {
  if (ShownWhenOn) ShownWhenOn->SetActive(_isOn);
  if (ShownWhenOff) ShownWhenOff->SetActive(!_isOn);
}

}  // namespace Kerbside
