/*
 * Tests the engine as a whole: the order of stages in a frame, how time passes, restarting, random
 * numbers, opening links and memory use. Most tests set up a scene, advance it through the fixture
 * and compare the log. The last two compare allocation counts before and after a stretch of
 * frames, once the scene has run long enough to have its buffers in place.
 */
#include "engine/audio/listener.h"
#include "engine/audio/sound_source.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/random.h"
#include "engine/core/static_reset.h"
#include "engine/render/picture_output.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_loader.h"
#include "engine/tween/tween.h"
#include "support/allocation_count.h"
#include "support/engine_fixture.h"
#include "support/probe.h"
#include "support/scenes/test_scenes.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

Routine LogAfter(Wait wait, std::string text) {
  co_await wait;
  Log::Info(text);
}

TEST_F(EngineTest, AFrameRunsItsStagesInOrder) {
  Probe& probe = Probe::Named("p");
  probe.IsChatty = true;
  probe.Run(LogAfter(WaitEndOfFrame(), "end of frame"));
  Tween::Move(probe.Object(), {}, 0).OnComplete([] { Log::Info("tween"); });
  probe.CallAfter("call", 0, [] { Log::Info("call"); });
  probe.Run(LogAfter(WaitNextFrame(), "routine"));
  SceneLoader::Load("Empty");
  SceneLoader::OnSceneLoaded().Add([] { Log::Info("scene"); });
  // Loading a scene and destroying the probe are requested before the frame, yet take effect at
  // its end, so the probe still goes through every stage first.
  Destroy(probe);
  TakeLog();

  // 0.04 s holds two physics steps of 0.02 s.
  Game->RunFrame(0.04);
  EXPECT_THAT(TakeLog(), ElementsAre("p.Start", "p.PhysicsStep", "p.PhysicsStep", "p.Frame",
                                     "routine", "call", "tween", "p.CameraStep", "p.Gui",
                                     "end of frame", "p.Disable", "p.Destroy", "scene"));
}

TEST_F(EngineTest, PhysicsStepsFollowScaledTimeAndNeverPileUp) {
  int steps = 0;
  Probe& probe = Probe::Named("p");
  // Counts a step only if it sees the fixed step length, whatever the time scale.
  probe.On["PhysicsStep"] = [&] { steps += Clock::Delta() == 0.02f; };
  RunSeconds(10);
  EXPECT_EQ(steps, 500);

  Clock::SetScale(0.5f);
  RunSeconds(2);
  // Two seconds at half speed are one scaled second, or 50 more steps. Outside a step, Delta is
  // the scaled frame time, 1/60 * 0.5 = 1/120.
  EXPECT_EQ(steps, 550);
  EXPECT_FLOAT_EQ(Clock::Delta(), 1 / 120.0f);

  Clock::SetScale(1);
  const WallTime before = Clock::WallNow();
  Game->RunFrame(3600);
  // An hour in a single frame yields just 5 steps, 0.1 s of physics, although the wall clock moves
  // on by the full hour.
  EXPECT_EQ(steps, 555);
  EXPECT_EQ(Clock::WallNow() - before, std::chrono::hours(1));
}

TEST_F(EngineTest, InTheBackgroundOnlyRealTimePasses) {
  Probe& probe = Probe::Named("p");
  probe.SetEnabled(false);
  probe.Run(LogAfter(WaitSeconds(1), "scaled"));
  probe.Run(LogAfter(WaitRealSeconds(1), "real"));
  Probe::Named("inactive").Object().SetActive(false);
  TakeLog();

  Game->SetFocus(false);
  Game->SetInBackground(true);
  // Repeating the same state must not send a second "p.Pause".
  Game->SetInBackground(true);
  RunSeconds(5);
  Game->SetInBackground(false);
  Game->SetFocus(true);
  RunSeconds(1);
  // The disabled probe still gets these messages, but the one on an inactive object gets none. The
  // scaled wait passes its second only after the return to the foreground.
  EXPECT_THAT(TakeLog(), ElementsAre("p.Blur", "p.Pause", "real", "p.Resume", "p.Focus", "scaled"));
}

int bestScore = 10;
// Registers the variable so that a new engine puts it back to 10; without this the 99 set below
// would show up in the second state.
const StaticReset resetScore(bestScore);

TEST_F(EngineTest, ASecondEngineStartsLikeTheFirst) {
  const auto play = [&] {
    const Ref<Probe> probe = Probe::Named("kept");
    probe->Object().KeepAcrossScenes();
    probe->Run(LogAfter(WaitRealSeconds(1), "left over"));
    // Shorter than the routine's wait, so the routine is still pending at the restart and must end
    // without logging.
    RunSeconds(0.75);
    const std::string state = Format("{0} {1} {2} {3} {4}", probe->InstanceId(), Random::Bits(),
                                     Clock::Now(), Listener::Volume(), bestScore);
    // Spoils what the state was built from, so the second run matches only if the restart really
    // resets it.
    bestScore = 99;
    Clock::SetScale(0);
    Listener::SetVolume(0);
    return std::pair(probe, state);
  };
  const auto [firstProbe, firstState] = play();
  EXPECT_THROW(Engine{Options}, std::logic_error);
  TakeLog();
  Restart();
  EXPECT_THAT(TakeLog(), ElementsAre("kept.Quit", "kept.Disable", "kept.Destroy"));
  EXPECT_EQ(play().second, firstState);
  EXPECT_FALSE(firstProbe);

  // The seed feeds the random bits in the state, so a different one has to change it.
  Options.Seed = 2;
  Restart();
  EXPECT_NE(play().second, firstState);

  Game.reset();
  EXPECT_THROW(Clock::Now(), std::logic_error);
}

