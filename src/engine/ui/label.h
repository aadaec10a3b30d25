#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text_layout.h"
#include "engine/ui/ui_element.h"

namespace Kerbside {

// A text in its object's rectangle.
class Label : public UiElement {
 public:
  explicit Label(std::string_view text = {}, TextStyle style = {}, Color ink = Colors::White)
      : Style(style), Ink(ink), _text(text) {}

  TextStyle Style;
  Color Ink;
  // Drawn under the text, a little lower, to keep it readable over the world.
  Color Shadow = Colors::Clear;

  const std::string& Text() const { return _text; }
  void SetText(std::string_view text);

  // The text as set in a box of this size.
  const TextLayout& LaidOut(Vec2 box);

  void Paint(DrawList& list, const Placement& placement) override;

 private:
  std::string _text;
  TextLayout _layout;
  bool _isLayoutStale = true;
  TextStyle _layoutStyle;
  Vec2 _layoutBox;
};

}  // namespace Kerbside
