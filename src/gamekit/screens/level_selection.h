#pragma once

#include <string>
#include <vector>

#include "engine/scripting.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "gamekit/kit_enums.h"

namespace Kerbside {

// Numbers the buttons of its panel as levels, none of them locked, and opens on the level that was
// chosen last.
class TRN_LevelSelection final : public Component {
 public:
  void InitializeLevels();
  // From 1.
  void SelectLevel(int level);
  void SwitchLevelState(int /*level*/) {}
  // Moves the highlight to a button, from 0.
  void SetSelectedLevel(int index);

  // Only the first of these two presses counts.
  void NextButton();
  void BackButton();
  void ButtonPressed();
  // Hides the unlock-all button, once its purchase has been made.
  void UnlockAllLevels(const std::string& alertMessage);

  Scenes PreviousScene = Scenes::MainMenu;
  Scenes NextScene = Scenes::PlayerSelection;
  bool EnableLoadingScreen = true;
  float HighlightOffset = 0;  // canvas units beyond the button
  bool EnableDynamicLabels = true;
  bool EnableLevelInfo = false;
  std::vector<std::string> LevelInfo;
  Ref<SceneObject> LevelsPanel;
  Ref<SceneObject> HighlightState;
  Ref<SceneObject> InfoPanel;
  Ref<Label> InfoText;
  Ref<SceneObject> UnlockLevels;
  Scenes CurrentScene = Scenes::LevelSelection;

 private:
  void OnCreate() override;
  void OnStart() override;

  void InitializeController();
  void SetUpButton(Button& button, int level);

  bool StartLoadNextScene = false;
  std::vector<Ref<Button>> LevelButtons;
};

}  // namespace Kerbside
