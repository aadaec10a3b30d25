/*
 * Checks in which frame routines and delayed calls run, and what ends them early. Mark stamps each
 * log line with the frame number, so expectations such as "tenth@7" fix both the order and the
 * time. Frames last a sixtieth of a second, so one second is 60 frames. The small coroutines at
 * the top are the building blocks: tests start them on a component, run frames and compare the
 * log.
 */
#include "engine/scene/scene_loader.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void Mark(std::string_view text) { Log::Info(Format("{0}@{1}", text, Clock::Frame())); }

Routine MarkAfter(Wait wait, std::string text) {
  co_await wait;
  Mark(text);
}

Routine MarkTwice(Wait wait, std::string text) {
  // The second wait begins in the frame where the first one ended, because the inner routine's end
  // resumes this one at once.
  co_await MarkAfter(wait, text);
  co_await MarkAfter(wait, text);
}

// Shows when its frame is freed.
Routine ActThenWait(std::function<void()> action) {
  // A local's destructor runs both when the routine finishes and when its frame is destroyed while
  // suspended, so "freed" appears either way.
  const Finally local([] { Mark("freed"); });
  co_await WaitNextFrame();
  action();
  Mark("acted");
  co_await WaitNextFrame();
  Mark("went on");
}

Routine Await(Routine inner) {
  co_await inner;
  Mark("returned");
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, WaitsEndInTheRightFrame) {
  Probe& probe = Probe::Named("p");
  probe.On["Start"] = [&] {
    probe.Run(MarkTwice(WaitEndOfFrame(), "end"));
    probe.Run(MarkAfter(WaitRealSeconds(0), "real 0"));
    probe.Run(MarkAfter(WaitSeconds(-1), "scaled -1"));
    probe.Run(MarkAfter(WaitNextFrame(), "next"));
    probe.Run(MarkAfter(WaitSeconds(1), "second"));
    probe.Run(MarkAfter(WaitSeconds(0.1f), "tenth"));
    TakeLog();
  };
  RunSeconds(2);
  // Started in frame 1, a wait of 0.1 s is 6 frames and ends in frame 7. Zero and negative times
  // still wait for the next frame, while an end-of-frame wait can end in the frame it began.
  // Within frame 2 the order is by kind of wait, not by order of starting.
  EXPECT_THAT(TakeLog(), ElementsAre("end@1", "next@2", "scaled -1@2", "real 0@2", "end@2",
                                     "tenth@7", "second@61"));
}

TEST_F(RoutineTest, OnlyScaledWaitsFollowTheTimeScale) {
  Host& host = Host::Create();
  host.Run(MarkAfter(WaitSeconds(1), "scaled"));
  host.Run(MarkAfter(WaitRealSeconds(1), "real"));
  Clock::SetScale(0);
  RunSeconds(2);
  Clock::SetScale(0.5f);
  RunSeconds(3);
  // The scaled wait gains nothing in the first 120 frames, then needs two real seconds at half
  // speed: 120 + 120 = 240.
  EXPECT_THAT(TakeLog(), ElementsAre("real@60", "scaled@240"));
}

TEST_F(RoutineTest, SurvivesDisablingButNotDeactivation) {
  Host& host = SceneObject::Create("parent").AddChild("child").Add<Host>();
  const RoutineHandle routine = host.Run(MarkTwice(WaitSeconds(1), "tick"));
  host.SetEnabled(false);
  RunSeconds(1.5);
  EXPECT_TRUE(routine.IsRunning());

  host.Object().Parent()->SetActive(false);
  // The child is inactive through its parent, so the start is refused with a logged error and a
  // handle that is not running.
  EXPECT_FALSE(host.Run(MarkAfter(WaitNextFrame(), "refused")).IsRunning());
  // Activating again does not revive the routine, or a second tick would follow in the two seconds
  // after.
  host.Object().Parent()->SetActive(true);
  RunSeconds(2);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(
      TakeLog(),
      ElementsAre("tick@60", "E: A routine of Host cannot start, because 'child' is inactive."));
}

TEST_F(RoutineTest, EndedFromWithinItRunsOnToItsNextWaitAndIsFreedThere) {
  const std::function<void(Host&, RoutineHandle)> endings[] = {
      [](Host&, RoutineHandle self) { self.Stop(); },
      [](Host& host, RoutineHandle) { host.StopRoutines(); },
      [](Host& host, RoutineHandle) { host.Object().SetActive(false); },
      [](Host& host, RoutineHandle) { DestroyImmediate(host); },
      [](Host& host, RoutineHandle) { DestroyImmediate(host.Object()); },
  };
  for (const auto& end : endings) {
    // A new engine for each ending starts the frame count again, so one expectation fits all five.
    Restart();
    Host& host = Host::Create();
    RoutineHandle self;
    // The action captures the handle by reference. That works because it first runs after a wait,
    // when Run has returned and the handle is assigned. The handle is the outer routine's, so
    // ending it has to free the inner one as well.
    self = host.Run(Await(ActThenWait([&] { end(host, self); })));
    host.Run(MarkAfter(WaitSeconds(60), "never"));
    RunFrames(3);
    // "acted" shows that the code after the ending still runs, up to the next wait. "went on",
    // "returned" and "never" must not appear.
    EXPECT_THAT(TakeLog(), ElementsAre("acted@1", "freed@1"));
  }
}

