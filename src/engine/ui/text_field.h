#pragma once

#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace Kerbside {

// A text that the player edits, from a press on it until a press elsewhere or Escape.
class TextField : public Control {
 public:
  // For every change, by the player or by SetText.
  Event<std::string> OnChanged;
  // Shows the text. It fills a child of the field, within which it is moved to keep the caret in
  // view.
  Ref<Label> Display;
  // Optional; enabled while the text is empty.
  Ref<Label> Placeholder;
  // Of what the player types.
  size_t MostCharacters = 500;
  // When not, Enter ends the editing.
  bool IsMultiline = false;

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);
  bool HasFocus() const { return _hasFocus; }

  void Arrange(Placement& placement) override;
  void Paint(DrawList& list, const Placement& placement) override;

 private:
  void OnFrame() override;
  void OnDisable() override;
  void OnPressedAt(Vec2 pixel) override;

  void Press(Key key);
  void Type(std::string_view typed);
  void Replace(size_t from, size_t to, std::string_view text);
  void ScrollToCaret();
  size_t CharacterBefore(size_t byte) const;
  size_t CharacterAfter(size_t byte) const;

  std::string _text;
  size_t _caret = 0;  // a byte of the text
  bool _hasFocus = false;
  uint64_t _pressFrame = 0;
  double _blinkStart = 0;
};

}  // namespace Kerbside
