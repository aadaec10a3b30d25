/*
 * Times the city at work: loading the test yard, loading the shipped level, and a police chase
 * frame by frame. Each benchmark makes its own temporary folder before its engine, so the engine
 * is destroyed first and the folder can then be removed. The two loading benchmarks time a load
 * together with the frame after it, while the chase times single frames.
 */
#include <benchmark/benchmark.h>

#include "content/game_catalog.h"
#include "engine/engine.h"
#include "engine/scene/scene_loader.h"
#include "packages/vehicle/chase_driver.h"
#include "support/allocation_count.h"
#include "support/scenes/city_yard.h"
#include "support/temporary_folder.h"

namespace Kerbside {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

EngineOptions InYard(const TemporaryFolder& folder, Ref<CityYard>& yard) {
  EngineOptions options{.FirstScene = "CityYard", .DataFolder = folder.Path()};
  options.Content.SettingsFiles = GameCatalog().SettingsFiles;
  // The builder keeps a reference to the caller's `yard` and fills it when the scene is built, so
  // `yard` has to be declared before the engine and outlive it.
  options.Content.Scenes["CityYard"] = [&yard] { yard = CityYard::Build(); };
  return options;
}

// The old city is torn down and a new one built.
void CityLoad(benchmark::State& state) {
  const TemporaryFolder folder;
  Ref<CityYard> yard;
  Engine engine(InYard(folder, yard));
  for ([[maybe_unused]] auto iteration : state) {
    SceneLoader::Load("CityYard");
    engine.RunFrame(FrameSeconds);
  }
}
BENCHMARK(CityLoad)->Unit(benchmark::kMillisecond);

// The level as shipped, with its jobs, cars and screens, and its first frame.
void GamePlayLoad(benchmark::State& state) {
  const TemporaryFolder folder;
  Engine engine({.Content = GameCatalog(), .FirstScene = "GamePlay", .DataFolder = folder.Path()});
  for ([[maybe_unused]] auto iteration : state) {
    SceneLoader::Load("GamePlay");
    engine.RunFrame(FrameSeconds);
  }
}
BENCHMARK(GamePlayLoad)->Unit(benchmark::kMillisecond);

// Up a long street by the player's keys, with three police cars behind.
void CityChase(benchmark::State& state) {
  constexpr int FramesPerRun = 14 * 60;
  const TemporaryFolder folder;
  Ref<CityYard> yard;
  Engine engine(InYard(folder, yard));
  yard->EnterOrExit();
  yard->StartChase();
  engine.Feed(InputEvents::KeyChange{Key::W, true});

  int frame = 0;
  uint64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // The line-up comes at frames 0, 840, 1680 and so on, once every 14 game seconds, and its cost
    // falls inside the timed iteration.
    if (frame++ % FramesPerRun == 0) yard->LineUp();
    const uint64_t before = AllocationCount();
    engine.RunFrame(FrameSeconds);
    // `frame` has already been raised, so counting begins with the 1681st frame, after two full
    // runs. The counter is a total, not an average per frame.
    if (frame > 2 * FramesPerRun) allocations += AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["game_seconds"] = {FrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}
BENCHMARK(CityChase);

}  // namespace
}  // namespace Kerbside
