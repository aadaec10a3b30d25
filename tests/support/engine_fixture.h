#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/scripting.h"
#include "support/temporary_folder.h"

namespace Kerbside {

using Lines = std::vector<std::string>;

// A running engine on a virtual clock, in the empty scene "Empty", with a data folder of its own. A
// test fails if the engine caught an exception that the test did not take.
class EngineTest : public testing::Test {
 protected:
  static constexpr double FrameSeconds = 1.0 / 60;

  EngineTest();
  ~EngineTest() override;

  // Quits the running engine and starts another from Options.
  void Restart();
  void RestartIn(const std::string& scene, SceneBuilder build);

  void RunFrames(int count);
  void RunFrame() { RunFrames(1); }
  void RunSeconds(double seconds);

  // What has been logged since the last take, less the UnheardLines. Warnings begin "W: " and
  // errors "E: ".
  Lines TakeLog();
  Lines TakeExceptions();

  TemporaryFolder Folder;
  EngineOptions Options;
  std::optional<Engine> Game;
  Lines OpenedLinks;
  Lines UnheardLines;

 private:
  Lines _log;
  Lines _exceptions;
};

}  // namespace Kerbside
