/*
 * Builds the facilities of one engine run in a single struct and drives them. The constructor
 * loads the first scene, RunFrame takes the facilities through one frame in a fixed order, and the
 * destructor takes the scene down while all of them still exist. Scene changes and due destruction
 * wait for the end of the frame, when no pass over the components is under way. The remaining
 * functions pass events and changes of the host's state on to the facility concerned.
 */
#include "engine/engine.h"

#include <random>

#include "engine/audio/listener.h"
#include "engine/audio/sound_source.h"
#include "engine/core/delayed_calls.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/static_reset.h"
#include "engine/gui/cursor.h"
#include "engine/gui/gui.h"
#include "engine/input/input.h"
#include "engine/io/config.h"
#include "engine/io/folders.h"
#include "engine/io/preferences.h"
#include "engine/io/web.h"
#include "engine/physics/physics_world.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_output.h"
#include "engine/render/render_scene.h"
#include "engine/scene/assembly.h"
#include "engine/scene/destruction.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/resource_library.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/fonts.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"
#include "engine/video/video_stage.h"
#include "engine/window/window.h"

namespace Kerbside {

// Each may use those above it, from its constructor to its destructor.
struct Engine::Facilities {
  explicit Facilities(EngineOptions options) : Options(std::move(options)) {}

  void FinishDestruction() {
    Destroyer.DestroyDue();
    Destroyer.FreeMemory();
  }

  void Draw(PictureOutput& picture) {
    constexpr int MostAttempts = 3;  // the atlas grows twice, and is then merely emptied
    int attempts = 0;
    // At most four paints: after the first three the atlas may be renewed and the list recorded
    // again. At a count of 4 the test stops before RenewAtlasIfFull, so the atlas stays as the
    // last list was recorded against it.
    do {
      Overlay.Begin(Screen::Size());
      // What is painted later lies on top, so the immediate GUI covers the widgets and the cursor
      // covers both.
      Widgets.Paint(Overlay);
      Immediate.Paint(Overlay);
      Arrow.Paint(Overlay);
    } while (++attempts <= MostAttempts && Typefaces.RenewAtlasIfFull());
    picture.Draw(Visuals, Overlay);
  }

