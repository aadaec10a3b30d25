#include "playtest/phone.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "playtest/script.h"

namespace Kerbside {
namespace {

int64_t FramesIn(double seconds) { return std::llround(seconds / Phone::FrameSeconds); }

// The mediation kit catches its subscribers' exceptions itself, and they are faults all the same.
bool TellsOfAnException(const LogLine& line) {
  return line.IsCaughtException ||
         (line.Level == LogLevel::Error &&
          (Contains(line.Text, "subscriber failed: ") || Contains(line.Text, "callback failed: ")));
}

}  // namespace

Phone::Phone(EngineOptions options) : _options(std::move(options)) {
  if (_options.DataFolder.empty()) _options.DataFolder = _folder.emplace().Path();
  _options.IsOnline = true;
  _options.WallClock = [this] {
    using namespace std::chrono;
    return sys_days(2030y / 1 / 1) + round<milliseconds>(duration<double>(Now()));
  };
  _options.Sink = [this](const LogLine& line) {
    Log::WriteToTerminal(line);
    if (TellsOfAnException(line) && !_caught) _caught = line.Text;
  };
  Restart();
}

void Phone::RequireGame() const {
  if (!_game) throw StepFailure("The game has quit.");
}

Engine& Phone::Game() {
  RequireGame();
  return *_game;
}

void Phone::RunFrame(PictureOutput* picture) {
  WaitForTheOutside();
  if (const auto touch = Ads.NextTouch()) Game().Feed(*touch);
  ++_frames;
  Game().RunFrame(FrameSeconds, picture);
  ThrowIfCaught();
  if (!Application::IsQuitRequested()) return;
  Log::Info("The game quits.");
  RestartsAfterQuit ? Restart() : SwitchOff();
}

// A web request keeps to real time. A video's pictures come from a thread at this machine's speed,
// so the clock waits for them, and a script shows the same pictures however busy the machine is.
void Phone::WaitForTheOutside() {
  using namespace std::chrono;
  constexpr seconds MostForPictures{5};
  for (const auto start = steady_clock::now();
       Game().IsWaitingForPictures() && steady_clock::now() - start < MostForPictures;) {
    std::this_thread::sleep_for(milliseconds(1));
  }
  if (Game().IsWaitingForOutside()) std::this_thread::sleep_for(duration<double>(FrameSeconds));
}

void Phone::ThrowIfCaught() {
  if (_caught) throw StepFailure(*_caught);
}

void Phone::Wait(double seconds) {
  for (int64_t left = FramesIn(seconds); left > 0; --left) RunFrame();
}

bool Phone::WaitUntil(double seconds, const std::function<bool()>& condition) {
  RequireGame();
  for (int64_t left = FramesIn(seconds); !condition(); --left) {
    if (left == 0) return false;
    RunFrame();
    RequireGame();
  }
  return true;
}

void Phone::Queue(InputEvent event) {
  RequireGame();
  if (Application::IsInBackground()) throw StepFailure("The game is in the background.");
  Game().Feed(std::move(event));
}

void Phone::Feed(InputEvent event) {
  Queue(std::move(event));
  RunFrame();
}

void Phone::Hover(Vec2 point) { Feed(InputEvents::MouseMove{point}); }

void Phone::Drag(Vec2 from, Vec2 to, double seconds, MouseButton button) {
  // A hand gets there before it presses, or the game would take the way there for a drag.
  if (Input::PointerPosition() != from) Hover(from);
  Feed(InputEvents::MouseButtonChange{button, true});
  const int64_t frames = std::max<int64_t>(FramesIn(seconds), 1);
  for (int64_t frame = 1; frame < frames; ++frame) {
    Hover(from + (to - from) * (static_cast<float>(frame) / static_cast<float>(frames)));
  }
  Game().Feed(InputEvents::MouseMove{to});
  Feed(InputEvents::MouseButtonChange{button, false});
}

void Phone::HoldKey(Key key, double seconds) {
  Feed(InputEvents::KeyChange{key, true});
  Wait(seconds - FrameSeconds);
  if (_game) Feed(InputEvents::KeyChange{key, false});
}

// An app loses the focus before it goes, and has it again when it is back.
void Phone::SetInBackground(bool isInBackground) {
  if (isInBackground) Game().SetFocus(false);
  Game().SetInBackground(isInBackground);
  Game().SetFocus(!isInBackground);
  RunFrame();
}

void Phone::SetOnline(bool isOnline) {
  _options.IsOnline = isOnline;
  Game().SetOnline(isOnline);
  RunFrame();
}

void Phone::Restart() {
  _game.emplace(_options);
  ThrowIfCaught();
}

void Phone::SwitchOff() {
  _game.reset();
  ThrowIfCaught();
}

void Phone::Draw() {
  RequireGame();
  if (!_window) _window.emplace(WindowKind::Offscreen, _options.ScreenSize);
  if (!_renderer) _renderer.emplace();
  RunFrame(&*_renderer);
  _renderer->Finish();
}

Texture Phone::DrawAndCapture() {
  Draw();
  return _renderer->Capture();
}

}  // namespace Kerbside