TEST(RandomStream, CoversItsWholeRangeAndNoMore) {
  RandomStream stream(7);
  std::set<int> indexes;
  std::set<float> numbers;
  for (int i = 0; i < 1000; ++i) {
    indexes.insert(stream.Index(3));
    numbers.insert(stream.Between(0.85f, 1.15f));
  }
  EXPECT_THAT(indexes, ElementsAre(0, 1, 2));
  // One check covers two things: the smallest number lies between 0.85 and 0.86, so it is neither
  // below the range nor far from its edge.
  EXPECT_NEAR(*numbers.begin(), 0.855f, 0.005f);
  EXPECT_NEAR(*numbers.rbegin(), 1.145f, 0.005f);
  EXPECT_THROW(stream.Index(0), std::out_of_range);
}

TEST_F(EngineTest, OpensOnlyUrlsWithAScheme) {
  // Among these are a colon that comes only after a slash, a scheme with nothing behind it, and
  // addresses with a space or a line break.
  for (const char* link : {"", "Not Fetched", "example.com/a:b", "/bin/sh", "--x=a:b",
                           "https:", "https://example.com/a b", "https://example.com/\nx"}) {
    Application::OpenLink(link);
  }
  EXPECT_THAT(OpenedLinks, IsEmpty());
  EXPECT_THAT(TakeLog(), testing::Each(testing::StartsWith("E: Cannot open")));

  Application::OpenLink("itms-apps://example.com/app?a=$(b)");
  EXPECT_THAT(OpenedLinks, ElementsAre("itms-apps://example.com/app?a=$(b)"));
}

struct Busy : Component {
  void OnStart() override {
    for (Wait wait :
         {WaitNextFrame(), WaitEndOfFrame(), WaitSeconds(0.05), WaitRealSeconds(0.05)}) {
      Run(Loop(wait));
    }
    // The long name does not fit a string's internal buffer, so copying it on each tick would show
    // up as an allocation.
    CallEvery("a name too long for a short string", 0, 0.05, [this] { Ticked.Raise(); });
    Ticked.Add(this, &Busy::Count);
    Tween::Move(Object(), {1, 1, 1}, 600);
  }
  void OnFrame() override { Object().Turn({0, 1, 0}); }
  void Count() { ++Ticks; }
  Routine Loop(Wait wait) {
    while (true) co_await wait;
  }

  Event<> Ticked;
  int Ticks = 0;
};

TEST_F(EngineTest, ASteadyFrameAllocatesNothing) {
  const uint64_t atFirst = AllocationCount();
  const Busy& busy = SceneObject::Create("busy").Add<Busy>();
  RunSeconds(1);
  const uint64_t whenWarm = AllocationCount();
  RunSeconds(10);
  EXPECT_EQ(AllocationCount(), whenWarm);
  // Shows that the counter works at all; otherwise the equality above would hold trivially.
  EXPECT_GT(whenWarm, atFirst);
  // Eleven seconds at 0.05 s give about 220 ticks, proof that the calls and the event were busy
  // during the measurement.
  EXPECT_GT(busy.Ticks, 200);
}

// Does all the work of drawing that is the engine's own.
struct BlindOutput : PictureOutput {
  virtual ~BlindOutput() = default;
  void Draw(RenderScene& scene, const DrawList&) override {
    scene.CollectVisible(*Camera::Main(), Items);
  }

  // Kept between frames so that its storage can be reused; a local vector would allocate anew each
  // frame.
  std::vector<DrawItem> Items;
};

TEST_F(EngineTest, NorDoesOneWithWidgetsModelsParticlesSoundAndADraggingFinger) {
  RestartIn("Everything", [] {
    BuildRenderYard();
    BuildWidgetGallery();
    SoundSource& source = SceneObject::Create("hum").Add<SoundSource>();
    source.Clip = Synthesiser(1).Finish();
    source.Loops = source.PlaysWhenEnabled = true;
  });
  BlindOutput output;
  const auto play = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      // The finger stays down and moves one unit a frame, jumping back every 60 frames. The
      // warm-up covers five such rounds and the measured part two, so it meets no movement that
      // the warm-up has not.
      Game->Feed(InputEvents::Touch{1, {880, 400 + frame % 60}, true});
      Game->RunFrame(FrameSeconds, &output);
    }
  };
  play(300);
  const uint64_t whenWarm = AllocationCount();
  play(120);
  EXPECT_EQ(AllocationCount(), whenWarm);
}

}  // namespace
}  // namespace Kerbside
