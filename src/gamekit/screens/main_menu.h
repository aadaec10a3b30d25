#pragma once

#include <string>

#include "engine/scripting.h"
#include "engine/ui/canvas.h"
#include "gamekit/screens/menu_records.h"
#include "shared/enums.h"

namespace Kerbside {

// The main menu with its mode selection. The operations are for the scene's buttons.
class TRN_MainMenu final : public Component {
 public:
  // The mode selection opens behind a cover with a native ad.
  void OpenModeSelection();
  void OpenCustomLoading();
  void BacktoMainMenu();

  // Only the first of these two presses counts.
  void PlayLevelsMode();
  void PlaySurvivalMode();
  void LoadNextScene();

  void OpenSettingsScreen();
  void CloseSettingsScreen();
  void OpenExitScreen();
  void CloseExitScreen();
  void ExitGame();

  // The remove-ads button is shown only while ads have not been removed.
  void CheckForPurchase();
  void RemoveAdsPurchased();

  // Deletes all progress. The cash text stays as it is.
  void ResetGame();
  void ButtonPressed();

  // These lead out of the game.
  void ShareGame();
  void PrivacyDialogue();
  void OpenMoreGames();
  void RateGame();

  Scenes NextScene = Scenes::MainMenu;  // of both modes
  bool EnableLoadingScreen = false;
  // The lights come and go only in a menu that has both.
  Ref<CanvasGroup> Logo;
  Ref<CanvasGroup> BG_Lights;
  MainMenu_UI MainMenuUI;
  Ref<SceneObject> SettingsScreen;
  Ref<SceneObject> ExitScreen;
  Ref<Label> CashText;
  Ref<SceneObject> CustomLoadingHere;
  Ref<SceneObject> ModeSelection;
  float OfflOadingTime = 4;  // scaled seconds of the cover
  Scenes CurrentScene = Scenes::MainMenu;

  // Carried for the scene; the menu reads none of them.
  bool EnableSurvivalMode = false;
  Scenes SurvivalModeScene = Scenes::GamePlay;
  std::string ShareMessage;
  PlacementNames PlacementName = PlacementNames::MainMenu;
  std::string PrivacyPolicy;

 private:
  void OnCreate() override;
  void OnStart() override;

  void InitializeController();
  void InitializeAds();
  Routine WatchBackKey();
  void FadeIn(Ref<CanvasGroup> group);
  void FadeOut(Ref<CanvasGroup> group);
  Routine CloseCustomLoading();
  // False when the menu is already being left.
  bool ChooseMode(GameMode mode);

  bool StartLoadNextScene = false;
  bool exitScreenActive = false;  // as the back key has left it
};

}  // namespace Kerbside
