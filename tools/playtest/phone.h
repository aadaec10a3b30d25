#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/window/window.h"
#include "playtest/ad_closer.h"
#include "support/temporary_folder.h"

namespace Kerbside {

// The device that the game is played on: it runs the game on a virtual clock, and does to it what a
// phone and a player's hands can do. Each action takes frames, and throws StepFailure when the
// engine has caught an exception or the game has quit. Points are pixels from the bottom left.
class Phone {
 public:
  static constexpr double FrameSeconds = 1.0 / 60;

  explicit Phone(EngineOptions options);

  // Throws when the game has quit, after which the engine must not be asked anything.
  void RequireGame() const;

  // Since the first start.
  double Now() const { return static_cast<double>(_frames) * FrameSeconds; }
  void Wait(double seconds);
  // Returns whether the condition came to hold within that time.
  bool WaitUntil(double seconds, const std::function<bool()>& condition);

  void Hover(Vec2 point);
  // Presses at `from`, moves to `to` over that time, and lets go.
  void Drag(Vec2 from, Vec2 to, double seconds, MouseButton button = MouseButton::Primary);
  void Tap(Vec2 point) { Drag(point, point, 0); }
  void HoldKey(Key key, double seconds);
  // For the next frame.
  void Queue(InputEvent event);
  // Followed by one frame.
  void Feed(InputEvent event);

  void SetInBackground(bool isInBackground);
  void SetOnline(bool isOnline);
  void Restart();
  // Throws if the game's last callbacks did.
  void SwitchOff();

  // A game that quits is then started again, which a script otherwise has to ask for.
  bool RestartsAfterQuit = false;
  AdCloser Ads;

  // Each draws to completion.
  Texture DrawAndCapture();
  void Draw();

 private:
  Engine& Game();
  void RunFrame(PictureOutput* picture = nullptr);
  void WaitForTheOutside();
  void ThrowIfCaught();

  std::optional<TemporaryFolder> _folder;
  EngineOptions _options;
  std::optional<Window> _window;
  std::optional<Renderer> _renderer;
  std::optional<std::string> _caught;
  uint64_t _frames = 0;
  std::optional<Engine> _game;
};

}  // namespace Kerbside
