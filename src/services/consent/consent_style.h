#pragma once

#include "engine/core/color.h"

namespace Kerbside {

struct ConsentPalette {
  Color Divider;
  Color TabBackground;
  Color SearchBarBackground;
  Color SearchBarForeground;
  Color InfoButtonForeground;
  Color ToggleActive;
  Color ToggleInactive;
  Color GlobalBackground;
  Color TitleText;
  Color BodyText;
  Color TabText;
  Color LinkText;
  Color ButtonText;
  Color ButtonDisabledText;
  Color ButtonBackground;
  Color ButtonDisabledBackground;
};

// The colours of the consent forms. Fonts are the service's own.
struct ConsentStyle {
  enum class ThemeMode { Automatic, Light, Dark };

  ThemeMode Mode = ThemeMode::Automatic;
  ConsentPalette Light;
  ConsentPalette Dark;
};

}  // namespace Kerbside
