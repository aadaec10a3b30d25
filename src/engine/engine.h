#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/input/input_event.h"
#include "engine/scene/catalog.h"

namespace Kerbside {

class PictureOutput;
class SoundOutput;

// Everything an engine takes from outside. What is left empty comes from the system.
struct EngineOptions {
  Catalog Content;
  std::string FirstScene;

  std::filesystem::path DataFolder;
  std::filesystem::path AssetFolder;
  // Laid over the asset folder's config.json.
  std::filesystem::path ConfigOverlay;

  PixelSize ScreenSize = Screen::DefaultSize;
  std::optional<uint64_t> Seed;
  std::optional<bool> IsOnline;
  std::function<WallTime()> WallClock;
  LogSink Sink;
  LinkOpener OpenLink;
  ClipboardWriter CopyText;
  bool IsEditor = false;
};

// One run of the game, from start-up to quit. There can be one at a time, and any number in a row.
// Its host owns the loop and the passing of time; none of its functions may be called by a script.
class Engine {
 public:
  // Resets static state, runs the start-up hooks and loads the first scene. Throws when that scene
  // is unknown or the configuration cannot be read.
  explicit Engine(EngineOptions options);
  // Quits: tells the components, destroys everything and saves the preferences.
  ~Engine();

  // `realSeconds` have passed since the last frame. Either output may be missing in any frame.
  void RunFrame(double realSeconds, PictureOutput* picture = nullptr, SoundOutput* sound = nullptr);

  void Feed(InputEvent event);
  void Resize(PixelSize screenSize);

  // Frames go on in the background, but scaled time and sound stand still.
  void SetInBackground(bool isInBackground);
  void SetFocus(bool hasFocus);
  void SetOnline(bool isOnline);

  // While a web request is out, or a video's decoder has yet to reach the picture that is due. A
  // host with a virtual clock keeps to real time while this holds.
  bool IsWaitingForOutside() const;
  // While a video's decoder, on a thread of its own, has yet to reach the picture that is due and
  // no web request is out: what only the speed of this machine holds up.
  bool IsWaitingForPictures() const;

 private:
  struct Facilities;

  std::unique_ptr<Facilities> _facilities;
};

}  // namespace Kerbside
