/*
 * Builds the default style of each kind of widget from the theme's colours and finds styles by
 * name. The constructor fills the list once; afterwards callers change the styles in place through
 * the references that Style returns.
 */
#include <stdexcept>
#include <utility>

#include "engine/core/format.h"
#include "engine/gui/gui_style.h"
#include "engine/ui/theme.h"

namespace Kerbside {
namespace {

// The theme's panels and controls, at the few pixels that the GUI's rectangles give them.
constexpr Color PanelFill = WithOpacity(Theme::Panel, 0.88f);
constexpr Color RaisedFill = Theme::Raised;
constexpr Color HoveredFill = Rgb(0x454a6c);
constexpr Color PressedFill = Rgb(0x25283d);

GuiStyle BoxStyle() {
  GuiStyle style;
  style.Normal = {.Fill = PanelFill, .TextColor = Theme::Ink, .Edge = Theme::Edge};
  // One look for all states, so a box does not react to the pointer even if a pressable widget is
  // given this style.
  style.Hovered = style.Pressed = style.On = style.Normal;
  style.FontSize = 14;
  style.Alignment = GuiAnchor::UpperCentre;
  style.Radius = 8;
  return style;
}

GuiStyle ButtonStyle() {
  GuiStyle style;
  style.Normal = {.Fill = RaisedFill, .TextColor = Theme::Ink, .Edge = Theme::Edge};
  style.Hovered = {.Fill = HoveredFill, .TextColor = Theme::Ink, .Edge = Theme::Edge};
  style.Pressed = {.Fill = PressedFill, .TextColor = Theme::MutedInk, .Edge = Theme::Edge};
  // Without an Edge, so the outline goes when a toggle is on or a cell is chosen.
  style.On = {.Fill = Theme::Accent, .TextColor = Theme::InkOnAccent};
  style.FontSize = 14;
  style.IsBold = true;
  style.Alignment = GuiAnchor::MiddleCentre;
  style.ShrinksToFit = true;
  style.Radius = 6;
  return style;
}

GuiStyle LabelStyle() {
  GuiStyle style;
  // Neither fill nor edge: a label adds no background box, only its content.
  style.Normal = style.Hovered = style.Pressed = style.On = {.TextColor = Theme::Ink};
  style.FontSize = 13;
  style.Alignment = GuiAnchor::UpperLeft;
  style.WordWrap = true;
  style.Padding = 2;
  return style;
}

GuiStyle ScrollViewStyle() {
  GuiStyle style;
  style.Normal = {.Fill = WithOpacity(Theme::Well, 0.55f)};
  style.Radius = 6;
  style.Padding = 0;
  return style;
}

GuiStyle ScrollBarStyle() {
  GuiStyle style;
  style.Normal = {.Fill = WithOpacity(Theme::Well, 0.8f)};
  style.Radius = 5;
  style.Padding = 0;
  return style;
}

GuiStyle ScrollThumbStyle() {
  GuiStyle style;
  style.Normal = {.Fill = WithOpacity(Theme::MutedInk, 0.55f)};
  style.Hovered = {.Fill = WithOpacity(Theme::MutedInk, 0.85f)};
  style.Pressed = style.On = {.Fill = Theme::Accent};
  // The thumb sits 2 pixels inside a track of radius 5, so a radius of 3 keeps the corners
  // concentric.
  style.Radius = 3;
  style.Padding = 0;
  return style;
}

}  // namespace

// "toggle" starts as a copy of the button's look. They are separate styles, so a later change to
// one does not reach the other.
GuiSkin::GuiSkin()
    : _styles{{"box", BoxStyle()},
              {"button", ButtonStyle()},
              {"toggle", ButtonStyle()},
              {"label", LabelStyle()},
              {"scrollview", ScrollViewStyle()},
              {"scrollbar", ScrollBarStyle()},
              {"scrollthumb", ScrollThumbStyle()}} {}

GuiStyle& GuiSkin::Style(std::string_view name) {
  // Casting const away is sound here, because this overload is called on a skin that is not const.
  return const_cast<GuiStyle&>(std::as_const(*this).Style(name));
}

const GuiStyle& GuiSkin::Style(std::string_view name) const {
  for (const auto& [styleName, style] : _styles) {
    // The list does not grow after construction, so the reference stays good as long as the skin
    // does.
    if (styleName == name) return style;
  }
  throw std::out_of_range(Format("The GUI skin has no style '{0}'.", name));
}

}  // namespace Kerbside
