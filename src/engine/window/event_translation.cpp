/*
 * Turns one SDL event into zero, one or two engine events at the end of the caller's list.
 * TranslateEvent picks the case by the event's type and asks KeyOf, ButtonOf or WindowChangeOf for
 * the engine's counterpart; where they have none, nothing is added. Positions come out in pixels
 * with y upwards, whether they arrive as mouse points or as a finger's share of the window.
 */
#include "engine/window/event_translation.h"

#include <SDL.h>

#include <optional>

namespace Kerbside {
namespace {

constexpr std::pair<SDL_Scancode, Key> NamedKeys[] = {
    {SDL_SCANCODE_LEFT, Key::Left},      {SDL_SCANCODE_RIGHT, Key::Right},
    {SDL_SCANCODE_UP, Key::Up},          {SDL_SCANCODE_DOWN, Key::Down},
    {SDL_SCANCODE_SPACE, Key::Space},    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_LSHIFT, Key::Shift},   {SDL_SCANCODE_RSHIFT, Key::Shift},
    {SDL_SCANCODE_DELETE, Key::Delete},  {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_HOME, Key::Home},      {SDL_SCANCODE_END, Key::End},
};

std::optional<Key> KeyOf(SDL_Scancode code) {
  // Letters are found by arithmetic, so Key must begin with A to Z in order: SDL_SCANCODE_C lies 2
  // past SDL_SCANCODE_A and gives the Key of value 2. Scancodes tell a key's place on the board,
  // not the letter that the layout puts there.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(code - SDL_SCANCODE_A);
  for (const auto& [namedCode, key] : NamedKeys) {
    if (namedCode == code) return key;
  }
  return std::nullopt;
}

std::optional<MouseButton> ButtonOf(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT: return MouseButton::Primary;
    case SDL_BUTTON_RIGHT: return MouseButton::Secondary;
    case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
    default: return std::nullopt;
  }
}

std::optional<WindowEvent> WindowChangeOf(Uint8 change) {
  switch (change) {
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvents::BackgroundChange{true};
    // Leaving the maximized state is a restore too, so a change to false can come with no true
    // before it.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED: return WindowEvents::BackgroundChange{false};
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvents::FocusChange{true};
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvents::FocusChange{false};
    default: return std::nullopt;
  }
}

}  // namespace

void TranslateEvent(const SDL_Event& event, Vec2 pixels, Vec2 points,
                    std::vector<WindowEvent>& events) {
  using namespace InputEvents;
  const auto add = [&](InputEvent input) { events.emplace_back(std::move(input)); };
  const auto toPixels = [&](Vec2 share) { return Vec2(share.x, 1 - share.y) * pixels; };
  const auto mouseAt = [&](int x, int y) {
    // The half aims at the middle of the point. With 640x360 points on 1280x720 pixels, the top
    // left point (0, 0) becomes (1, 719).
    return MouseMove{toPixels((Vec2(x, y) + 0.5f) / points)};
  };

  switch (event.type) {
    case SDL_QUIT: events.emplace_back(WindowEvents::Closed()); break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      events.emplace_back(
          WindowEvents::BackgroundChange{event.type == SDL_APP_WILLENTERBACKGROUND});
      break;
    case SDL_WINDOWEVENT:
      if (const auto change = WindowChangeOf(event.window.event)) events.push_back(*change);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.scancode))
        add(KeyChange{*key, event.type == SDL_KEYDOWN});
      break;
    case SDL_TEXTINPUT: add(Typing{event.text.text}); break;
    case SDL_MOUSEMOTION: add(mouseAt(event.motion.x, event.motion.y)); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button.button)) {
        // The move goes first, so that the pointer is in place when the button changes.
        add(mouseAt(event.button.x, event.button.y));
        add(MouseButtonChange{*button, event.type == SDL_MOUSEBUTTONDOWN});
      }
      break;
    case SDL_MOUSEWHEEL: add(Wheel{event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      // A laptop's touchpad reports fingers too.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) > SDL_TOUCH_DEVICE_DIRECT) break;
      // SDL gives fingers as shares of the window, so there is no division by points.
      add(Touch{event.tfinger.fingerId, toPixels({event.tfinger.x, event.tfinger.y}),
                event.type != SDL_FINGERUP, event.type == SDL_FINGERMOTION});
      break;
    default: break;
  }
}

}  // namespace Kerbside
