/*
 * Builds a small level scene by hand and drives the level flow through it. The constructor only
 * registers scene builders; Begin stores the test's change and starts the engine, which runs
 * Build, and Enter loads the scene again within the same engine. Objectives note their names in
 * Completed when their event is raised, and Panels reads the interface that Build filled.
 */
#include "support/level_fixture.h"

#include "content/scenes/kept_objects.h"
#include "gamekit/initializer.h"

namespace Kerbside {
namespace {

// Build creates its panels from this table and Panels reports them in its order, so an entry added
// here is covered by both.
constexpr std::pair<const char*, Ref<SceneObject> GamePlayUI::*> AllPanels[] = {
    {"PauseScreen", &GamePlayUI::PauseScreen},   {"SettingsScreen", &GamePlayUI::SettingsScreen},
    {"LevelBrief", &GamePlayUI::LevelBrief},     {"LevelComplete", &GamePlayUI::LevelComplete},
    {"LevelFailed", &GamePlayUI::LevelFailed},   {"GameComplete", &GamePlayUI::GameComplete},
    {"RewardsPanel", &GamePlayUI::RewardsPanel}, {"ReasonPanel", &GamePlayUI::ReasonPanel},
};

Label& NewLabel() { return SceneObject::Create("Text").Add<Label>(); }

}  // namespace

LevelTest::LevelTest() {
  ForEachEnumMember<Scenes>(
      [&](Scenes, std::string_view name) { Options.Content.Scenes[std::string(name)] = [] {}; });
  // Has to follow the loop, which gives every scene, this one included, an empty builder.
  Options.Content.Scenes["GamePlay"] = [this] { Build(); };
}

LevelData LevelTest::Describe(const std::string& name, float x) {
  LevelData level{.LevelObject = SceneObject::Create(name),
                  .LevelBrief = name + " brief",
                  .PrimaryPlayer = {0, SceneObject::Create("Spawn")}};
  // The levels pass x = 1, 2 and 3, so a player's position tells which level's spawn point was
  // used.
  level.PrimaryPlayer.SpawnPoint->SetPose({x, 0, 0}, FromEuler({0, 90, 0}));
  for (const std::string& step : {name + ".a", name + ".b"}) {
    level.Objectives.push_back({"Do " + step, SceneObject::Create(step)});
    // The name is captured by value, because the loop's string is gone by the time the event is
    // raised. Level "One" thus notes "One.a" and "One.b".
    level.Objectives.back().OnObjectiveComplete.Wire([this, step] { Completed.push_back(step); });
  }
  return level;
}

void LevelTest::Build() {
  AddKeptObjects();
  FindInScenes<TRN_Initializer>()->SetEnabled(false);
  // Matches the two entries given to flow.Levels below.
  TRNSettings::Instance().PlayableLevels = 2;

  SceneObject& object = SceneObject::Create("Flow");
  object.SetTag(GameManager::ControllerTag);
  TRN_GameController& flow = object.Add<TRN_GameController>();
  flow.PreviousScene = Scenes::MainMenu;
  flow.NextScene = Scenes::GamePlay;
  flow.GameWinDelay = 2;
  flow.GameLooseDelay = 3;
  flow.Levels = {Describe("One", 1), Describe("Two", 2)};
  flow.SurvivalLevel = Describe("Survival", 3);
  flow.DeactivateOnStart = true;
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    flow.Players.push_back(
        {SceneObject::Create(name), SceneObject::Create("Controls").Add<CanvasGroup>()});
  }

  GamePlayUI& ui = flow.Interface;
  // All start hidden, so a panel found active later was brought up by the flow or by the test.
  for (const auto& [name, panel] : AllPanels)
    (ui.*panel = SceneObject::Create(name))->SetActive(false);
  ui.GameTimer = SceneObject::Create("GameTimer");
  ui.ObjectiveText = SceneObject::Create("ObjectiveBar").AddChild("Text").Add<Label>();
  for (Ref<Label>* text :
       {&ui.ReasonText, &ui.TimerText, &ui.CashText, &ui.BriefingText, &flow.ToatalCoinstText}) {
    *text = NewLabel();
  }
  ui.RewardsText = {NewLabel(), NewLabel()};
  // Comes last so that it can override anything set above. It is kept, not used up: each later
  // load of the scene applies it again.
  if (_change) _change(flow);
}

void LevelTest::Begin(Change change) {
  // Stored before the start, because Build reads it while the scene is being made.
  _change = std::move(change);
  Completed.clear();
  StartIn(Scenes::GamePlay);
}

void LevelTest::Enter(Scenes from) {
  Manager().SessionStartScene = from;
  SceneLoader::Load("GamePlay");
  RunFrame();
}

void LevelTest::Win() {
  // The count is read once, so the number of calls stays right even if completing an objective
  // changes it.
  for (int left = Manager().Objectives; left > 0; --left) Manager().ObjectiveComplete();
}

Lines LevelTest::Panels() {
  Lines names;
  for (const auto& [name, panel] : AllPanels) {
    if ((Flow().Interface.*panel)->IsActive()) names.push_back(name);
  }
  return names;
}

}  // namespace Kerbside
