/*
 * Starts levels from different descriptions and entry scenes and checks what the scene looks like
 * once it is set up: who is on the field, where they stand, which objects show and what is logged.
 * Begin applies a change to the game controller and starts the level, while Enter starts it again
 * as if coming from a given scene, with the level, player and mode that the manager holds. Cast
 * sums up the characters as one text, which most of the player checks compare.
 */
#include "support/level_fixture.h"

namespace Kerbside {
namespace {

using LevelSetupTest = LevelTest;

// The active characters, with a star for one whose controls are in use.
std::string Cast() {
  std::string cast;
  // Name and star are decided separately, so controls left on for a character that is gone still
  // show up as a lone star. One of the three settings is enough for a star, so controls that are
  // half switched off are noticed too.
  for (const auto& [object, controls] : GameManager::Instance().GC->Players) {
    if (object->IsActive()) cast += object->Name();
    if (controls->Opacity() == 1 || controls->IsInteractable || controls->BlocksPointer)
      cast += '*';
  }
  return cast;
}

TEST_F(LevelSetupTest, LevelPlayerAndModeFollowFromWhereTheSceneWasEntered) {
  Begin([](TRN_GameController& flow) {
    flow.StartLevel = 2;
    flow.Levels[1].PrimaryPlayer.PlayerIndex = 1;
    flow.Levels[1].Items = {
        {SceneObject::Create("Crate"), flow.Levels[0].PrimaryPlayer.SpawnPoint}};
    flow.DebugStartPlayer = true;
    flow.StartPlayer = 3;
  });
  EXPECT_EQ(Manager().CurrentLevel, 2);
  // PlayerIndex counts from 0, so 1 is Bob. The level's own player wins here, although StartPlayer
  // asks for 3.
  EXPECT_EQ(Cast(), "Bob*");
  // The spawn points lie at x = 1, 2 and 3 for level 1, level 2 and survival, so the position
  // tells which one was used. The character takes over its direction as well.
  EXPECT_EQ(Flow().MainPlayer->Position().x, 2);
  EXPECT_NEAR(Flow().MainPlayer->Forward().x, 1, 1e-5);
  EXPECT_EQ(FindObjectByName("Crate")->Position().x, 1);
  EXPECT_TRUE(IsOnScreen("Two") && !IsOnScreen("One") && !IsOnScreen("Survival") &&
              !IsOnScreen("GameTimer"));

  Manager().CurrentLevel = 1;
  Manager().CurrentPlayer = 3;
  // Coming from the level selection, the level's own player is used and CurrentPlayer is passed
  // over. From the player selection CurrentPlayer counts, from 1, so 3 is Cy.
  Enter(Scenes::LevelSelection);
  EXPECT_EQ(Cast(), "Ann*");
  Enter(Scenes::PlayerSelection);
  EXPECT_EQ(Cast(), "Cy*");
  EXPECT_TRUE(IsOnScreen("One"));

  Manager().CurrentGameMode = GameMode::SurvivalMode;
  Enter(Scenes::MainMenu);
  EXPECT_EQ(Flow().MainPlayer->Position().x, 3);
  EXPECT_TRUE(IsOnScreen("Survival") && !IsOnScreen("ObjectiveBar"));
  // In survival the flow refers to neither level's object any more; just hiding them would not
  // pass.
  EXPECT_FALSE(Flow().Levels[0].LevelObject || Flow().Levels[1].LevelObject);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(LevelSetupTest, AFaultyDescriptionIsLoggedAndTheLevelCanStillBeEndedAndLeft) {
  using Flow = TRN_GameController;
  const auto secondaries = [](std::vector<PlayerSpawn> spawns) {
    // The list is captured by value, because the parameter is gone by the time Begin calls the
    // function.
    return [spawns](Flow& flow) {
      flow.Levels[0].EnableSecondaryPlayers = true;
      flow.Levels[0].SecondaryPlayers = spawns;
    };
  };
  // Each row spoils one thing and names all that may be logged for it. Messages about the primary
  // player count from 1, so PlayerIndex 3 reads "Player->4" and -1 reads "Player->0", while those
  // about secondary players give the index as it stands. The last two rows, without an interface
  // and in sandbox mode, must stay silent.
  const std::pair<Change, Lines> cases[] = {
      {[](Flow& flow) { flow.Levels.clear(); },
       {"E: You have not defined any levels in the editor!"}},
      {[](Flow& flow) { flow.StartLevel = 0; },
       {"E: Level->0 has not been defined in the inspector !"}},
      {[](Flow& flow) { flow.StartLevel = 3; },
       {"E: Level->3 has not been defined in the inspector !"}},
      {[](Flow& flow) { flow.Players.clear(); },
       {"E: No Players have been assigned in the inspector !"}},
      {[](Flow& flow) { flow.Levels[0].PrimaryPlayer.PlayerIndex = 3; },
       {"E: Player->4 has not been assigned in the inspector !"}},
      {[](Flow& flow) { flow.Levels[0].PrimaryPlayer.PlayerIndex = -1; },
       {"E: Player->0 has not been assigned in the inspector !"}},
      {secondaries({}), {"W: You have not specified any secondary players for Level->1"}},
      {secondaries({{0}, {-1}, {3}}),
       {"E: Secondary player at Index->0 already specified as primary !",
        "E: Player at Index->-1 has not been assigned in the inspector !",
        "E: Player at Index->3 has not been assigned in the inspector !"}},
      {[](Flow& flow) { flow.Levels[0].Objectives.clear(); },
       {"E: No Objectives have been defined in the inspector !"}},
      {[](Flow& flow) { flow.Levels[0].Objectives[1].Instruction = ""; },
       {"W: Please write insctruction for Level->1 Objective->2 in the inspector !"}},
      {[](Flow& flow) { flow.Levels[0].EnableRewards = true; },
       {"E: No Rewards have been defined in the inspector !"}},
      {[](Flow& flow) { flow.Interface = {}; }, {}},
      {[](Flow& flow) { flow.ModeType = GameMode::SandboxMode; }, {}},
  };
  for (const auto& [change, log] : cases) {
    Begin(change);
    EXPECT_EQ(TakeLog(), log);
    // The levels have two objectives at most, so three calls also cover one too many. The slowed
    // clock afterwards shows that the level's end ran through in spite of the fault.
    for (int i = 0; i < 3; ++i) Manager().ObjectiveComplete();
    RunSeconds(4);
    EXPECT_EQ(Clock::Scale(), 0.01f);
    Manager().GC->LoadPreviousLevel();
    RunUntilScene(Scenes::MainMenu, 1);
  }
}

TEST_F(LevelSetupTest, SwitchingLeavesTheOldCharacterAndItsControlsBehind) {
  Begin([](TRN_GameController& flow) {
    flow.Levels[0].EnableSecondaryPlayers = true;
    // The index counts from 0 here, so 2 is Cy, who waits at the survival spawn point at x = 3.
    // SwitchPlayer counts from 1 and calls the same character 3.
    flow.Levels[0].SecondaryPlayers = {{2, flow.SurvivalLevel.PrimaryPlayer.SpawnPoint}};
  });
  EXPECT_EQ(Cast(), "Ann*");
  Manager().SwitchPlayer(3, true);
  EXPECT_EQ(Cast(), "Cy*");
  EXPECT_EQ(Flow().MainPlayer->Position().x, 3);
  // With false the former character stays on the field without its controls, which gives "Bob*Cy";
  // with true, as above, it disappears.
  Manager().SwitchPlayer(2, false);
  // 0 and 4 lie just outside the range from 1 to 3. They are logged, and the character in play
  // keeps its place even though true is passed.
  Manager().SwitchPlayer(0, true);
  Manager().SwitchPlayer(4, true);
  EXPECT_EQ(Cast(), "Bob*Cy");
  EXPECT_THAT(TakeLog(), ElementsAre("E: Player at index-> 0 does not exist !",
                                     "E: Player at index-> 4 does not exist !"));
}

TEST_F(LevelSetupTest, ObjectivesFollowEachOtherAfterOneBriefing) {
  for (const auto& [mode, name] :
       {std::pair{GameMode::LevelMode, std::string("One")}, {GameMode::SurvivalMode, "Survival"}}) {
    Begin([mode = mode](TRN_GameController& flow) {
      flow.ModeType = mode;
      (mode == GameMode::LevelMode ? flow.EnableBriefing : flow.EnableSurvivalBriefing) = true;
    });
    // Looks the two markers up anew at each call, so the same check serves before, between and
    // after the objectives.
    const auto markers = [&, &name = name] {
      return std::pair(IsOnScreen(name + ".a"), IsOnScreen(name + ".b"));
    };
    EXPECT_EQ(Flow().Interface.BriefingText->Text(), name + " brief");
    EXPECT_EQ(Clock::Scale(), 0.01f);
    EXPECT_EQ(Manager().CurrentGameState, GameState::GamePaused);
    EXPECT_EQ(markers(), std::pair(true, false));

    Flow().HideLevelBrief();
    Manager().ObjectiveComplete();
    RunFrame();
    // The briefing belongs to the level, not to the objective: the second one starts at full speed
    // with no panel.
    EXPECT_EQ(Clock::Scale(), 1);
    EXPECT_THAT(Panels(), IsEmpty());
    EXPECT_EQ(markers(), std::pair(false, true));

    Manager().ObjectiveComplete();
    EXPECT_EQ(markers(), std::pair(false, false));
    // After the last objective its markers go, but the text stays, as there is no next one to
    // replace it.
    EXPECT_EQ(Flow().Interface.ObjectiveText->Text(), "Do " + name + ".b");
    EXPECT_THAT(Completed, ElementsAre(name + ".a", name + ".b"));
  }
}

TEST_F(LevelSetupTest, InGameAdsAreStartedAndTheEndOfAnAdBreakBringsTheOffer) {
  Begin([](TRN_GameController& flow) {
    flow.RemoveAdsPanal = SceneObject::Create("Offer");
    // The offer starts hidden, so seeing it later means that the end of the ad break brought it
    // up.
    flow.RemoveAdsPanal->SetActive(false);
  });
  // Project data and in-game ads have to be there before the scene is entered, since its start is
  // what sets them going.
  ZVSettings::SetProjectData(OpenProject());
  Kit().Gadsme = Kit().Object().Add<FakeInGameAds>();
  SharedUtils::EnableLogs = true;
  Enter(Scenes::MainMenu);
  RunFrame();
  EXPECT_THAT(TakeKitLog(),
              testing::IsSupersetOf(
                  {"In-game ads start", "ZV_AdBreak: 40 seconds initial timer started."}));

  ZelvoraEvents::RaiseOnAdBreakClosed(PlacementNames::GameplayInterval, "");
  EXPECT_TRUE(IsOnScreen("Offer"));
  Flow().CloseRemoveAds();
  EXPECT_FALSE(IsOnScreen("Offer"));

  Flow().OpenSettings();
  Flow().CloseSettings();
  Win();
  RunSeconds(4);
  // Opening the settings pauses the ad break's timer, closing them resumes it, and the win stops
  // it for good. The matcher looks for these lines among others and does not check their order.
  EXPECT_THAT(TakeKitLog(), testing::IsSupersetOf({"ZV_AdBreak: Ad break routine paused.",
                                                   "ZV_AdBreak: Ad break routine resumed.",
                                                   "ZV_AdBreak: Ad break routine stopped."}));
}

}  // namespace
}  // namespace Kerbside
