#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/screen.h"
#include "engine/input/input_event.h"

struct SDL_Window;

namespace Kerbside {

namespace WindowEvents {
struct Closed {};
struct BackgroundChange {
  bool IsInBackground;
};
struct FocusChange {
  bool HasFocus;
};
}  // namespace WindowEvents

using WindowEvent = std::variant<InputEvent, WindowEvents::Closed, WindowEvents::BackgroundChange,
                                 WindowEvents::FocusChange>;

enum class WindowKind { Resizable, Fullscreen, Offscreen };

// The system's window, with an OpenGL ES 3.0 context that is current for as long as it lives.
class Window {
 public:
  // "1280x720". Throws for anything else.
  static PixelSize ParseSize(const std::string& text);
  static void OpenLink(const std::string& url);
  static void CopyText(const std::string& text);
  // The system's mouse arrow over the open window, if one is open. The engine hides it while it
  // draws a cursor of its own.
  static void ShowSystemCursor(bool isShown);

  // Throws, with a sentence for the player, when there is no display or no such context. An
  // offscreen window needs no display.
  Window(WindowKind kind, PixelSize size);
  ~Window() { Close(); }
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  PixelSize Size() const;
  // What has happened since the last call; good until the next.
  const std::vector<WindowEvent>& PollEvents();
  void Present(bool waitsForVerticalSync);

 private:
  void Open(WindowKind kind, PixelSize size);
  void Close();

  static inline Window* _open = nullptr;

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  int _swapInterval = -1;
  bool _isCursorShown = true;
  std::vector<WindowEvent> _events;
};

}  // namespace Kerbside
