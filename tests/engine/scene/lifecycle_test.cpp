/*
 * Pins down the order in which components get their callbacks, and what happens when a callback
 * disables, destroys or moves objects in the middle of a pass. Probes write their callbacks to the
 * log and run whatever a test stores in On, and the tests compare the log taken after each step.
 * Objects made inside Assemble or a scene builder get Create only when the building is over, which
 * lets a test set handlers before the first callback. Start waits for the next frame.
 */
#include "engine/scene/assembly.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using LifecycleTest = EngineTest;

TEST_F(LifecycleTest, ASceneIsBuiltWholeAndThenCreatedInHierarchyOrder) {
  RestartIn("Level", [] {
    SceneObject& first = SceneObject::Create("first");
    Probe::Named("second").SetEnabled(false);
    Probe::Named("child", &first);
    first.Add<Probe>();
    Probe::Named("asleep").Object().SetActive(false);
    Log::Info("built");
  });
  RunFrames(2);
  // The builder finishes before the first Create. The child was added before its parent's own
  // probe, yet the parent comes first, since the hierarchy decides and not the order of adding. A
  // disabled probe gets Create without Enable, and one on an inactive object gets nothing yet.
  EXPECT_THAT(TakeLog(),
              ElementsAre("built", "first.Create", "first.Enable", "child.Create", "child.Enable",
                          "second.Create", "first.Start", "child.Start"));

  // Create and Enable come at once, inside these calls, while Start is left for the next frame.
  FindObjectByName("asleep", Inactive::Include)->SetActive(true);
  FindObjectByName("second")->Find<Probe>()->SetEnabled(true);
  EXPECT_THAT(TakeLog(), ElementsAre("asleep.Create", "asleep.Enable", "second.Enable"));
  RunFrame();
  EXPECT_THAT(TakeLog(), ElementsAre("asleep.Start", "second.Start"));
}

TEST_F(LifecycleTest, StartComesOnceAndBeforeTheFirstFrame) {
  Probe& maker = Probe::Named("maker");
  Ref<Probe> made;
  maker.On["Frame"] = [&] {
    // The handler runs in each frame, and this keeps it from making a second probe.
    if (made) return;
    made = Probe::Named("made");
    made->IsChatty = true;
    made->SetEnabled(false);
    made->SetEnabled(true);
    // Drops the lines from making and toggling the probe, so that the empty log below shows that
    // it got no Start and no frame callback in the frame it was born in.
    TakeLog();
  };
  Clock::SetScale(0);
  RunFrame();
  EXPECT_THAT(TakeLog(), IsEmpty());
  RunFrame();
  // There is one Start although the probe was enabled twice before it, and time scale 0 holds back
  // neither Start nor the frame callbacks.
  EXPECT_THAT(TakeLog(), ElementsAre("made.Start", "made.Frame", "made.CameraStep", "made.Gui"));

  made->Object().SetActive(false);
  made->Object().SetActive(true);
  RunFrame();
  EXPECT_THAT(TakeLog(), ElementsAre("made.Disable", "made.Enable", "made.Frame", "made.CameraStep",
                                     "made.Gui"));
}

TEST_F(LifecycleTest, AComponentMayUndoItselfFromAnyOfItsFirstCallbacks) {
  const auto disable = [](Probe& probe) { probe.SetEnabled(false); };
  const auto deactivate = [](Probe& probe) { probe.Object().SetActive(false); };
  const auto destroy = [](Probe& probe) { DestroyImmediate(probe.Object()); };
  const auto remove = [](Probe& probe) { DestroyImmediate(probe); };
  const auto flicker = [](Probe& probe) {
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
  };
  // Disable answers an Enable: a probe that gives up during Create gets neither, only Destroy if
  // it was destroyed. Going off and on again during Create still leads to a single Enable. The
  // Frame case has no line for the frame itself, as these probes are not chatty.
  const std::tuple<std::string, void (*)(Probe&), Lines> cases[] = {
      {"Create", disable, {"p.Create"}},
      {"Create", deactivate, {"p.Create"}},
      {"Create", destroy, {"p.Create", "p.Destroy"}},
      {"Create", flicker, {"p.Create", "p.Enable", "p.Start"}},
      {"Enable", deactivate, {"p.Create", "p.Enable", "p.Disable"}},
      {"Enable", remove, {"p.Create", "p.Enable", "p.Disable", "p.Destroy"}},
      {"Start", destroy, {"p.Create", "p.Enable", "p.Start", "p.Disable", "p.Destroy"}},
      {"Frame", remove, {"p.Create", "p.Enable", "p.Start", "p.Disable", "p.Destroy"}},
  };
  for (const auto& [callback, action, expected] : cases) {
    Restart();
    TakeLog();
    Assemble([&] {
      Probe& probe = Probe::Named("p");
      probe.On[callback] = [&probe, act = action] { act(probe); };
    });
    // The second frame would bring out a callback that comes late or twice.
    RunFrames(2);
    EXPECT_EQ(TakeLog(), expected) << callback;
  }
}

TEST_F(LifecycleTest, ACallbackCannotMakeOthersJumpTheQueueOrMissADeactivation) {
  Ref<Probe> first;
  Assemble([&] {
    first = Probe::Named("a");
    Probe::Named("b", &first->Object());
    // This runs while c still waits for its own Create. Disabling it must not call it early: it
    // gets Create in its turn, and no Enable.
    first->On["Create"] = [last = Ref(Probe::Named("c"))] { last->SetEnabled(false); };
  });
  EXPECT_THAT(TakeLog(), ElementsAre("a.Create", "a.Enable", "b.Create", "b.Enable", "c.Create"));

  // The object is active again before its child has heard of the change. The child still gets both
  // Disable and Enable, so it can rely on the pair.
  first->On["Disable"] = [&] { first->Object().SetActive(true); };
  first->Object().SetActive(false);
  EXPECT_THAT(TakeLog(), ElementsAre("a.Disable", "a.Enable", "b.Disable", "b.Enable"));
  // The handler refers to a local variable, so it must not be left to run after the test body has
  // ended.
  first->On.clear();
}

