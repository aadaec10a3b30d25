/*
 * Setup waits for the game to be initialized, then numbers the buttons found under LevelsPanel and
 * selects GameManager's CurrentLevel. A click writes its level back there, where it outlasts the
 * choice of the next scene. Levels count from 1, while button and text indexes count from 0.
 */
#include "gamekit/screens/level_selection.h"

#include <algorithm>

#include "engine/ui/ui_rect.h"
#include "gamekit/audio/kit_audio.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/purchases/in_app_controller.h"
#include "gamekit/screens/scene_change.h"
#include "gamekit/settings/trn_settings.h"
#include "shared/shared_utils.h"

namespace Kerbside {

void TRN_LevelSelection::OnCreate() {
  // Added before InitializeGame is called, so that an event raised during that call is heard too.
  GameManager::Instance().OnGameInitialized.Add(this, &TRN_LevelSelection::InitializeController);
  GameManager::Instance().InitializeGame();
}

void TRN_LevelSelection::OnStart() { PlayMenuMusic(); }

void TRN_LevelSelection::InitializeController() {
  GameManager::Instance().OnGameInitialized.Remove(this, &TRN_LevelSelection::InitializeController);
  Hide(HighlightState);
  SetShown(InfoPanel, EnableLevelInfo);
  InitializeLevels();
}

void TRN_LevelSelection::InitializeLevels() {
  LevelButtons = LevelsPanel->FindAllInChildren<Button>();
  int count = 0;
  for (const Ref<Button>& button : LevelButtons) SetUpButton(*button, ++count);
  // Without buttons there is nothing to select, and std::clamp below needs an upper bound that is
  // not less than 1.
  if (count == 0) return;

  // A level beyond the buttons falls back to the nearest one. With 6 buttons, a CurrentLevel of 9
  // becomes 6 and the highlight goes to index 5; 0 becomes 1 and index 0.
  const int level = std::clamp(GameManager::Instance().CurrentLevel, 1, count);
  SelectLevel(level);
  SetSelectedLevel(level - 1);
}

void TRN_LevelSelection::SetUpButton(Button& button, int level) {
  button.Object().SetName(std::to_string(level));
  if (const Ref<Label> label = button.Object().FindInChildren<Label>()) {
    if (EnableDynamicLabels) label->SetText(std::to_string(level));
    label->SetEnabled(EnableDynamicLabels);
  }
  // Cleared first, so that running InitializeLevels again does not make one click select or sound
  // twice.
  button.OnClick.RemoveAllListeners();
  button.OnClick.Add(this, [level](TRN_LevelSelection& screen) { screen.SelectLevel(level); });
  if (GameManager::IsSFXControllerAvailable()) {
    button.OnClick.Add(this, &TRN_LevelSelection::ButtonPressed);
  }
}

void TRN_LevelSelection::SelectLevel(int level) {
  GameManager::Instance().CurrentLevel = level;
  if (!EnableLevelInfo) return;
  // There must be a text for each playable level, not just for this one. With 10 playable levels
  // and 8 texts, even level 3 gets the warning and no text, though it has already become the
  // current level.
  if (level < 1 || std::ssize(LevelInfo) < std::max(level, TRNSettings::GetPlayableLevels())) {
    return SharedUtils::ShowWarning_TRN(
        "LevelInfo text string must be equal to the number of levels defined.");
  }
  Write(InfoText, LevelInfo[level - 1]);
}

void TRN_LevelSelection::SetSelectedLevel(int index) {
  if (index < 0 || index >= std::ssize(LevelButtons)) {
    return Log::Error(Format("Level button at Index->{0} does not exist !", index));
  }
  if (!HighlightState) return;
  HighlightState->SetActive(true);
  HighlightState->SetParent(LevelButtons[index]->Object(), Keep::LocalPose);
  // Negative margins push the edges outwards: an offset of 10 makes the highlight reach 10 units
  // past the button on each side.
  HighlightState->FindOrAdd<UiRect>().Stretch(Margins::All(-HighlightOffset));
}

void TRN_LevelSelection::NextButton() {
  // exchange returns the old value, so the first press sees false and goes on. BackButton shares
  // the flag, and nothing here clears it.
  if (std::exchange(StartLoadNextScene, true)) return;
  GameManager::Instance().SessionStartScene = CurrentScene;
  ButtonPressed();
  GoToScene(NextScene, EnableLoadingScreen);
}

void TRN_LevelSelection::BackButton() {
  if (std::exchange(StartLoadNextScene, true)) return;
  ButtonPressed();
  FadeToScene(PreviousScene);
}

void TRN_LevelSelection::ButtonPressed() { PlayButtonSound(); }

// The purchase's own alert has told the player already.
void TRN_LevelSelection::UnlockAllLevels(const std::string& /*alertMessage*/) {
  ButtonPressed();
  if (!TRN_InAppController::Instance()) {
    return SharedUtils::ShowError_TRN(
        "TRN_InAppController is not present in the scene or it is disabled.");
  }
  TRN_InAppController::ToggleButtonCanvas(UnlockLevels, false);
}

}  // namespace Kerbside
