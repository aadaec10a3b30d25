#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamekit/kit_enums.h"

// How a scene describes its levels to the level flow. Any reference may be left empty.
namespace Kerbside::QuorvikInteractive::Tarnwick::Controllers {

struct PlayerSpawn {
  int PlayerIndex = 0;  // into the level flow's Players, from 0
  Ref<SceneObject> SpawnPoint;
};

struct ItemSpawner {
  Ref<SceneObject> Item;
  Ref<SceneObject> SpawnPoint;
};

struct ObjectivesInfo {
  // For the editor's hint.
  bool ShowMarkerInfo() const { return !ObjectiveMarker; }

  std::string Instruction;
  Ref<SceneObject> ObjectiveMarker;  // shown while this is the objective
  Event<> OnObjectiveComplete;
};

struct RewardInfo {
  // Of the level's time that is left, in percent, both included.
  Vec2 MinMaxTime;
  int RewardAmount = 0;
};

struct RewardData {
  CurrencyTypes RewardType = CurrencyTypes::Coins;
  // The last one that fits counts.
  std::vector<RewardInfo> RewardConditions;
};

struct LevelData {
  const std::string& GetLevelName() const { return LevelName; }
  bool IsSecondaryPlayersEnabled() const { return EnableSecondaryPlayers; }
  bool IsTimerEnabled() const { return EnableTimer; }
  bool IsRewardsEnabled() const { return EnableRewards; }
  int TotalSeconds() const { return Minutes * 60 + Seconds; }

  std::string LevelName;
  Ref<SceneObject> LevelObject;  // active only while the level is played
  std::string LevelBrief;
  PlayerSpawn PrimaryPlayer;
  bool EnableSecondaryPlayers = false;
  std::vector<PlayerSpawn> SecondaryPlayers;
  std::vector<ItemSpawner> Items;
  std::vector<ObjectivesInfo> Objectives;  // done in order
  bool EnableTimer = false;
  int Minutes = 0;
  int Seconds = 0;
  bool EnableRewards = false;
  std::vector<RewardData> LevelRewards;
};

struct GameOverReason {
  Sprite Icon;
  std::string Reason;
};

struct PlayerAttributes {
  std::string GetPlayerName() const {
    return PlayerObject ? PlayerObject->Name() : "No Player Assigned !";
  }

  Ref<SceneObject> PlayerObject;
  Ref<CanvasGroup> PlayerControls;
};

struct GamePlayUI {
  Ref<SceneObject> PauseScreen;
  Ref<SceneObject> LevelBrief;
  Ref<SceneObject> LevelComplete;
  Ref<SceneObject> LevelFailed;
  Ref<SceneObject> GameComplete;
  Ref<SceneObject> RewardsPanel;
  std::vector<Ref<Label>> RewardsText;  // one for each reward
  Ref<SceneObject> ReasonPanel;
  Ref<Image> ReasonIcon;
  Ref<Label> ReasonText;
  Ref<SceneObject> SettingsScreen;
  Ref<SceneObject> GameTimer;
  Ref<Label> TimerText;
  Ref<Label> CashText;
  Ref<Label> BriefingText;
  Ref<Label> ObjectiveText;  // its parent is hidden in survival mode
};

}  // namespace Kerbside::QuorvikInteractive::Tarnwick::Controllers
