/*
 * Measures what the engine itself costs per frame: component callbacks, sleeping and resumed
 * routines, and video playback. The first three share MeasureFrames, which builds a scene of as
 * many objects as the benchmark's argument, lets the caller equip each one, and then times whole
 * frames while counting allocations. Video playback has a setup of its own, because it must first
 * write a clip and must keep waiting out of the timing.
 */
#include <benchmark/benchmark.h>

#include "engine/audio/synthesiser.h"
#include "engine/engine.h"
#include "engine/render/texture.h"
#include "engine/scripting.h"
#include "engine/video/video_player.h"
#include "engine/video/video_writer.h"
#include "support/allocation_count.h"
#include "support/temporary_folder.h"

namespace Kerbside {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

// Four kinds in turn, so that the processor cannot simply learn one call target.
template <int Kind>
class Counter : public Component {
  // Adding a different constant for each Kind gives the four classes different bodies.
  void OnFrame() override { _count += Kind + 1; }

  unsigned _count = 0;
};

class Waiter : public Component {
 public:
  explicit Waiter(Wait wait) : _wait(wait) {}

 private:
  void OnStart() override { Run(WaitForEver()); }
  // Awaits the same wait again each time it ends, so one routine lasts as long as the component
  // and the cost of starting it is paid once.
  Routine WaitForEver() {
    while (true) co_await _wait;
  }

  Wait _wait;
};

// Times whole frames of a scene with one object for each of the benchmark's argument.
void MeasureFrames(benchmark::State& state, void (*equip)(SceneObject& object, int64_t index)) {
  const int64_t count = state.range(0);
  const TemporaryFolder folder;
  EngineOptions options{.FirstScene = "Bench", .DataFolder = folder.Path()};
  // Captures by reference, which holds because the engine that calls it lives no longer than
  // `count` and `equip`.
  options.Content.Scenes["Bench"] = [&] {
    for (int64_t i = 0; i < count; ++i) equip(SceneObject::Create("object"), i);
  };
  Engine engine(options);
  // Ten untimed frames keep the components' starts and first allocations out of the figures.
  for (int i = 0; i < 10; ++i) engine.RunFrame(FrameSeconds);

  uint64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const uint64_t before = AllocationCount();
    engine.RunFrame(FrameSeconds);
    allocations += AllocationCount() - before;
  }

  using Figure = benchmark::Counter;
  state.counters["allocations"] = static_cast<double>(allocations);
  // With no objects, the inverted rate below would divide by zero.
  if (count == 0) return;
  // The inverted rate is time / (count * iterations), the time for one object in one frame: 10,000
  // objects in a frame of 50 microseconds give 5 nanoseconds.
  state.counters["each"] =
      Figure(static_cast<double>(count), Figure::kIsIterationInvariantRate | Figure::kInvert);
}

void FrameCallbacks(benchmark::State& state) {
  MeasureFrames(state, [](SceneObject& object, int64_t index) {
    switch (index % 4) {
      case 0: object.Add<Counter<0>>(); break;
      case 1: object.Add<Counter<1>>(); break;
      case 2: object.Add<Counter<2>>(); break;
      default: object.Add<Counter<3>>(); break;
    }
  });
}
BENCHMARK(FrameCallbacks)->Arg(10'000);

void SleepingRoutines(benchmark::State& state) {
  // A billion seconds is over thirty years, so no routine wakes during the run.
  MeasureFrames(state, [](SceneObject& object, int64_t) { object.Add<Waiter>(WaitSeconds(1e9)); });
}
// The run with 0 objects gives the cost of an empty frame to set against the other.
BENCHMARK(SleepingRoutines)->Arg(0)->Arg(10'000);

void RoutinesResumedEveryFrame(benchmark::State& state) {
  MeasureFrames(state, [](SceneObject& object, int64_t) { object.Add<Waiter>(WaitNextFrame()); });
}
BENCHMARK(RoutinesResumedEveryFrame)->Arg(10'000);

// The main thread's part of a frame while a 640x360 video with sound plays: taking the picture
// that is due into its texture, and feeding the sound. The decoder's own thread is not counted.
void VideoPlayback(benchmark::State& state) {
  const TemporaryFolder folder;
  const std::string clip = (folder.Path() / "clip.mp4").string();
  const VideoRecipe recipe{
      .FrameCount = 300, .Sound = Synthesiser(10).Add({.Seconds = 10, .Frequency = 220}).Finish()};
  // The picture moves with `index`, so each frame differs from the one before.
  WriteVideo(clip, recipe, [](int index, Texture& picture) {
    auto pixel = picture.Edit().begin();
    for (int y = 0; y < picture.Size().y; ++y) {
      for (int x = 0; x < picture.Size().x; ++x) *pixel++ = PackedColor(x + index, y, index, 255);
    }
  });

  EngineOptions options{.FirstScene = "Bench", .DataFolder = folder.Path()};
  options.Content.Scenes["Bench"] = [&] {
    SceneObject::Create("screen").Add<VideoPlayer>().Url = clip;
  };
  Engine engine(options);
  VideoPlayer& player = *FindObjectByName("screen")->Find<VideoPlayer>();
  player.Play();
  for ([[maybe_unused]] auto iteration : state) {
    // Waiting for the outside is left out of the timing, and its frames of zero seconds add no
    // game time. The clip is started again here too once it has ended.
    state.PauseTiming();
    while (engine.IsWaitingForOutside()) engine.RunFrame(0);
    if (!player.IsPlaying()) player.Play();
    state.ResumeTiming();
    engine.RunFrame(FrameSeconds);
  }
}
BENCHMARK(VideoPlayback)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Kerbside
