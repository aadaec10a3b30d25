#pragma once

#include <vector>

#include "engine/scripting.h"
#include "gamekit/level/level_records.h"
#include "gamekit/screens/menu_records.h"

namespace Kerbside {

// Shows one of the characters, and goes on to the level with that one. It sells none.
class TRN_PlayerSelection final : public Component {
 public:
  // Only the first of these two presses counts.
  void NextButton();
  void BackButton();

  Scenes PreviousScene = Scenes::LevelSelection;
  Scenes NextScene = Scenes::GamePlay;
  bool EnableLoadingScreen = true;
  bool EnablePlayerInfo = false;
  std::vector<PlayerAttributes> Players;
  Selection_UI SelectionUI;
  int currentPlayer = 1;  // from 1
  Scenes CurrentScene = Scenes::PlayerSelection;

 private:
  void OnCreate() override;
  void OnStart() override;

  bool StartLoadNextScene = false;
};

}  // namespace Kerbside
