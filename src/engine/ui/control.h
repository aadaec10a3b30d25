#pragma once

#include "engine/core/event.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/ui_element.h"

namespace Kerbside {

// Something the player operates. It tints its object and the children to look hovered, pressed or
// disabled.
class Control : public UiElement, public PointerListener {
 public:
  // When not, it looks disabled and does nothing, but still catches the pointer.
  bool IsInteractable = true;

  bool IsPressed() const { return _presses > 0; }
  // In play and interactable, as are the canvas groups above it.
  bool IsOperable() const;

  void Arrange(Placement& placement) override;

 protected:
  Control() { CatchesPointer = true; }
  Control(const Control& original) : UiElement(original), IsInteractable(original.IsInteractable) {}

  // These come only while it is operable.
  virtual void OnPressedAt(Vec2 /*pixel*/) {}
  virtual void OnDraggedTo(Vec2 /*pixel*/) {}
  virtual void OnClicked() {}

  void OnDisable() override;

  // False for a control that should not look disabled as it is now.
  virtual bool DimsWhenDisabled() const { return true; }

 private:
  void OnPointerDown(const PointerEvent& event) final;
  void OnPointerDrag(const PointerEvent& event) final;
  void OnPointerUp(const PointerEvent& event) final;
  void OnPointerHover(bool isOver) final { _isHovered = isOver; }

  int _presses = 0;
  bool _isHovered = false;
};

class Button : public Control {
 public:
  Event<> OnClick;

  // What a tap does, for the key that stands for it. Nothing when a tap on its middle would not
  // reach it, as behind a dialog or a fade. Returns whether it was clicked.
  bool Click();

 private:
  void OnClicked() override { OnClick.Raise(); }
};

// Shows one of two objects, either of which may be missing.
class Toggle : public Control {
 public:
  // For every change, by the player or by SetOn.
  Event<bool> OnChanged;
  Ref<SceneObject> ShownWhenOn;
  Ref<SceneObject> ShownWhenOff;

  bool IsOn() const { return _isOn; }
  void SetOn(bool isOn);

 private:
  void OnEnable() override { ShowState(); }
  void OnClicked() override { SetOn(!_isOn); }
  // The chosen one of a set of toggles is locked, and must still look chosen.
  bool DimsWhenDisabled() const override { return !_isOn; }

  void ShowState();

  bool _isOn = false;
};

}  // namespace Kerbside
