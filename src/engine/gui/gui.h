#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/facility.h"
#include "engine/core/plane_geometry.h"
#include "engine/gui/gui_style.h"
#include "engine/render/texture.h"

namespace Kerbside {

class DrawList;

// A rectangle of the immediate-mode GUI: pixels, from the top left of the screen.
struct GuiRect {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  bool operator==(const GuiRect&) const = default;
};

// What a widget shows: a text, a picture, or both; and what the tooltip says while the pointer is
// over it.
struct GuiContent {
  GuiContent() = default;
  GuiContent(std::string text) : Text(std::move(text)) {}
  GuiContent(const char* text) : Text(text) {}
  GuiContent(SharedTexture image) : Image(std::move(image)) {}
  GuiContent(std::string text, std::string tooltip)
      : Text(std::move(text)), Tooltip(std::move(tooltip)) {}

  std::string Text;
  SharedTexture Image;
  std::string Tooltip;
};

// What the last pass drew, for tools that look at the screen as a player would. Places are pixels
// from the bottom left, clipped to what shows.
struct GuiItem {
  std::string Text;
  Rect Place;
  bool IsPressable = false;
};

// Widgets that are drawn anew by every OnGui pass and answer at once. The functions may be called
// only from OnGui; outside it they draw nothing and answer as if nobody touched them. A widget
// drawn later in the pass is drawn over one drawn earlier. A press (the primary mouse button, or a
// finger coming down) is taken by the first widget drawn whose rectangle holds it and that can be
// pressed; a button, a toggle or a grid cell acts in the pass in which the pointer is released over
// the same widget that took the press. Widgets are told apart across passes by their kind, their
// order in the pass and their rectangle, so a screen that changes under a held pointer clicks
// nothing else.
class GuiPass : public Facility<GuiPass> {
 public:
  GuiPass();
  ~GuiPass();

  // Around the engine's OnGui pass.
  void Begin();
  void End();
  // Draws what the last pass recorded. It may be called more than once for the same pass.
  void Paint(DrawList& list) const;

  // Of the last pass, in the order of drawing; good until the next pass begins.
  static std::span<const GuiItem> LastItems();

 private:
  struct State;
  friend struct GuiAccess;
  std::unique_ptr<State> _state;
};

namespace Gui {

// The engine's skin, which keeps its changes until the engine restarts.
GuiSkin& Skin();

// Multiplies everything that is drawn from now on in this pass; reset at each pass.
Color& Tint();
// Multiplies only texts and pictures; reset at each pass.
Color& ContentTint();

// The pointer, mouse or finger, in GUI pixels of the scroll view or area that is open.
Vec2 PointerPosition();

// A press that has come down this frame and that no widget of this pass has taken so far; taking it
// keeps later widgets from acting on it.
bool HasUntakenPress();
void TakePress();

// The tooltip of the last widget with one drawn so far in this pass that is under the pointer, if
// any: a widget without a tooltip, such as a label over a box, leaves that of the one below.
const std::string& Tooltip();

void Box(const GuiRect& rect, const GuiContent& content, const GuiStyle* style = nullptr);
void Label(const GuiRect& rect, const GuiContent& content, const GuiStyle* style = nullptr);
// True in the pass in which it is clicked.
bool Button(const GuiRect& rect, const GuiContent& content, const GuiStyle* style = nullptr);
// The new value: flipped in the pass in which it is clicked. Drawn in the "toggle" style unless
// given another.
bool Toggle(const GuiRect& rect, bool value, const GuiContent& content,
            const GuiStyle* style = nullptr);
// Cells in rows of `columns`, filling the rectangle; returns the chosen index. Drawn in the
// "button" style unless given another, the chosen cell in its On look.
int SelectionGrid(const GuiRect& rect, int selected, std::span<const GuiContent> cells, int columns,
                  const GuiStyle* style = nullptr);
// The picture stretched to the rectangle. It must last until the frame has been drawn.
void DrawTexture(const GuiRect& rect, const Texture& texture);

// What is drawn between these two sits in `content`, moved by the scroll position and clipped to
// `view`. Bars appear where the content is larger than the view; the wheel and the bars scroll
// it. Returns the new scroll position. Widgets inside take their rectangles in the content's
// space, and the pointer is seen there too.
Vec2 BeginScrollView(const GuiRect& view, Vec2 scroll, const GuiRect& content);
void EndScrollView();

// Widgets inside a layout area take their rectangles from its top left and are clipped to it. Flow
// boxes are stacked from its top, each as wide as the area.
void BeginArea(const GuiRect& area);
// A box as high as its content needs. Throws std::logic_error outside an area.
void FlowBox(const GuiContent& content, const GuiStyle* style = nullptr);
// Each of the two ends throws std::logic_error when it does not match the last begin.
void EndArea();

// While one exists, what is drawn is turned by `degrees`, clockwise on screen, about `pivot` (GUI
// pixels), and the pointer is seen turned with it. Turns inside turns add up.
class Turn {
 public:
  Turn(float degrees, Vec2 pivot);
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;
  ~Turn();

 private:
  bool _isInPass;
};

}  // namespace Gui
}  // namespace Kerbside
