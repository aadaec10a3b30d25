/*
 * Starts an engine from Options whose randomness, wall time, links and log the test controls. The
 * sink sorts what the engine reports into caught exceptions and marked log lines, which the Take
 * methods hand over and clear; exceptions still there at the end fail the test.
 */
#include "support/engine_fixture.h"

#include <cmath>
#include <utility>

namespace Kerbside {

EngineTest::EngineTest() {
  Options.Content.Scenes["Empty"] = [] {};
  Options.FirstScene = "Empty";
  Options.DataFolder = Folder / "data";
  Options.Seed = 1;
  Options.IsOnline = true;
  Options.OpenLink = [this](const std::string& url) { OpenedLinks.push_back(url); };
  Options.WallClock = [] {
    using namespace std::chrono;
    // When RealNow is 90, this gives 00:01:30 on 1 January 2030.
    return sys_days(2030y / 1 / 1) + round<milliseconds>(duration<double>(Clock::RealNow()));
  };
  Options.Sink = [this](const LogLine& line) {
    constexpr const char* Marks[] = {"", "W: ", "E: "};
    if (line.IsCaughtException) {
      _exceptions.emplace_back(line.Text);
    } else {
      _log.push_back(Format("{0}{1}", Marks[static_cast<int>(line.Level)], line.Text));
    }
  };
  Restart();
}

EngineTest::~EngineTest() {
  // Ended first, so that exceptions caught while quitting count too.
  Game.reset();
  EXPECT_THAT(_exceptions, testing::IsEmpty());
}

// The old engine is destroyed before the new one is built, so two never overlap.
void EngineTest::Restart() { Game.emplace(Options); }

void EngineTest::RestartIn(const std::string& scene, SceneBuilder build) {
  Options.Content.Scenes[scene] = std::move(build);
  Options.FirstScene = scene;
  Restart();
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Game->RunFrame(FrameSeconds);
}

void EngineTest::RunSeconds(double seconds) {
  // Rounded, since a quotient just below a whole number would otherwise lose a frame.
  RunFrames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

Lines EngineTest::TakeLog() {
  Lines log = std::exchange(_log, {});
  for (const std::string& line : UnheardLines) std::erase(log, line);
  return log;
}

Lines EngineTest::TakeExceptions() { return std::exchange(_exceptions, {}); }

}  // namespace Kerbside
