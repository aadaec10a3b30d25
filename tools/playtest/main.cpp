/*
 * Runs a playtest script against the game. The whole script is parsed and checked before the phone
 * is started, so a mistake in a late step shows before any play. Errors travel up as exceptions
 * and become a message and a failing exit code.
 */
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "app/launch_options.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "playtest/player.h"
#include "support/scenes/test_scenes.h"

namespace Kerbside {
namespace {

template <class Action>
void ForEachStep(const std::vector<Step>& steps, const Action& action) {
  for (const Step& step : steps) {
    try {
      action(step);
    } catch (const std::exception& error) {
      // Wraps the error with the step's line and source, which the code that threw it does not
      // know.
      throw StepFailure(Format("line {0}: {1}: {2}", step.Line, step.Source, error.what()));
    }
  }
}

void Play(LaunchOptions options) {
  std::istringstream file(options.Script == "-" ? "" : ReadFile(options.Script));
  const std::vector<Step> steps = ParseScript(options.Script == "-" ? std::cin : file);
  ForEachStep(steps, &Player::Check);

  AddTestScenes(options.Run.Content);
  Phone phone(options.Run);
  Player player(phone, ~*options.Run.Seed);  // not the game's own sequence
  ForEachStep(steps, [&](const Step& step) { player.Perform(step); });
  phone.SwitchOff();
}

}  // namespace
}  // namespace Kerbside

int main(int argc, char** argv) {
  using namespace Kerbside;
  // Writing to a closed pipe then returns an error instead of killing the process.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    if (auto options = LaunchOptions::Parse(Program::Playtest, argc, argv))
      Play(std::move(*options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
