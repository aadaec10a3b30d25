/*
 * Builds a light and a dark palette and joins them in one style with the automatic theme mode.
 * Everything is a constant expression and keeps no state.
 */
#pragma once

#include "services/consent/consent_style.h"

// The colours that the consent bridge asks for.
namespace Kerbside {

constexpr ConsentPalette getLightColors() {
  // Designated initializers must follow the order in which ConsentPalette declares its fields, or
  // this does not compile.
  return {.Divider = Rgb(0xE0E0E0),
          .TabBackground = Rgb(0xF5F5F5),
          .SearchBarBackground = Rgb(0xFFFFFF),
          .SearchBarForeground = Rgb(0x424242),
          .InfoButtonForeground = Rgb(0xFFC107),
          .ToggleActive = Rgb(0x4CAF50),
          .ToggleInactive = Rgb(0xBDBDBD),
          .GlobalBackground = Rgb(0xFAFAFA),
          .TitleText = Rgb(0x212121),
          .BodyText = Rgb(0x424242),
          .TabText = Rgb(0x3F51B5),
          .LinkText = Rgb(0x1976D2),
          .ButtonText = Rgb(0xFFFFFF),
          .ButtonDisabledText = Rgb(0x9E9E9E),
          .ButtonBackground = Rgb(0x3F51B5),
          .ButtonDisabledBackground = Rgb(0xE0E0E0)};
}

constexpr ConsentPalette getDarkColors() {
  // The button background is a light tone here, so its text is black, where the light palette puts
  // white on a darker tone. Change the two together.
  return {.Divider = Rgb(0x373737),
          .TabBackground = Rgb(0x1E1E1E),
          .SearchBarBackground = Rgb(0x2A2A2A),
          .SearchBarForeground = Rgb(0xE0E0E0),
          .InfoButtonForeground = Rgb(0x03DAC6),
          .ToggleActive = Rgb(0x03DAC6),
          .ToggleInactive = Rgb(0x555555),
          .GlobalBackground = Rgb(0x121212),
          .TitleText = Rgb(0xFFFFFF),
          .BodyText = Rgb(0xE0E0E0),
          .TabText = Rgb(0xBB86FC),
          .LinkText = Rgb(0xBB86FC),
          .ButtonText = Rgb(0x000000),
          .ButtonDisabledText = Rgb(0xAAAAAA),
          .ButtonBackground = Rgb(0xBB86FC),
          .ButtonDisabledBackground = Rgb(0x373737)};
}

constexpr ConsentStyle getChoiceStyle() {
  // Light comes before dark; both have the same type, so swapping them would still compile.
  return {ConsentStyle::ThemeMode::Automatic, getLightColors(), getDarkColors()};
}

}  // namespace Kerbside
