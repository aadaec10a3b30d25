#include <benchmark/benchmark.h>

#include "engine/engine.h"
#include "engine/scripting.h"
#include "support/allocation_count.h"
#include "support/temporary_folder.h"

namespace Kerbside {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

// Four kinds in turn, so that the processor cannot simply learn one call target.
template <int Kind>
class Counter : public Component {
  void OnFrame() override { _count += Kind + 1; }

  unsigned _count = 0;
};

class Waiter : public Component {
 public:
  explicit Waiter(Wait wait) : _wait(wait) {}

 private:
  void OnStart() override { Run(WaitForEver()); }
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
  options.Content.Scenes["Bench"] = [&] {
    for (int64_t i = 0; i < count; ++i) equip(SceneObject::Create("object"), i);
  };
  Engine engine(options);
  for (int i = 0; i < 10; ++i) engine.RunFrame(FrameSeconds);

  uint64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const uint64_t before = AllocationCount();
    engine.RunFrame(FrameSeconds);
    allocations += AllocationCount() - before;
  }

  using Figure = benchmark::Counter;
  state.counters["allocations"] = static_cast<double>(allocations);
  if (count == 0) return;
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
  MeasureFrames(state, [](SceneObject& object, int64_t) { object.Add<Waiter>(WaitSeconds(1e9)); });
}
BENCHMARK(SleepingRoutines)->Arg(0)->Arg(10'000);

void RoutinesResumedEveryFrame(benchmark::State& state) {
  MeasureFrames(state, [](SceneObject& object, int64_t) { object.Add<Waiter>(WaitNextFrame()); });
}
BENCHMARK(RoutinesResumedEveryFrame)->Arg(10'000);

}  // namespace
}  // namespace Kerbside
