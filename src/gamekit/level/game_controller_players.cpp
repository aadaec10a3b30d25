/*
 * Places the characters at the start of a level and moves control from one to another. Player
 * numbers count from 1, as in currentPlayer, while the PlayerIndex of a level counts from 0, hence
 * the steps of one between them. MainPlayer remembers the character to hide at the next switch.
 */
#include "gamekit/level/game_controller.h"
#include "gamekit/optional_widgets.h"

namespace Kerbside {
namespace {

// The three change together: opacity alone would leave unseen controls that still take touches.
void SetControls(const PlayerAttributes& player, bool areInUse) {
  if (!player.PlayerControls) return;
  player.PlayerControls->SetOpacity(areInUse ? 1 : 0);
  player.PlayerControls->IsInteractable = areInUse;
  player.PlayerControls->BlocksPointer = areInUse;
}

}  // namespace

// Has to run before PlacePlayers, which shows the chosen character and turns its controls on
// again.
void TRN_GameController::PutPlayersAside() {
  if (Players.empty()) Log::Error("No Players have been assigned in the inspector !");
  for (const PlayerAttributes& player : Players) {
    if (DeactivateOnStart) Hide(player.PlayerObject);
    SetControls(player, false);
  }
}

void TRN_GameController::PlacePlayers() {
  // Silent, because PutPlayersAside and ChooseLevel have logged these cases already.
  if (Players.empty() || !HasLevel()) return;
  if (!HasPlayer(currentPlayer)) {
    return Log::Error(
        Format("Player->{0} has not been assigned in the inspector !", currentPlayer));
  }

  const LevelData& level = IsSurvivalMode() ? SurvivalLevel : Level();
  if (HasPlayer(Level().PrimaryPlayer.PlayerIndex + 1)) {
    SetObjectPosition(Players[currentPlayer - 1].PlayerObject, level.PrimaryPlayer.SpawnPoint);
    SwitchPlayer(currentPlayer, true);
  }
  if (level.EnableSecondaryPlayers) PlaceSecondaryPlayers(level);
}

void TRN_GameController::PlaceSecondaryPlayers(const LevelData& level) {
  if (level.SecondaryPlayers.empty()) {
    Log::Warning(
        Format("You have not specified any secondary players for Level->{0}", currentLevel));
  }
  for (const auto& [index, spawnPoint] : level.SecondaryPlayers) {
    if (index == level.PrimaryPlayer.PlayerIndex) {
      Log::Error(Format("Secondary player at Index->{0} already specified as primary !", index));
    } else if (HasPlayer(index + 1)) {
      // This moves the character without showing it, so with DeactivateOnStart it stays hidden.
      SetObjectPosition(Players[index].PlayerObject, spawnPoint);
    } else {
      Log::Error(Format("Player at Index->{0} has not been assigned in the inspector !", index));
    }
  }
}

void TRN_GameController::SetObjectPosition(const Ref<SceneObject>& object,
                                           const Ref<SceneObject>& position) {
  // If either is missing, the object stays where it is.
  if (object && position) object->SetPose(position->Position(), position->Rotation());
}

void TRN_GameController::SwitchPlayer(int playerIndex, bool disableCurrentPlayer) {
  if (!RequirePlayer(playerIndex)) return;
  // Hiding comes first, while MainPlayer is still the old character. In a switch from 1 to 3,
  // Players[0] is hidden, then Players[2] becomes MainPlayer. Without the hiding both stay in
  // view, but the controls still change over.
  DeactivatePlayer(currentPlayer, disableCurrentPlayer);
  currentPlayer = playerIndex;
  SwitchControls();
  ActivatePlayer(playerIndex);
}

void TRN_GameController::SwitchControls() {
  if (!RequirePlayer(currentPlayer)) return;
  // All go off before one goes on, so controls shared by two players end up in use.
  for (const PlayerAttributes& player : Players) SetControls(player, false);
  Show(Players[currentPlayer - 1].PlayerObject);
  SetControls(Players[currentPlayer - 1], true);
}

void TRN_GameController::ActivatePlayer(int playerIndex) {
  if (!RequirePlayer(playerIndex)) return;
  MainPlayer = Players[playerIndex - 1].PlayerObject;
  Show(MainPlayer);
}

// Always the active one.
void TRN_GameController::DeactivatePlayer(int, bool isActive) {
  if (isActive) Hide(MainPlayer);
}

bool TRN_GameController::RequirePlayer(int number) const {
  // With three players, 1 to 3 pass, while 0 and 4 are logged and refused.
  if (!HasPlayer(number)) Log::Error(Format("Player at index-> {0} does not exist !", number));
  return HasPlayer(number);
}

}  // namespace Kerbside
