#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>

#include "content/game_catalog.h"
#include "engine/core/screen.h"
#include "engine/engine.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_search.h"
#include "engine/ui/control.h"
#include "engine/window/window.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gameplay/jobs/job_controller.h"
#include "services/native/local_notification_center.h"
#include "support/allocation_count.h"
#include "support/temporary_folder.h"

namespace Kerbside {
namespace {

constexpr double FrameSeconds = 1.0 / 60;

// The shipped game in the level, without ads, by a player who has answered the reminder question.
EngineOptions InTheLevel(const TemporaryFolder& folder) {
  std::ofstream(folder / LocalNotificationCenter::RecordFile) << R"({"Status": "Denied"})";
  std::ofstream(folder / "config.json")
      << R"({"LocalProjectFile": "../tests/play/project_without_ads.json"})";
  return {.Content = GameCatalog(),
          .FirstScene = "GamePlay",
          .DataFolder = folder.Path(),
          .ConfigOverlay = folder / "config.json",
          .Seed = 1,
          .Sink = [](const LogLine&) {}};
}

// The first job taken, and the player's own car driven up its street with the throttle open. Every
// few seconds it is put back where it started, before it reaches the end of the street.
class JobDrive {
 public:
  explicit JobDrive(const TemporaryFolder& folder) : _game(InTheLevel(folder)) {
    SaveData& saved = SaveData::Instance();
    saved.Tutorial = false;
    saved.JobNum = 0;
    TRN_SaveSystem::SaveProgress();
    for (int frame = 0; frame < 6 * 60; ++frame) _game.RunFrame(FrameSeconds);
    FindObjectByName("Accept")->Find<Button>()->Click();
    for (int frame = 0; frame < 60; ++frame) _game.RunFrame(FrameSeconds);
    if (!LM_GameController::Instance->JobRunning) throw std::runtime_error("No job is running.");

    _car = LM_GameController::Instance->PlayerVehicle;
    _start = {_car->Position(), _car->Rotation()};
    _game.Feed(InputEvents::KeyChange{Key::W, true});
    // Under way, with every cache that driving fills filled.
    for (int frame = 0; frame < FramesPerRun; ++frame) RunFrame();
  }

  void RunFrame(PictureOutput* picture = nullptr) {
    if (++_frame % FramesPerRun == 0) {
      _car->SetPose(_start.Position, _start.Rotation);
      _car->Find<RigidBody>()->SetVelocity({});
      _car->Find<RigidBody>()->SetAngularVelocity({});
    }
    _game.RunFrame(FrameSeconds, picture);
  }

 private:
  static constexpr int FramesPerRun = 5 * 60;

  Engine _game;
  Ref<SceneObject> _car;
  Pose _start;
  int _frame = 0;
};

// Launch to the first picture of the level, less the loading of the program: the window, the
// engine with the level and its kept objects, and the first frame drawn to completion. Only the
// first start in a process builds what is made once for all, so run it alone for the figure.
void GamePlayFirstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const TemporaryFolder folder;
    const auto start = std::chrono::steady_clock::now();
    Window window(WindowKind::Offscreen, Screen::DefaultSize);
    Engine game({.Content = GameCatalog(),
                 .FirstScene = "GamePlay",
                 .DataFolder = folder.Path(),
                 .Sink = [](const LogLine&) {}});
    Renderer renderer;
    game.RunFrame(FrameSeconds, &renderer);
    renderer.Finish();
    // The end of the game is no part of it.
    state.SetIterationTime(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(GamePlayFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

// Driving in a job with nothing drawn, as the test driver runs the game between pictures:
// `game_seconds` is how many pass in a second, and `allocations` how often the main thread
// allocates in a frame, which should be never.
void JobDriveUnseen(benchmark::State& state) {
  const TemporaryFolder folder;
  JobDrive drive(folder);
  uint64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const uint64_t before = AllocationCount();
    drive.RunFrame();
    allocations += AllocationCount() - before;
  }
  using Figure = benchmark::Counter;
  state.counters["allocations"] = Figure(static_cast<double>(allocations), Figure::kAvgIterations);
  state.counters["game_seconds"] = Figure(FrameSeconds, Figure::kIsIterationInvariantRate);
}
BENCHMARK(JobDriveUnseen)->UseRealTime();

// The same, each frame drawn at 1280x720 at the quality given and finished: `fps` is frames a
// second, and `allocations` counts those of the frame and its drawing.
void JobDriveDrawn(benchmark::State& state) {
  const TemporaryFolder folder;
  Window window(WindowKind::Offscreen, Screen::DefaultSize);
  JobDrive drive(folder);
  Renderer renderer;
  Screen::SetQuality(static_cast<int>(state.range(0)));
  for (int frame = 0; frame < 10; ++frame) drive.RunFrame(&renderer);  // compiles the shaders
  renderer.Finish();

  uint64_t allocations = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const uint64_t before = AllocationCount();
    drive.RunFrame(&renderer);
    allocations += AllocationCount() - before;
    renderer.Finish();
  }
  using Figure = benchmark::Counter;
  state.counters["allocations"] = Figure(static_cast<double>(allocations), Figure::kAvgIterations);
  state.counters["fps"] = Figure(1, Figure::kIsIterationInvariantRate);
}
BENCHMARK(JobDriveDrawn)
    ->ArgName("quality")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Kerbside
