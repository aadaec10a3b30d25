/*
 * Opens an SDL window with its OpenGL ES context, collects the window's events and shows finished
 * frames. The constructor runs Open and registers the window in _open only once that has
 * succeeded; Close undoes as much as was done. In each call, PollEvents empties SDL's queue
 * through TranslateEvent into one reused list. The static methods work without a Window object,
 * and ShowSystemCursor does nothing until one is registered.
 */
#include "engine/window/window.h"

#include <SDL.h>
#include <malloc.h>

#include <charconv>
#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/quiet_libraries.h"
#include "engine/window/event_translation.h"

#ifdef __SANITIZE_ADDRESS__
// Keeps the graphics driver loaded to the end, or what its globals hold would be reported as leaks.
extern "C" int dlclose(void*) { return 0; }
// The system's message bus is never shut down.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
// The leak check guesses the bounds of the driver's thread-local storage, and crashes when that
// happens to lie 16 bytes into a page.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

namespace Kerbside {
namespace {

constexpr int LargestSide = 8192;

// The software renderer frees and reallocates megabytes in every frame. Unless the allocator keeps
// them, handing them back and forth with the kernel takes longer than the drawing.
void KeepFreedMemory() {
  // Free memory at the top of the heap goes back to the kernel only beyond 256 MiB, and each
  // growth of the heap asks for 64 MiB more than is needed.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_TOP_PAD, 64 << 20);
}

// With no display the library falls back to drivers that nobody can see.
bool IsDisplayVisible() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

PixelSize Window::ParseSize(const std::string& text) {
  const auto parseSide = [](std::string_view digits) {
    int side = 0;
    // Every failure ends as a side below 1, which the caller rejects. "12a" stops before the end
    // and gives 0; an empty or overflowing number leaves side at 0; "-5" is read as it stands.
    const char* end = std::from_chars(digits.begin(), digits.end(), side).ptr;
    return end == digits.end() && side <= LargestSide ? side : 0;
  };
  const size_t cross = text.find('x');
  // With no 'x', cross + 1 wraps round to 0 and both halves are the whole text. That is harmless,
  // as the test for npos below still refuses it.
  const PixelSize size(parseSide(text.substr(0, cross)), parseSide(text.substr(cross + 1)));
  if (cross == std::string::npos || size.x < 1 || size.y < 1) {
    throw std::invalid_argument(
        Format("'{0}' is not a size such as 1280x720, with sides up to {1}.", text, LargestSide));
  }
  return size;
}

void Window::OpenLink(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0)
    Log::Warning(Format("Cannot open the link: {0}", SDL_GetError()));
}

void Window::CopyText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0)
    Log::Warning(Format("Cannot copy the text: {0}", SDL_GetError()));
}

void Window::ShowSystemCursor(bool isShown) {
  if (!_open || _open->_isCursorShown == isShown) return;
  _open->_isCursorShown = isShown;
  SDL_ShowCursor(isShown ? SDL_ENABLE : SDL_DISABLE);
}

Window::Window(WindowKind kind, PixelSize size) {
  try {
    Open(kind, size);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so what Open left half
    // done is released here.
    Close();
    throw;
  }
  _open = this;
}

void Window::Open(WindowKind kind, PixelSize size) {
  const QuietLibraries quiet;
  KeepFreedMemory();

  const bool isOffscreen = kind == WindowKind::Offscreen;
  if (isOffscreen) {
    // Hints come before SDL_Init, which picks the driver. The override priority beats a driver
    // named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Otherwise SDL would report a touch a second time, as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // The order matters: the driver has a name only after SDL_Init has succeeded, and
  // IsDisplayVisible cannot take a null one.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || (!isOffscreen && !IsDisplayVisible())) {
    throw std::runtime_error("There is no display to open a window on.");
  }

  // Attributes count only if set before the window is created, since its pixel format is chosen
  // then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (kind == WindowKind::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  _window = SDL_CreateWindow(std::string(Application::ProductName).c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (_window) _context = SDL_GL_CreateContext(_window);
  // Without a window the context stays null as well, so this one test covers both failures.
  if (!_context) {
    throw std::runtime_error(Format("OpenGL ES 3.0 is not available ({0}).", SDL_GetError()));
  }
}

void Window::Close() {
  if (_open == this) _open = nullptr;
  // The context goes before its window, and both before SDL itself. Either may be null after a
  // failed Open.
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_Quit();
}

PixelSize Window::Size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

const std::vector<WindowEvent>& Window::PollEvents() {
  _events.clear();
  for (SDL_Event event; SDL_PollEvent(&event);) {
    PixelSize points;
    SDL_GetWindowSize(_window, &points.x, &points.y);
    // The lower bound of 1 keeps TranslateEvent from dividing by zero.
    TranslateEvent(event, Size(), glm::max(points, 1), _events);
  }
  return _events;
}

void Window::Present(bool waitsForVerticalSync) {
  // _swapInterval starts at -1, which matches neither choice, so the first frame sets the interval
  // and later ones only when it changes.
  if (const int interval = waitsForVerticalSync ? 1 : 0; interval != _swapInterval) {
    SDL_GL_SetSwapInterval(interval);
    _swapInterval = interval;
  }
  SDL_GL_SwapWindow(_window);
}

}  // namespace Kerbside
