/*
 * Runs a tutorial that shows instruction cards over a dimming panel and lifts each step's target
 * out of the HUD onto that panel while its card is up. Build makes the HUD, the targets and the
 * cards and records where each target stands on screen. The tests then let time pass, read the
 * visible steps with Shown and press their buttons. Both Shown and ExpectAllAtHome check the
 * targets against the recorded places, so each look at the steps also verifies that nothing has
 * moved.
 */
#include "gamekit/tutorial/game_tutorial.h"

#include "engine/ui/layout.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/settings/trn_settings.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace Kerbside {
namespace {

// Matches when both corners lie within 0.01 of the expected ones, which leaves room for rounding
// when a target changes parents.
auto IsNearRect(Rect expected) {
  return testing::AllOf(testing::Field(&Rect::Min, IsNear<Vec2>(expected.Min, 0.01f)),
                        testing::Field(&Rect::Max, IsNear<Vec2>(expected.Max, 0.01f)));
}

// Widgets in a row under a HUD, with a step for each: three, in that order, unless QueueIDs are
// given.
class GameTutorialTest : public EngineTest {
 protected:
  void Build(std::vector<int> queueIds = {}) {
    const UiBuilder screen = UiBuilder::NewScreen("Screen");
    // Off centre and smaller, so that a target kept in its parent's terms would move.
    Hud = screen.AddGroup("Hud").Stretched({.Left = 120, .Bottom = 60}).Object();
    // Under this scale a target of 120 by 80 covers 96 by 64. Moved to the panel with its local
    // values unchanged, it would grow and shift.
    Hud->SetLocalScale({0.8f, 0.8f, 1});
    Tutorial = screen.Object().Add<GameTutorial>();
    const UiBuilder panel = screen.AddBox("Panel", Theme::Scrim);
    Tutorial->TutorialPanel = panel.Object();
    const size_t steps = queueIds.empty() ? 3 : queueIds.size();
    for (size_t index = 0; index < steps; ++index) {
      // Gives -400, 0 and 400 for the indexes 0, 1 and 2, so neighbouring steps do not overlap.
      const float x = -400 + 400 * static_cast<float>(index % 3);
      const Built<Image> target = UiBuilder(*Hud)
                                      .AddBox(Format("Target {0}", index), Theme::Accent)
                                      .At(Anchor::Centre, {x, -200}, {120, 80});
      const UiBuilder card =
          panel.AddPanel(Format("Card {0}", index)).At(Anchor::Centre, {x, 100}, {300, 160});
      // Buttons, Targets and Instructions grow together, so one index means the same step in all
      // three.
      Buttons.push_back(card.AddButton("Next", "Next"));
      Targets.push_back(target.Object());
      Tutorial->Instructions.push_back({.QueueID = queueIds.empty() ? 0 : queueIds[index],
                                        .Instruction = card.Object(),
                                        .TargetObject = target.Object()});
    }
    // The default steps all carry the id 0 until this numbers them in list order. Ids given by a
    // test are left as they are.
    if (queueIds.empty()) Tutorial->SpecifyIndex();
    // Measured before a frame has run, while the targets are still under the HUD.
    for (const Ref<SceneObject>& target : Targets) Bounds.push_back(ScreenBounds(target));
  }

  static Rect ScreenBounds(const Ref<SceneObject>& object) {
    return object->Find<UiRect>()->ScreenBounds();
  }

  // The indexes of the steps shown, as "0 2"; "-" when the panel is down.
  std::string Shown() const {
    if (!Tutorial->TutorialPanel->IsActive()) return "-";
    std::string shown;
    for (size_t index = 0; index < Tutorial->Instructions.size(); ++index) {
      if (!Tutorial->Instructions[index].Instruction->IsActive()) continue;
      shown += Format(shown.empty() ? "{0}" : " {0}", index);
      // Lifted above the dim, and where it was.
      EXPECT_EQ(Targets[index]->Parent(), Tutorial->TutorialPanel) << index;
      // The hit test must return the target itself: if the dim lay over it, the panel would be hit
      // instead.
      EXPECT_EQ(Layout::HitTest(Bounds[index].Centre()), Targets[index]) << index;
      EXPECT_THAT(ScreenBounds(Targets[index]), IsNearRect(Bounds[index])) << index;
    }
    return shown;
  }

