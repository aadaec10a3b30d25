/*
 * Turns the command line into LaunchOptions, with one parser for both programs whose wording and
 * options depend on which is run. Most options are bound to fields of the result, so parsing
 * writes straight into them. The picture's size passes through a string, which is converted once
 * parsing has succeeded.
 */
#include "app/launch_options.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>

#include "content/game_catalog.h"
#include "engine/core/format.h"
#include "engine/window/window.h"

namespace Kerbside {

std::optional<LaunchOptions> LaunchOptions::Parse(Program program, int argc,
                                                  const char* const* argv) {
  LaunchOptions options{.Run = {.Content = GameCatalog(), .FirstScene = FirstSceneName}};
  EngineOptions& run = options.Run;
  // Holds the default until --size replaces it, so the conversion below works the same with or
  // without the option.
  std::string size = Format("{0}x{1}", run.ScreenSize.x, run.ScreenSize.y);

  const bool isGame = program == Program::Game;
  CLI::App command(isGame ? "Kerbside: take a job, find the car, and reach the garage in time."
                          : "Plays Kerbside by a script, with no display and on a virtual clock.",
                   isGame ? "kerbside" : "playtest");
  command.add_option("--scene", run.FirstScene, "Start in this scene")->type_name("NAME");
  command
      .add_option("--data-dir", run.DataFolder,
                  isGame ? "Keep progress here, not in $XDG_DATA_HOME/kerbside"
                         : "Keep progress here, not in a temporary folder")
      ->type_name("DIR");
  command.add_option("--config", run.ConfigOverlay, "Lay this file over assets/config.json")
      ->type_name("FILE");
  command.add_option("--size", size, "The size of the picture")
      ->type_name("WxH")
      ->capture_default_str();
  if (isGame) {
    command.add_flag("--fullscreen", options.IsFullscreen, "Fill the screen");
  } else {
    // The emplace gives the option a value to write into, and leaves the seed at 1 when --seed is
    // absent. The game does not set a seed here.
    command.add_option("--seed", run.Seed.emplace(1), "The seed of the random numbers (1)")
        ->type_name("N");
    command
        .add_option("SCRIPT", options.Script, "The steps to play; - reads them from standard input")
        ->type_name("")
        ->required();
  }

  try {
    command.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // This must be caught before ParseError, from which CallForHelp derives; otherwise a request
    // for help would be reported as a faulty command.
    std::cout << command.help();
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::invalid_argument(Format("{0} (see --help)", error.what()));
  }
  run.ScreenSize = Window::ParseSize(size);
  return options;
}

}  // namespace Kerbside
