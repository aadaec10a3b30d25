#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/gui.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text_layout.h"

// What the GUI keeps between its functions: only gui_pass.cpp and gui_widgets.cpp see it.
namespace Kerbside {

enum class WidgetKind : uint8_t { Button, Toggle, Grid, ScrollBar };

// A widget that can be pressed, as the passes tell it apart. `Part` is a grid's cell or a bar's
// axis.
struct WidgetId {
  WidgetKind Kind;
  int Order;
  GuiRect Place;
  int Part = 0;

  bool operator==(const WidgetId&) const = default;
};

// One thing to draw, in screen pixels before the turn.
struct GuiCommand {
  enum class Kind : uint8_t { Box, Text };

  Kind What;
  Rect Place;
  BoxLook Look;           // of a box
  size_t Layout = 0;      // of a text, in State::Layouts
  Color Ink;              // of a text
  PlaneTransform Turned;  // from the screen before the turn to the screen
  Rect Clip;
  SharedTexture Picture;  // kept until the pass is drawn
};

// A scroll view or a layout area that is open. Offsets are GUI pixels.
struct GuiFrame {
  enum class Kind : uint8_t { Screen, Area, ScrollView };

  Kind What;
  Vec2 Offset;  // of the frame's own origin from the screen's top left
  Rect Clip;    // screen pixels, after the turn
  float Width = 0;
  float FlowTop = 0;  // where an area's next flow box goes, from its top
};

struct GuiPass::State {
  GuiSkin Skin;
  Color Tint = Colors::White;
  Color ContentTint = Colors::White;
  bool IsInPass = false;

  // This pass's input, in screen pixels.
  float ScreenHeight = 1;
  std::optional<Vec2> Press;
  bool IsPressTaken = false;
  std::optional<Vec2> Release;
  std::optional<Vec2> Hover;
  bool IsWheelUsed = false;

  // The press being held, from pass to pass: which pointer (none for the mouse), what took it, and
  // where a scroll bar's thumb was grabbed, in pixels along the bar.
  std::optional<std::optional<int64_t>> HeldPointer;
  std::optional<Vec2> HeldAt;
  std::optional<WidgetId> Held;
  float Grab = 0;

  int Order = 0;  // of the next widget that can be pressed
  std::vector<GuiFrame> Frames;
  PlaneTransform Turned;
  std::vector<PlaneTransform> TurnsBefore;
  std::string Tooltip;

  std::vector<GuiCommand> Commands;
  std::vector<TextLayout> Layouts;
  size_t LayoutsUsed = 0;
  TextLayout Measure;
  std::vector<GuiItem> Items;
  std::vector<GuiItem> LastItems;
};

struct GuiAccess {
  using State = GuiPass::State;
  static State& Of() { return *GuiPass::Current()._state; }
};

using GuiState = GuiAccess::State;

}  // namespace Kerbside