  // Each target is back under the HUD, in its own place.
  void ExpectAllAtHome() const {
    for (size_t index = 0; index < Targets.size(); ++index) {
      EXPECT_EQ(Targets[index]->Parent(), Hud) << index;
      // The targets are the HUD's only children, added in order, so a target put back at the end
      // instead of in its old slot fails here.
      EXPECT_EQ(Targets[index]->SiblingIndex(), static_cast<int>(index)) << index;
      EXPECT_THAT(ScreenBounds(Targets[index]), IsNearRect(Bounds[index])) << index;
    }
  }

  // Presses the first button shown.
  void PressNext() {
    for (size_t index = 0; index < Buttons.size(); ++index) {
      if (!Tutorial->Instructions[index].Instruction->IsActive()) continue;
      // An ASSERT leaves this helper only, not the test that called it. Where several steps are
      // up, one button is enough to close the group.
      ASSERT_TRUE(Buttons[index]->Click()) << index;
      return;
    }
    FAIL() << "no step is shown";
  }

  Ref<GameTutorial> Tutorial;
  Ref<SceneObject> Hud;
  std::vector<Ref<SceneObject>> Targets;
  std::vector<Ref<Button>> Buttons;
  std::vector<Rect> Bounds;
};

TEST_F(GameTutorialTest, EachStepComesASecondAfterThePreviousButtonAndPutsItsTargetBack) {
  Build();
  RunFrame();
  ExpectAllAtHome();
  for (const char* step : {"0", "1", "2"}) {
    // 0.95 s is short of the one-second delay and the 0.1 s below passes it.
    RunSeconds(0.95);
    EXPECT_EQ(Shown(), "-") << step;
    RunSeconds(0.1);
    EXPECT_EQ(Shown(), step);
    PressNext();
    // Pressed again before the next step: it is not skipped.
    Tutorial->QueueInstruction();
    EXPECT_EQ(Shown(), "-") << step;
    ExpectAllAtHome();
  }
  RunSeconds(3);
  EXPECT_EQ(Shown(), "-");
  ExpectAllAtHome();
}

TEST_F(GameTutorialTest, StepsThatShareAnIdComeTogetherAndIdsBeyondTheCountNever) {
  // Ids count from 1 up to the number of steps. With {2, 7, 1} there are three steps: id 1 shows
  // step 2, id 2 shows step 0, and 7 is never reached. With {1, 3, 4} nothing has id 2, and step 1
  // still comes within the usual second.
  const std::pair<std::vector<int>, Lines> cases[] = {
      {{1, 1, 2}, {"0 1", "2"}},
      {{2, 7, 1}, {"2", "0"}},
      {{3, 1}, {"1"}},
      {{1, 3, 4}, {"0", "1"}},
  };
  for (const auto& [ids, expected] : cases) {
    Restart();
    // Build appends to these lists, so leftovers of the previous case would shift every index.
    Targets.clear();
    Buttons.clear();
    Bounds.clear();
    Build(ids);
    RunFrame();
    Lines shown;
    // Ends at the first wait that brings no step; the limit of 4 stops a tutorial that keeps
    // repeating.
    for (RunSeconds(1.1); Shown() != "-" && shown.size() < 4; RunSeconds(1.1)) {
      shown.push_back(Shown());
      PressNext();
    }
    EXPECT_EQ(shown, expected) << testing::PrintToString(ids);
    ExpectAllAtHome();
  }
}

TEST_F(GameTutorialTest, AtTimeScaleZeroTheGameStandsStillUnderAnInstructionOnly) {
  TRNSettings::Instance().DefaultTimeScale = 0.5f;
  Build();
  Tutorial->TimeScale = 0;
  RunFrame();
  for (const char* step : {"0", "1", "2"}) {
    // The delay is a second of game time at the default scale.
    RunSeconds(1.95);
    EXPECT_EQ(Shown(), "-") << step;
    RunSeconds(0.1);
    ASSERT_EQ(Shown(), step);
    const double shownAt = Clock::Now();
    RunSeconds(4);
    EXPECT_EQ(Clock::Scale(), 0);
    EXPECT_EQ(Clock::Now(), shownAt);
    PressNext();
    // The button restores the default scale from the settings, not 1.
    EXPECT_EQ(Clock::Scale(), 0.5f);
  }
  RunSeconds(3);
  EXPECT_EQ(Clock::Scale(), 0.5f);
}

}  // namespace
}  // namespace Kerbside
