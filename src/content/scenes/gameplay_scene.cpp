#include "content/jobs/job_game.h"
#include "content/levels.h"
#include "content/player/player.h"
#include "content/scenes/kit_scenes.h"
#include "engine/ui/icons.h"
#include "gamekit/game_manager.h"
#include "integrations/ingame_ads/zv_gadsme_interaction.h"

namespace Kerbside {
namespace {

// One objective and no timer, since a job brings its own.
LevelData DescribeLevel(const LevelPlan& plan, SceneObject& ownCar) {
  SceneObject& level = SceneObject::Create(plan.Name);
  const auto addSpawnPoint = [&](const char* name, const Pose& pose) -> SceneObject& {
    SceneObject& point = level.AddChild(name);
    point.SetPose(pose.Position, pose.Rotation);
    return point;
  };
  const Pose parked = CityPlan::ParkedAt(plan.Start);
  return {.LevelName = plan.Name,
          .LevelObject = level,
          .PrimaryPlayer = {.SpawnPoint = addSpawnPoint("PlayerSpawn", PlayerRig::Beside(parked))},
          .Items = {{ownCar, addSpawnPoint("CarSpawn", parked)}},
          .Objectives = {{.Instruction = "Wait for a job offer."}}};
}

// The billboards can be pressed wherever the scene's own UI leaves the world uncovered. Its layers
// are the canvases that were not there before it was built, topmost first: among equal orders the
// one made later lies on top.
void AddInGameAdInteraction(const std::vector<Ref<Raycaster>>& before) {
  std::vector<Ref<Raycaster>> layers;
  for (const Ref<Raycaster>& layer : FindAllInScenes<Raycaster>(Inactive::Include)) {
    if (std::ranges::find(before, layer) == before.end()) layers.push_back(layer);
  }
  std::ranges::reverse(layers);
  std::ranges::stable_sort(layers, std::greater(), [](const Ref<Raycaster>& layer) {
    return layer->Object().Find<Canvas>()->Order;
  });
  SceneObject::Create("GadsmeInteraction").Add<ZV_GadsmeInteraction>().raycaster = layers;
}

}  // namespace

void BuildGamePlayScene() {
  const std::vector<Ref<Raycaster>> layersBefore = FindAllInScenes<Raycaster>(Inactive::Include);
  SceneObject& object = SceneObject::Create("GameController");
  object.SetTag(GameManager::ControllerTag);
  TRN_GameController& flow = object.Add<TRN_GameController>();
  flow.PreviousScene = Scenes::MainMenu;
  flow.NextScene = Scenes::GamePlay;
  flow.EnableLoadingScreen = true;
  flow.GameWinDelay = flow.GameLooseDelay = 1;
  flow.EnableReason = true;
  flow.Reasons = {{{.Icon = Icons::Timer}, "You ran out of time."}};

  SceneObject& ownCar = AddJobGame(flow);
  for (const LevelPlan& plan : LevelPlans) flow.Levels.push_back(DescribeLevel(plan, ownCar));
  flow.SurvivalLevel = DescribeLevel(SurvivalPlan, ownCar);
  flow.SurvivalLevel.LevelBrief =
      "Stay out on the streets until the three minutes are up, or finish a job before then.";
  flow.SurvivalLevel.EnableTimer = true;
  flow.SurvivalLevel.Minutes = 3;
  flow.EnableSurvivalBriefing = true;
  AddInGameAdInteraction(layersBefore);
}

}  // namespace Kerbside
