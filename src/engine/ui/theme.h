#pragma once

#include "engine/core/color.h"
#include "engine/ui/text_layout.h"

// The one look of every screen: dark rounded panels, and the amber of a street lamp as the accent.
// Lengths are canvas units.
namespace Kerbside::Theme {

constexpr Color Accent = Rgb(0xFFB13D);
constexpr Color DeepAccent = Rgb(0xF59422);
constexpr Color Panel = Rgb(0x1B1D2E);
constexpr Color Raised = Rgb(0x343854);  // what can be pressed
constexpr Color Well = Rgb(0x10111D);    // what is sunk into a panel
constexpr Color Edge = Rgb(0xFFFFFF, 0.09f);
constexpr Color Scrim = Rgb(0x090A14, 0.68f);

constexpr Color Ink = Rgb(0xF4F2FA);
constexpr Color MutedInk = Rgb(0xA4A7C2);
constexpr Color InkOnAccent = Rgb(0x24160A);

constexpr Color HoveredTint{1.14f, 1.14f, 1.14f, 1};
constexpr Color PressedTint{0.78f, 0.78f, 0.78f, 1};
constexpr Color DisabledTint{0.8f, 0.8f, 0.85f, 0.42f};

constexpr float PanelRadius = 24;
constexpr float ControlRadius = 14;
constexpr float Padding = 32;
constexpr float Gap = 16;
// What a finger hits without aiming.
constexpr float ControlHeight = 64;
constexpr Vec2 ButtonSize{260, ControlHeight};
// Canvas units are laid out for a wide screen. A screen made for a tall one draws its text and
// lengths this much larger, to stay finger-sized.
constexpr float PortraitScale = 1.75f;

constexpr TextStyle Title{
    .Size = 96, .Weight = FontWeight::Black, .LineHeight = 1.1f, .Tracking = 0.04f};
constexpr TextStyle Heading{.Size = 36, .Weight = FontWeight::Bold};
constexpr TextStyle Action{
    .Size = 24, .Weight = FontWeight::Bold, .LineHeight = 1.15f, .Tracking = 0.02f};
constexpr TextStyle Body{.Size = 24};
constexpr TextStyle Caption{.Size = 18};

constexpr TextStyle Aligned(TextStyle style, Vec2 alignment) {
  style.Alignment = alignment;
  return style;
}

}  // namespace Kerbside::Theme
