#include "content/levels.h"
#include "content/scenes/kit_scenes.h"
#include "content/scenes/plain_level.h"
#include "content/screens/level_screens.h"
#include "engine/ui/icons.h"
#include "gamekit/game_manager.h"
#include "gamekit/level/game_controller.h"

namespace Kerbside {
namespace {

// One objective and no timer, since a job brings its own.
LevelData DescribeLevel(const char* name) {
  return {.LevelName = name,
          .LevelObject = SceneObject::Create(name),
          .Objectives = {{.Instruction = "Bring the car to the garage."}}};
}

}  // namespace

void BuildGamePlayScene() {
  SceneObject& object = SceneObject::Create("GameController");
  object.SetTag(GameManager::ControllerTag);
  TRN_GameController& flow = object.Add<TRN_GameController>();
  flow.PreviousScene = Scenes::MainMenu;
  flow.NextScene = Scenes::GamePlay;
  flow.EnableLoadingScreen = true;
  flow.GameWinDelay = flow.GameLooseDelay = 1;
  flow.EnableReason = true;
  flow.Reasons = {{{.Icon = Icons::Timer}, "The job fell through."}};

  for (const char* name : LevelNames) flow.Levels.push_back(DescribeLevel(name));
  flow.SurvivalLevel = DescribeLevel("Survival");
  flow.SurvivalLevel.LevelBrief =
      "Stay out on the streets until the three minutes are up, or finish a job before then.";
  flow.SurvivalLevel.EnableTimer = true;
  flow.SurvivalLevel.Minutes = 3;
  flow.EnableSurvivalBriefing = true;

  AddPlainLevel(flow);
  AddLevelScreens(flow);
}

}  // namespace Kerbside