  // Stays first, because members below are initialised from it and may hold on to it until they
  // are destroyed.
  EngineOptions Options;
  Application App{Options.IsEditor, Options.OpenLink, Options.CopyText};
  Log::Redirect LogRedirect{Options.Sink};
  Clock Time{Options.WallClock};
  // The test is on the optional and not on the number, so a given seed of 0 counts as a seed.
  Random Dice{Options.Seed ? *Options.Seed : std::random_device()()};
  Folders Paths{Options.DataFolder, Options.AssetFolder};
  Config Deployment{Options.ConfigOverlay};
  Preferences Stored;
  // Reads the configuration, so Deployment has to stand above it.
  Web Network{Config::Get("CaFile"), Options.IsOnline};
  Screen Display{Options.ScreenSize};
  Input Controls;
  Listener Ear;
  SoundStage Sounds;
  VideoStage Videos;
  PhysicsWorld Matter;
  RenderScene Visuals;
  Fonts Typefaces;
  Layout Widgets;
  GuiPass Immediate;
  Cursor Arrow;
  PointerRouter Pointers;
  DrawList Overlay;
  RoutineScheduler Routines;
  DelayedCallScheduler Calls;
  TweenRunner Tweens;
  ResourceLibrary Resources{Options.Content};
  Lifecycle Callbacks;
  Assembly Builder;
  World Objects;
  Destruction Destroyer;
  SceneLoader Loader{Options.Content};
};

Engine::Engine(EngineOptions options)
    : _facilities(std::make_unique<Facilities>(std::move(options))) {
  Facilities& f = *_facilities;
  // Comes first, so that an unknown scene throws before static state is reset or a hook has run.
  f.Options.Content.RequireScene(f.Options.FirstScene);

  StaticReset::RunAll();
  // Between the reset and the first scene, so that static state set by a hook is neither wiped nor
  // late.
  for (const auto& hook : f.Options.Content.StartupHooks) Guarded("a start-up hook", hook);
  f.Loader.LoadFirstScene(f.Options.FirstScene);
  f.FinishDestruction();
}

Engine::~Engine() {
  Facilities& f = *_facilities;
  Application::Quit();
  f.Callbacks.AnnounceQuit();
  f.Loader.DestroyEverything();
  f.FinishDestruction();
  // Saved after the teardown, so that preferences set while components quit or are destroyed are
  // kept.
  Preferences::Save();
  Window::ShowSystemCursor(true);
}

void Engine::RunFrame(double realSeconds, PictureOutput* picture, SoundOutput* sound) {
  Facilities& f = *_facilities;
  f.Time.BeginFrame(realSeconds, Application::IsInBackground());
  f.Routines.BeginFrame();
  f.Controls.BeginFrame();

  f.Callbacks.StartNewComponents();
  // May run no times, once or several times in a frame, as the clock decides.
  while (f.Time.NextPhysicsStep()) {
    f.Controls.BeginPhysicsStep();
    f.Matter.ShowPoses();
    f.Callbacks.RunPass(Pass::PhysicsStep);
    f.Matter.Step();
    f.Controls.EndPhysicsStep();
  }
  f.Matter.ShowPoses();
  f.Pointers.Dispatch();
  f.Callbacks.RunPass(Pass::Frame);

  // Placed between the frame pass and the camera pass, so that a camera following an object sees
  // where routines and tweens have put it in this frame.
  f.Routines.ResumeDue();
  f.Calls.RunDue();
  f.Tweens.Advance();
  f.Network.Poll();

  f.Callbacks.RunPass(Pass::CameraStep);
  // Looked up after the camera pass, so that sound is heard from where the camera ended up.
  // Without a main camera Advance gets null.
  const Ref<Camera> camera = Camera::Main();
  f.Sounds.Advance(camera ? &camera->Object() : nullptr, sound);
  // Runs even without a picture, so widgets still hear presses and LastItems is still renewed.
  f.Immediate.Begin();
  f.Callbacks.RunPass(Pass::Gui);
  f.Immediate.End();
  Window::ShowSystemCursor(!Cursor::Picture());
  if (picture) f.Draw(*picture);

  f.Routines.ResumeAtEndOfFrame();
  f.FinishDestruction();
  f.Loader.ApplyRequests();
  // Again, so that what an arriving scene destroys as it is created never starts.
  f.FinishDestruction();
}

void Engine::Feed(InputEvent event) { _facilities->Controls.Queue(std::move(event)); }

void Engine::Resize(PixelSize screenSize) { _facilities->Display.Resize(screenSize); }

void Engine::SetInBackground(bool isInBackground) {
  if (isInBackground == Application::IsInBackground()) return;
  // Recorded before it is announced, so that a callback asking Application gets the new state.
  _facilities->App.SetInBackground(isInBackground);
  _facilities->Callbacks.AnnouncePause(isInBackground);
  if (!isInBackground) return;
  Feed(InputEvents::Cancel());
  Preferences::Save();  // the system may end the process without a word
}

void Engine::SetFocus(bool hasFocus) {
  if (hasFocus == Application::HasFocus()) return;
  _facilities->App.SetFocus(hasFocus);
  _facilities->Callbacks.AnnounceFocus(hasFocus);
}

void Engine::SetOnline(bool isOnline) { _facilities->Network.SetOnline(isOnline); }

bool Engine::IsWaitingForOutside() const {
  return _facilities->Network.HasOpenTransfers() || _facilities->Videos.IsWaiting();
}

// Narrower than IsWaitingForOutside: an open transfer makes this false even while a video is
// waiting too.
bool Engine::IsWaitingForPictures() const {
  return !_facilities->Network.HasOpenTransfers() && _facilities->Videos.IsWaiting();
}

}  // namespace Kerbside