TEST_F(LifecycleTest, APassSkipsWhoeverLeftAndSurvivesAnException) {
  Probe& first = Probe::Named("first");
  Probe& destroyed = Probe::Named("destroyed");
  Probe& disabled = Probe::Named("disabled");
  Probe& last = Probe::Named("last");
  int framesOfLast = 0;
  last.On["Frame"] = [&] { ++framesOfLast; };
  destroyed.On["Frame"] = disabled.On["Frame"] = [] { ADD_FAILURE(); };
  // The first frame disables one probe and destroys another that are both still ahead in the same
  // pass. In the second and third frames the victim is gone, so the arrow throws, which makes two
  // exceptions in three frames, and the last probe still gets all three.
  first.On["Frame"] = [&, victim = Ref(destroyed)] {
    disabled.SetEnabled(false);
    DestroyImmediate(victim->Object());
  };
  RunFrames(3);
  EXPECT_EQ(framesOfLast, 3);
  const std::string line =
      "Exception in Probe::OnFrame on 'first': DeadReference: The Probe was used after it had been "
      "destroyed.";
  EXPECT_THAT(TakeExceptions(), ElementsAre(line, line));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndMayBeRepeated) {
  const Ref<Probe> now = Probe::Named("now");
  const Ref<Probe> later = Probe::Named("later");
  const Ref<Probe> chained = Probe::Named("chained");
  now->On["Gui"] = [&] { EXPECT_TRUE(now); };
  now->On["Destroy"] = [&] { Destroy(chained); };
  const Ref<SceneObject> object = now->Object();
  Destroy(object);
  Destroy(object);
  Destroy(later->Object(), 1);
  RunFrame();
  // The chained destruction was asked for during the clean-up at the end of the frame and is
  // carried out in the same frame.
  EXPECT_FALSE(object || now || chained);
  Destroy(object);
  // Only the component was destroyed here, not the object that carried it.
  EXPECT_TRUE(FindObjectByName("chained"));

  // At 60 frames a second the delay of one second ends with frame 60. These bring the count to 59,
  // and the next one must do it.
  RunFrames(58);
  EXPECT_TRUE(later);
  RunFrame();
  EXPECT_FALSE(later);
}

TEST_F(LifecycleTest, ObjectsDestroyedTogetherCanUseEachOtherToTheEnd) {
  Probe& parent = Probe::Named("parent");
  Probe& child = Probe::Named("child", &parent.Object());
  Assemble([&] { Probe::Named("unborn", &parent.Object()).Object().SetActive(false); });
  child.On["Destroy"] = [other = Ref(parent)] { other->Object().SetActive(true); };
  // This object was never active, so it has had no Create. Activating it under a dying parent must
  // not bring one.
  parent.On["Disable"] = [&] { parent.Object().FindChild("unborn")->SetActive(true); };
  TakeLog();
  DestroyImmediate(parent.Object());
  // The whole tree is disabled before anything in it is destroyed, so the child can still reach
  // its parent in its own Destroy.
  EXPECT_THAT(TakeLog(),
              ElementsAre("parent.Disable", "child.Disable", "parent.Destroy", "child.Destroy"));
}

TEST_F(LifecycleTest, DestructionSurvivesCallbacksThatRearrangeTheHierarchy) {
  Probe& top = Probe::Named("top");
  Probe& middle = Probe::Named("middle", &top.Object());
  const Ref<Probe> stranger = Probe::Named("stranger");
  Ref<Probe> newborn;
  middle.On["Destroy"] = [&] {
    stranger->Object().SetParent(middle.Object());
    // Made under an object that is already being destroyed, this probe never gets a Create and
    // vanishes without a line.
    newborn = Probe::Named("newborn", &middle.Object());
    middle.Object().SetParent(nullptr);
    DestroyImmediate(middle.Object());
    DestroyImmediate(middle);
    DestroyImmediate(top.Object());
  };
  TakeLog();
  DestroyImmediate(middle.Object());
  // The stranger is disabled on moving under the dying object. The top is destroyed completely
  // inside the handler, and the stranger goes after that, with the rest of the object it joined.
  EXPECT_THAT(TakeLog(), ElementsAre("middle.Disable", "middle.Destroy", "stranger.Disable",
                                     "top.Disable", "top.Destroy", "stranger.Destroy"));
  EXPECT_FALSE(stranger || newborn);
  EXPECT_THROW(middle.Object().AddChild("too late"), DeadReference);
  RunFrame();
  EXPECT_THAT(FindAllInScenes<Component>(Inactive::Include), IsEmpty());
}

TEST_F(LifecycleTest, AFailedBuildLeavesNothingBehind) {
  SceneObject& existing = SceneObject::Create("existing");
  Assemble([&] {
    Probe::Named("outer");
    EXPECT_ANY_THROW(Assemble([&] {
      Probe::Named("inner");
      existing.Add<Probe>();
      // There are no children, so this throws. The inner build is undone without a callback,
      // including the probe added to an object that existed before, and the outer build carries
      // on.
      existing.Child(3);
    }));
  });
  EXPECT_THAT(TakeLog(), ElementsAre("outer.Create", "outer.Enable"));
  EXPECT_EQ(FindAllInScenes<Probe>().size(), 1u);
  EXPECT_FALSE(FindObjectByName("inner"));
}

}  // namespace
}  // namespace Kerbside
