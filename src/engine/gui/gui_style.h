#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Kerbside {

// Where a widget's content sits in its rectangle.
enum class GuiAnchor {
  UpperLeft,
  UpperCentre,
  UpperRight,
  MiddleLeft,
  MiddleCentre,
  MiddleRight,
  LowerLeft,
  LowerCentre,
  LowerRight,
};

// How a widget looks in one of its states.
struct GuiLook {
  std::optional<Color> Fill;  // none draws no background
  Color TextColor = Colors::White;
  std::optional<Color> Edge;  // a one-pixel line along the inside of the rectangle
};

// How a kind of widget looks. Lengths are pixels.
struct GuiStyle {
  GuiLook Normal;
  GuiLook Hovered;  // under the pointer
  GuiLook Pressed;  // held down
  GuiLook On;       // a toggle that is on, the chosen cell of a grid
  int FontSize = 14;
  bool IsBold = false;
  GuiAnchor Alignment = GuiAnchor::UpperLeft;
  bool WordWrap = false;
  // A line too long for the rectangle is set smaller, down to three fifths of its size, rather
  // than cut off. Not with word wrap.
  bool ShrinksToFit = false;
  float Radius = 0;
  // Between the rectangle's edge and its content. Less above and below when the rectangle is too
  // low for a line of text.
  float Padding = 4;
  // Between the cells of a grid, and between the boxes of a layout area.
  float Spacing = 4;
};

// The named styles that a widget takes when it is given none: "box", "button", "toggle", "label",
// "scrollview" (behind a scroll view's content), "scrollbar" (a bar's track) and "scrollthumb"
// (what is dragged along it). They are the engine's, so a change to one holds for every later
// widget of that kind until the engine restarts.
class GuiSkin {
 public:
  // In the look of the rest of the game's screens.
  GuiSkin();

  // Throws std::out_of_range for a name the skin lacks.
  GuiStyle& Style(std::string_view name);
  const GuiStyle& Style(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, GuiStyle>> _styles;
};

}  // namespace Kerbside