TEST_F(RoutineTest, OneStoppedByAnEarlierOneInTheSameFrameDoesNotResume) {
  Host& host = Host::Create();
  RoutineHandle victim;
  host.Run(ActThenWait([&] { victim.Stop(); }));
  // Both routines are due in frame 1, and the one started first resumes first, so it stops this
  // one just before its turn.
  victim = host.Run(MarkAfter(WaitNextFrame(), "victim"));
  RunFrames(2);
  EXPECT_THAT(TakeLog(), ElementsAre("acted@1", "went on@2", "freed@2"));
}

TEST_F(RoutineTest, AnExceptionEndsItAndItsCallersOnly) {
  Host& host = Host::Create();
  // Using an empty reference throws inside the inner routine. The exception passes through the
  // await into the outer one, so neither "acted" nor "returned" is logged and a single exception
  // is reported.
  host.Run(Await(ActThenWait([] { Ref<Host>()->StopRoutines(); })));
  host.Run(MarkAfter(WaitNextFrame(), "bystander"));
  RunFrames(3);
  EXPECT_THAT(TakeLog(), ElementsAre("freed@1", "bystander@1"));
  EXPECT_THAT(TakeExceptions(), ElementsAre("Exception in a routine of Host: DeadReference: The "
                                            "reference to a Host is not set."));
}

Routine CleanUpWith(std::function<void()> cleanUp) {
  const Finally local(cleanUp);
  co_await WaitSeconds(60);
}

TEST_F(RoutineTest, TheCleanUpOfAStoppedRoutineMayThrowOrTurnOnItsComponent) {
  Host& host = Host::Create();
  // The clean-up runs while the component is being destroyed: it destroys it again, asks it for a
  // new routine and throws. The new routine must be dropped without a log line, and the exception
  // reported once.
  host.Run(CleanUpWith([&] {
    DestroyImmediate(host);
    host.Run(MarkAfter(WaitNextFrame(), "undead"));
    throw std::runtime_error("clumsy");
  }));
  Destroy(host);
  RunFrames(3);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("clumsy")));
}

Routine Nothing() { co_return; }

Routine AwaitMany(int count) {
  for (int i = 0; i < count; ++i) co_await Nothing();
  Mark("done");
}

TEST_F(RoutineTest, AwaitingRoutinesThatNeverWaitTakesNoFrameAndNoStack) {
  // All the awaits finish inside Run, hence the ended handle and frame 0. If each one left
  // something on the stack, this count would exhaust it.
  EXPECT_FALSE(Host::Create().Run(AwaitMany(200'000)).IsRunning());
  EXPECT_THAT(TakeLog(), ElementsAre("done@0"));
}

TEST_F(RoutineTest, ASceneChangeEndsAllButThoseOfKeptObjects) {
  Host& kept = Host::Create();
  kept.Object().KeepAcrossScenes();
  kept.Run(MarkAfter(WaitSeconds(1), "kept"));
  Host& doomed = Host::Create();
  doomed.Run(ActThenWait([] { SceneLoader::Load("Empty"); }));
  doomed.Run(MarkAfter(WaitRealSeconds(0.5), "timer"));
  doomed.CallAfter("call", 0.5, [] { Mark("call"); });
  RunSeconds(2);
  EXPECT_THAT(TakeLog(), ElementsAre("acted@1", "freed@1", "kept@60"));
}

using DelayedCallTest = EngineTest;

TEST_F(DelayedCallTest, RepeatsFromThisFrameWithoutDriftUntilItCancelsItself) {
  Probe& probe = Probe::Named("p");
  int ticks = 0;
  probe.On["Start"] = [&] {
    TakeLog();
    // The interval is 1.5 frames. Tick 101 comes 100 * 0.025 = 2.5 s after the first, in frame 1 +
    // 150 = 151; rounding each interval up to two frames would put it in frame 201.
    probe.CallEvery("tick", 0, 0.025, [&] {
      if (++ticks % 100 == 1) Mark("tick");
      if (ticks == 201) probe.CancelCalls("tick");
    });
  };
  RunSeconds(10);
  EXPECT_THAT(TakeLog(), ElementsAre("tick@1", "tick@151", "tick@301"));
  EXPECT_EQ(ticks, 201);
}

TEST_F(DelayedCallTest, IsCancelledByNameAndPerComponent) {
  Host& a = Host::Create();
  Host& b = Host::Create();
  a.CallAfter("first", 1, [&] {
    // Cancels both calls of that name on this component, including the one due in this very frame.
    // The other component's call of the same name stays.
    a.CancelCalls("second");
    throw std::runtime_error("clumsy");
  });
  a.CallAfter("second", 1, [] { Mark("a.second"); });
  a.CallAfter("second", 2, [] { Mark("a.second"); });
  a.CallAfter("third", 2, [] { Mark("a.third"); });
  b.CallAfter("second", 1, [] { Mark("b.second"); });
  // Unlike routines, delayed calls go on while their object is inactive, so "b.second" is still
  // expected.
  b.Object().SetActive(false);
  RunSeconds(3);
  EXPECT_THAT(TakeLog(), ElementsAre("b.second@60", "a.third@120"));
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("in first: runtime_error: clumsy")));
  EXPECT_FALSE(a.HasCall("third"));
}

TEST_F(DelayedCallTest, OneThatSchedulesItselfRunsOnceAFrame) {
  Host& host = Host::Create();
  int calls = 0;
  std::function<void()> again = [&] {
    ++calls;
    // A call scheduled with no delay from within a call waits for the next frame; run in the same
    // frame, it would never let the frame end.
    host.CallAfter("again", 0, again);
  };
  host.CallAfter("again", 0, again);
  RunFrames(5);
  host.CancelCalls();
  RunFrames(5);
  EXPECT_EQ(calls, 5);
  EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace Kerbside
