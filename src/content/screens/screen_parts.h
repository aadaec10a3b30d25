#pragma once

#include <string>
#include <string_view>

#include "engine/ui/icons.h"
#include "engine/ui/ui_builder.h"

// The pieces that the game's screens share.
namespace Kerbside {

// The game's own canvases.
namespace ScreenOrder {
constexpr int Player = -2;
constexpr int Tutorial = -1;  // the pause button, at 0, stays within reach
constexpr int Offer = 1;
constexpr int Panels = 10;
constexpr int OverPanels = 20;
constexpr int Settings = 50;
constexpr int Questions = AdViews + 1;  // or a native ad could hide one of the answers
constexpr int Purchases = FullscreenAd + 1;
}  // namespace ScreenOrder

constexpr float ScreenMargin = 24;
constexpr Vec2 FullWidthButton{0, Theme::ControlHeight};  // in a column

// A panel at the right edge. That is where a native ad leaves room, on any screen.
struct Sheet {
  static constexpr float Width = 420;

  // Over a scrim that blocks what lies behind. It starts hidden.
  static Sheet AddTo(const UiBuilder& screen, std::string name, std::string_view title,
                     const char* icon, float height);

  SceneObject& Whole;
  // A column, which gathers at the bottom of the room under the title.
  UiBuilder Content;
};

// The city at dusk, with a car at the kerb.
void AddBackdrop(const UiBuilder& screen);
// A heading at the top, under the banner.
void AddScreenTitle(const UiBuilder& screen, std::string_view title);
// In the top left corner. Returns the label of the amount.
Built<Label> AddCashChip(const UiBuilder& screen, const char* icon);
// An icon and a text in a pill. Returns the text's label, which places the whole.
Built<Label> AddChip(const UiBuilder& parent, std::string name, const char* icon,
                     TextStyle style = Theme::Action);

// The buttons in the bottom corners of a selection screen, with Escape and Enter as their keys.
struct StepButtons {
  static StepButtons AddTo(const UiBuilder& screen, std::string_view nextText);

  Button& Back;
  Button& Next;
};

// What stands beside the native ad while the player waits.
struct WaitingCard {
  static WaitingCard AddTo(const UiBuilder& screen, std::string_view hint);

  CanvasGroup& Logo;
  UiBuilder Indicator;  // the room for one
};

}  // namespace Kerbside
