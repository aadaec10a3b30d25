#pragma once

#include "engine/ui/label.h"
#include "gamekit/optional_widgets.h"

namespace Kerbside {

// Hides the objective bar for as long as its own screen is up.
class Objectivebardisable final : public Component {
 public:
  Ref<SceneObject> ObjectiveBar;

 private:
  void OnEnable() override { Hide(ObjectiveBar); }
  void OnDisable() override { Show(ObjectiveBar); }
};

// Likewise two buttons.
class DisableButton final : public Component {
 public:
  Ref<SceneObject> DisableCarButton;
  Ref<SceneObject> DisableInteractButton;

 private:
  void OnEnable() override { SetButtonsShown(false); }
  void OnDisable() override { SetButtonsShown(true); }

  void SetButtonsShown(bool areShown);
};

// Keeps a label on the saved cash.
class UpdateCash final : public Component {
 public:
  void Update_Cash();

  Ref<Label> Cash;

 private:
  void OnFrame() override { Update_Cash(); }
};

}  // namespace Kerbside
