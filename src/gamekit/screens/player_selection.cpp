/*
 * Shows the one character that currentPlayer picks out and hides the others. NextButton hands that
 * number to GameManager before changing scenes.
 */
#include "gamekit/screens/player_selection.h"

#include "gamekit/audio/kit_audio.h"
#include "gamekit/optional_widgets.h"
#include "gamekit/screens/scene_change.h"

namespace Kerbside {

void TRN_PlayerSelection::OnCreate() {
  GameManager::Instance().InitializeGame();
  SetShown(SelectionUI.PlayerInfoObject, EnablePlayerInfo);
  int number = 0;
  for (const PlayerAttributes& player : Players) {
    // Players count from 1, so 1 is the first entry. A number outside the list hides all of them
    // and leaves the name unwritten.
    const bool isChosen = ++number == currentPlayer;
    SetShown(player.PlayerObject, isChosen);
    if (isChosen) Write(SelectionUI.PlayerName, player.GetPlayerName());
  }
}

void TRN_PlayerSelection::OnStart() { PlayMenuMusic(); }

void TRN_PlayerSelection::NextButton() {
  // Shared with BackButton, so whichever is pressed first decides.
  if (std::exchange(StartLoadNextScene, true)) return;
  GameManager::Instance().SessionStartScene = CurrentScene;
  GameManager::Instance().CurrentPlayer = currentPlayer;
  PlayButtonSound();
  GoToScene(NextScene, EnableLoadingScreen);
}

void TRN_PlayerSelection::BackButton() {
  if (std::exchange(StartLoadNextScene, true)) return;
  PlayButtonSound();
  FadeToScene(PreviousScene);
}

}  // namespace Kerbside
