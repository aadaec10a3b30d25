/*
 * Edits a UTF-8 string at a caret, which is a byte offset that has to lie between characters. A
 * press gives the field focus and places the caret; OnFrame then feeds it the frame's keystrokes
 * for as long as the focus lasts. Typing, deleting and SetText all end in Replace, which brings
 * the caret, the display and the scrolling up to date before it raises OnChanged.
 */
#include "engine/ui/text_field.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/utf8.h"
#include "engine/render/draw_list.h"
#include "engine/ui/layout.h"
#include "engine/ui/theme.h"

namespace Kerbside {
namespace {

constexpr double BlinkSeconds = 1.1;
constexpr float CaretWidth = 2;

size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

}  // namespace

void TextField::SetText(std::string_view text) {
  // The same text again leaves the caret alone and raises no event, so a handler may set what it
  // was given.
  if (text != _text) Replace(0, _text.size(), text);
}

void TextField::Replace(size_t from, size_t to, std::string_view text) {
  // Covers Backspace at the start, Delete at the end and typing of which nothing was accepted.
  if (from == to && text.empty()) return;
  _text.replace(from, to - from, text);
  _caret = from + text.size();
  if (Display) Display->SetText(_text);
  if (Placeholder) Placeholder->SetEnabled(_text.empty());
  ScrollToCaret();
  OnChanged.Raise(std::string(_text));  // a copy, since a handler may set the text
}

void TextField::OnPressedAt(Vec2 pixel) {
  _hasFocus = true;
  // Lets OnFrame tell this press from one elsewhere, as Input reports both alike.
  _pressFrame = Clock::Frame();
  _blinkStart = Clock::RealNow();
  if (const auto display = Display ? PlacementOf(Display->Object()) : std::nullopt) {
    _caret = Display->LaidOut(display->Size).ByteNearest(display->ToScreen.Undo(pixel));
  }
}

void TextField::OnDisable() {
  Control::OnDisable();
  _hasFocus = false;
}

void TextField::OnFrame() {
  const bool isPressedElsewhere =
      Input::WasPressed(MouseButton::Primary) && _pressFrame != Clock::Frame();
  // Focus that is lost here, even to a passing shield, returns only with a new press.
  _hasFocus = _hasFocus && !isPressedElsewhere && IsOperable() && !Input::IsShielded();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Tested for each stroke, since Escape or Enter may end the focus midway; the strokes after it
    // are dropped.
    if (!_hasFocus) return;
    _blinkStart = Clock::RealNow();
    if (const Key* key = std::get_if<Key>(&stroke)) {
      Press(*key);
    } else {
      Type(std::get<std::string>(stroke));
    }
  }
  // Left, Right, Home and End move the caret without Replace, so the scrolling is done here for
  // them.
  if (_hasFocus) ScrollToCaret();
}

void TextField::Press(Key key) {
  switch (key) {
    case Key::Left: _caret = CharacterBefore(_caret); break;
    case Key::Right: _caret = CharacterAfter(_caret); break;
    case Key::Home: _caret = 0; break;
    case Key::End: _caret = _text.size(); break;
    case Key::Backspace: Replace(CharacterBefore(_caret), _caret, ""); break;
    case Key::Delete: Replace(_caret, CharacterAfter(_caret), ""); break;
    case Key::Escape: _hasFocus = false; break;
    case Key::Enter:
      _hasFocus = IsMultiline;
      // Without IsMultiline, Type drops the line break, so Enter only ends the focus.
      Type("\n");
      break;
    default: break;
  }
}

void TextField::Type(std::string_view typed) {
  std::string accepted;
  // The limit counts characters, not bytes. Of a long paste, the characters that still fit are
  // kept and the rest is dropped.
  for (size_t count = CharacterCount(_text); !typed.empty() && count < MostCharacters;) {
    const char32_t character = TakeCharacter(typed);
    // Skipped control characters use up none of the limit.
    if (character < U' ' && !(character == U'\n' && IsMultiline)) continue;
    AppendCharacter(accepted, character);
    ++count;
  }
  Replace(_caret, _caret, accepted);
}

// At the end of the text it returns the end again.
size_t TextField::CharacterAfter(size_t byte) const {
  std::string_view rest = std::string_view(_text).substr(byte);
  if (!rest.empty()) TakeCharacter(rest);
  return _text.size() - rest.size();
}

// Walks from the start, as characters differ in length. In "aéb", where é takes two bytes, byte 3
// gives 1. Byte 0 gives 0.
size_t TextField::CharacterBefore(size_t byte) const {
  size_t before = 0;
  while (CharacterAfter(before) < byte) before = CharacterAfter(before);
  return before;
}

// No further than it must, nor beyond the ends of the text.
void TextField::ScrollToCaret() {
  const std::optional<Placement> display = Display ? PlacementOf(Display->Object()) : std::nullopt;
  if (!display) return;
  const TextLayout& layout = Display->LaidOut(display->Size);
  const Rect caret = layout.CaretAt(_caret);
  // The range of scrolling that leaves no empty space past the text: for a display 200 wide and
  // text from 0 to 300, x runs from -100 to 0. Text that fits gives 0 for both.
  const Vec2 lowest = glm::min(display->Size - layout.Extent().Max, 0.0f);
  const Vec2 highest = glm::max(-layout.Extent().Min, 0.0f);
  const Vec2 kept = glm::clamp(Vec2(Display->Object().LocalPosition()), lowest, highest);
  // Moves only if the caret is outside. In that example a caret ending at 300 forces x to -100,
  // while one at 150 leaves -100 or 0 as it was.
  const Vec2 scroll = glm::min(glm::max(kept, -caret.Min), display->Size - caret.Max);
  Display->Object().SetLocalPosition({scroll, 0});
}

// It takes no tint from being pressed, since it shows its focus instead.
void TextField::Arrange(Placement& placement) {
  if (!IsInteractable) Control::Arrange(placement);
}

void TextField::Paint(DrawList& list, const Placement& placement) {
  if (!_hasFocus) return;
  list.Box(placement.Area(), {.Fill = Theme::Accent, .Radius = Theme::ControlRadius, .Outline = 2});

  const std::optional<Placement> display = Display ? PlacementOf(Display->Object()) : std::nullopt;
  // The caret shows in the first half of each period. Keystrokes restart the period, so it stays
  // visible during typing.
  if (!display || std::fmod(Clock::RealNow() - _blinkStart, BlinkSeconds) > BlinkSeconds / 2)
    return;
  const Rect caret = Display->LaidOut(display->Size).CaretAt(_caret);
  const Vec2 half(CaretWidth / 2, 0);
  // From here on the list draws in the display's space, where the caret was measured. The outline
  // above needs the field's own, so it has to come first.
  list.ToScreen = display->ToScreen;
  list.Box({caret.Min - half, caret.Max + half}, {.Fill = Theme::Accent});
}

}  // namespace Kerbside
