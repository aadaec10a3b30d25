#pragma once

#include <optional>
#include <string>

#include "engine/engine.h"

namespace Kerbside {

enum class Program { Game, Playtest };

struct LaunchOptions {
  // Nothing after --help, which it prints. Throws, with a line for the user, for a faulty command.
  static std::optional<LaunchOptions> Parse(Program program, int argc, const char* const* argv);

  // With the game's content.
  EngineOptions Run;
  bool IsFullscreen = false;  // of the game
  std::string Script;         // of the test driver
};

}  // namespace Kerbside
