/*
 * Starts the game from the command line and runs its loop until a quit is requested. Each turn
 * waits until the frame is due, hands the window's events to the engine, fits the engine to the
 * window's size, runs a frame and presents it. In the background the frames go on, but at a lower
 * rate and without a renderer. An exception from the start or the loop ends in one line on stderr
 * and a failing exit code.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/frame_pacer.h"
#include "app/launch_options.h"
#include "engine/audio/sound_device.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"

namespace Kerbside {
namespace {

constexpr int BackgroundFrameRate = 10;

// Passes on what the window reports.
struct Messenger {
  void operator()(const InputEvent& event) const { Game.Feed(event); }
  // The loop tests for a quit at its top, so the frame in hand is still run to its end.
  void operator()(WindowEvents::Closed) const { Application::Quit(); }
  void operator()(WindowEvents::BackgroundChange change) const {
    Game.SetInBackground(change.IsInBackground);
  }
  void operator()(WindowEvents::FocusChange change) const { Game.SetFocus(change.HasFocus); }

  Engine& Game;
};

void Play(LaunchOptions options) {
  EngineOptions& run = options.Run;
  run.Content.RequireScene(run.FirstScene);  // before a window flashes up
  Window window(options.IsFullscreen ? WindowKind::Fullscreen : WindowKind::Resizable,
                run.ScreenSize);
  // The window may not have the size that was asked for, so the engine starts with the one it got.
  run.ScreenSize = window.Size();
  run.OpenLink = &Window::OpenLink;
  run.CopyText = &Window::CopyText;

  Engine game(std::move(run));
  Renderer renderer;
  const std::unique_ptr<SoundDevice> speakers = SoundDevice::OpenSpeakers();
  if (!speakers) Log::Warning("There is no sound device, so the game is silent.");

  FramePacer pacer;
  while (!Application::IsQuitRequested()) {
    const double seconds = pacer.WaitForFrame(
        Application::IsInBackground() ? BackgroundFrameRate : Screen::TargetFrameRate());
    for (const WindowEvent& event : window.PollEvents()) std::visit(Messenger{game}, event);
    game.Resize(window.Size());

    const bool isSeen = !Application::IsInBackground();
    game.RunFrame(seconds, isSeen ? &renderer : nullptr, speakers.get());
    if (isSeen) window.Present(Screen::HasVerticalSync());
  }
}

}  // namespace
}  // namespace Kerbside

int main(int argc, char** argv) {
  using namespace Kerbside;
  std::signal(SIGPIPE, SIG_IGN);  // a closed log or connection must not end the game
  try {
    // After --help there are no options, so nothing is played and the program still ends in
    // success.
    if (auto options = LaunchOptions::Parse(Program::Game, argc, argv)) Play(std::move(*options));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "kerbside: %s\n", error.what());
    return EXIT_FAILURE;
  }
}
