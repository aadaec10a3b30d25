/*
 * Turns widget calls into records on the state of the pass. A rectangle is converted from the open
 * frame's GUI pixels to screen pixels, tested against the pointer and stored as commands, which
 * GuiPass::Paint draws later. Buttons, toggles and grid cells go through Pressable, boxes and
 * labels through Plain. Scroll views and areas push a frame that shifts and clips what follows,
 * and their ends pop it. The widget that takes a press leaves its id in Held, and must come with
 * an equal id in the pass of the release to be clicked.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/screen.h"
#include "engine/core/text.h"
#include "engine/core/utf8.h"
#include "engine/gui/gui_state.h"
#include "engine/input/input.h"

namespace Kerbside {
namespace {

constexpr float LineHeight = 1.25f;  // in shares of the font size
constexpr float BarThickness = 10;   // GUI pixels
constexpr float ThumbInset = 2;
constexpr float SmallestThumb = 16;
constexpr float WheelStep = 30;  // GUI pixels a notch
// A text fainter than this is not listed among the items that a player could read.
constexpr float FaintestItem = 0.1f;

GuiState& Current() { return GuiAccess::Of(); }

const GuiStyle& StyleOr(const GuiStyle* style, std::string_view name) {
  return style ? *style : Current().Skin.Style(name);
}

// The anchors run in rows of three, from the top left.
Vec2 AnchorOf(GuiAnchor anchor) {
  // MiddleRight is 5, so column 2 and row 1, which gives {1, 0.5}. Y is 1 at the top, as on the
  // screen.
  const auto index = static_cast<int>(anchor);
  const int column = index % 3;
  const int row = index / 3;
  return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

// GUI pixels of the open frame to screen pixels before the turn.
Rect ScreenRect(const GuiState& s, const GuiRect& rect) {
  // Flips Y: on a screen 600 high, a rectangle at Y 10 that is 20 high covers 570 to 590.
  const Vec2 at = Vec2(rect.X, rect.Y) + s.Frames.back().Offset;
  return {{at.x, s.ScreenHeight - at.y - rect.Height}, {at.x + rect.Width, s.ScreenHeight - at.y}};
}

bool Holds(const GuiState& s, const Rect& place, const std::optional<Vec2>& point) {
  // The clip lies on the screen after the turn and is tested with the point as it is; `place` lies
  // before the turn, so the point is turned back for it. An empty point is held by nothing.
  return point && s.Frames.back().Clip.Contains(*point) && place.Contains(s.Turned.Undo(*point));
}

// What shows of it on the screen.
Rect Shown(const GuiState& s, const Rect& place) {
  // For a turned widget this is the upright rectangle around it, which is larger than the widget
  // itself.
  return s.Turned.BoundsOf(place).Within(s.Frames.back().Clip);
}

// BoxLook has only a plain pointer to its picture. `keep` holds the picture until the commands are
// cleared; without it the caller must see to that.
void AddBox(GuiState& s, const Rect& place, const BoxLook& look, SharedTexture keep = {}) {
  s.Commands.push_back({.What = GuiCommand::Kind::Box,
                        .Place = place,
                        .Look = look,
                        .Turned = s.Turned,
                        .Clip = s.Frames.back().Clip,
                        .Picture = std::move(keep)});
}

void AddBackground(GuiState& s, const Rect& place, const GuiStyle& style, const GuiLook& look) {
  if (look.Fill) AddBox(s, place, {.Fill = *look.Fill * s.Tint, .Radius = style.Radius});
  // A second box over the fill, so a style with an edge and no fill draws just the outline.
  if (look.Edge) {
    AddBox(s, place, {.Fill = *look.Edge * s.Tint, .Radius = style.Radius, .Outline = 1});
  }
}

TextStyle TextStyleOf(const GuiStyle& style) {
  return {.Size = static_cast<float>(std::max(style.FontSize, 1)),
          .Weight = style.IsBold ? FontWeight::Bold : FontWeight::Regular,
          .Alignment = AnchorOf(style.Alignment),
          .Fit = style.WordWrap ? Overflow::Wrap : Overflow::Spill,
          .LineHeight = LineHeight};
}

// The content's room: less padding above and below when a line would not fit otherwise.
Rect Inside(const Rect& place, const GuiStyle& style) {
  const float padding = std::max(style.Padding, 0.0f);
  const float line = LineHeight * static_cast<float>(std::max(style.FontSize, 1));
  // With font size 14 a line takes 17.5. In a rectangle 20 high a padding of 4 shrinks to 1.25
  // above and below; at 30 high it stays 4, and below 17.5 it is 0. Sideways it stops at half the
  // width, so the room never turns inside out.
  const Vec2 inset(std::min(padding, place.Size().x / 2),
                   std::clamp((place.Size().y - line) / 2, 0.0f, padding));
  return {place.Min + inset, place.Max - inset};
}

float WidestWord(std::string_view text, const TextStyle& style) {
  float widest = 0;
  float word = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const char32_t code = TakeCharacter(rest);
    // Spaces, tabs and line breaks all end a word, since their codes are not above that of the
    // space.
    word = code <= U' ' ? 0 : word + Fonts::Advance(code, style.Weight) * style.Size;
    widest = std::max(widest, word);
  }
  return widest;
}

// Wrapping breaks lines between words only: a word wider than the room runs past it, as far to
// each side as the alignment says, and is clipped with the widget. Returns how far the box was
// moved to the left for that.
float SetText(TextLayout& layout, const std::string& text, const GuiStyle& style, Vec2 room) {
  TextStyle textStyle = TextStyleOf(style);
  float shift = 0;
  if (style.ShrinksToFit && !style.WordWrap) {
    constexpr float Smallest = 0.6f;
    float width = 0;
    for (std::string_view rest = text; !rest.empty();) {
      width += Fonts::Advance(TakeCharacter(rest), textStyle.Weight) * textStyle.Size;
    }
    if (width > room.x) textStyle.Size *= std::max(room.x / width, Smallest);
  }
  if (style.WordWrap) {
    const float widest = WidestWord(text, textStyle);
    if (widest > room.x) {
      // A word 120 wide in a room of 100 widens the box to 120. The box moves left by 0, 10 or 20
      // for left, centred or right alignment, so the overrun falls on the side away from the
      // anchor.
      shift = (widest - room.x) * textStyle.Alignment.x;
      room.x = widest;
    }
  }
  layout.Set(text, textStyle, room);
  return shift;
}

// Within the widget's rectangle.
void AddText(GuiState& s, const Rect& place, const Rect& room, const std::string& text,
             const GuiStyle& style, Color ink) {
  // Written as a negation so that an alpha that is not a number is turned away too.
  if (IsBlank(text) || !(ink.a > 0)) return;
  // Layouts are kept from pass to pass and set again; the list grows only when a pass shows more
  // texts than before. Commands store an index, because growing may move the layouts.
  if (s.LayoutsUsed == s.Layouts.size()) s.Layouts.emplace_back();
  const float shift = SetText(s.Layouts[s.LayoutsUsed], text, style, room.Size());
  s.Commands.push_back({.What = GuiCommand::Kind::Text,
                        .Place = room.Moved({-shift, 0}),
                        .Layout = s.LayoutsUsed++,
                        .Ink = ink,
                        .Turned = s.Turned,
                        .Clip = Shown(s, place)});
}

// A picture alone sits where the style aligns content; beside a text it stands at the left.
void AddContent(GuiState& s, const Rect& place, const GuiContent& content, const GuiStyle& style,
                const GuiLook& look) {
  Rect room = Inside(place, style);
  const Color tint = s.Tint * s.ContentTint;
  if (const SharedTexture& image = content.Image) {
    // At least one pixel each way, since the size is divided by below.
    const Vec2 size = glm::max(Vec2(image->Size()), 1.0f);
    const bool isAlone = IsBlank(content.Text);
    // Beside a text the picture may fill a square as high as the room. In a room 20 high, a 64 by
    // 32 picture is scaled by 0.3125 to 20 by 10 and centred in height, and with a spacing of 4
    // the text starts 24 further right.
    const Vec2 space = isAlone ? room.Size() : Vec2(room.Size().y);
    const Vec2 shown = size * std::max(std::min(space.x / size.x, space.y / size.y), 0.0f);
    const Vec2 at = isAlone ? room.Min + (room.Size() - shown) * AnchorOf(style.Alignment)
                            : Vec2(room.Min.x, room.Min.y + (room.Size().y - shown.y) / 2);
    AddBox(s, {at, at + shown}, {.Fill = tint, .Picture = image.get()}, image);
    if (!isAlone) room.Min.x += shown.x + style.Spacing;
  }
  AddText(s, place, room, content.Text, style, look.TextColor * tint);
}

void AddItem(GuiState& s, const Rect& place, const GuiContent& content, const GuiLook& look,
             bool isPressable) {
  // A pressable widget with no readable text is still listed, with an empty text, so that a tool
  // can find where to press.
  const bool isReadable =
      !IsBlank(content.Text) && look.TextColor.a * s.Tint.a * s.ContentTint.a >= FaintestItem;
  if (!isReadable && !isPressable) return;
  const Rect shown = Shown(s, place);
  // Only Tint counts here: ContentTint leaves the background alone, so a button whose text has
  // faded can still be seen.
  if (shown.IsEmpty() || s.Tint.a < FaintestItem) return;
  s.Items.push_back({isReadable ? content.Text : std::string(), shown, isPressable});
}

void NoteTooltip(GuiState& s, const Rect& place, const GuiContent& content) {
  // Overwrites what an earlier widget left, so the one drawn last under the pointer wins.
  if (!content.Tooltip.empty() && Holds(s, place, s.Hover)) s.Tooltip = content.Tooltip;
}

// Takes the press when it is the first to hold it; returns whether it is clicked.
bool Interact(GuiState& s, const WidgetId& id, const Rect& place) {
  if (s.Press && !s.IsPressTaken && Holds(s, place, s.Press)) {
    s.IsPressTaken = true;
    s.Held = id;
  }
  // The id holds kind, order, rectangle and part. If any of them has changed since the press, or
  // the pointer has slid off, the release clicks nothing.
  return s.Release && s.Held == id && Holds(s, place, s.Release);
}

GuiLook LookOf(const GuiState& s, const GuiStyle& style, const WidgetId& id, const Rect& place,
               bool isOn) {
  // HeldAt is empty in the pass of the release, so the pressed look ends there although Held is
  // still set.
  const bool isHeld = s.Held == id && s.HeldAt;
  // While one widget is held, the others do not light up under the pointer.
  const bool isOver = Holds(s, place, s.Hover) && (!s.Held || isHeld);
  if (isHeld && isOver) return style.Pressed;
  if (!isOn) return isOver ? style.Hovered : style.Normal;
  GuiLook look = style.On;
  if (isOver && look.Fill) look.Fill = glm::min(*look.Fill * Vec4(1.1f, 1.1f, 1.1f, 1), 1.0f);
  return look;
}

bool Pressable(GuiState& s, const WidgetId& id, const GuiRect& rect, const GuiContent& content,
               const GuiStyle& style, bool isOn) {
  const Rect place = ScreenRect(s, rect);
  // Goes before LookOf, which reads Held, so that a press shows in the very pass in which it comes
  // down.
  const bool isClicked = Interact(s, id, place);
  const GuiLook look = LookOf(s, style, id, place, isOn);
  AddBackground(s, place, style, look);
  AddContent(s, place, content, style, look);
  AddItem(s, place, content, look, true);
  NoteTooltip(s, place, content);
  return isClicked;
}

void Plain(GuiState& s, const GuiRect& rect, const GuiContent& content, const GuiStyle& style) {
  const Rect place = ScreenRect(s, rect);
  // Neither takes a press nor uses up an order number, so adding a label does not change the ids
  // of the buttons after it.
  AddBackground(s, place, style, style.Normal);
  AddContent(s, place, content, style, style.Normal);
  AddItem(s, place, content, style.Normal, false);
  NoteTooltip(s, place, content);
}

// Pixels along a bar from its top or its left.
float Along(const GuiState& s, const Rect& track, int axis, Vec2 point) {
  // The turn is undone first, so dragging follows the bar's own direction even when it is drawn
  // turned.
  const Vec2 p = s.Turned.Undo(point);
  return axis == 1 ? track.Max.y - p.y : p.x - track.Min.x;
}

// Returns the new scroll position along the bar's axis. A press on the thumb drags it from where
// it was taken; one beside it brings the thumb's middle there first.
float ScrollBar(GuiState& s, const WidgetId& id, float scroll, float shown, float whole) {
  const Rect track = ScreenRect(s, id.Place);
  const int axis = id.Part;
  const float length = track.Size()[axis];
  // With a track of 200, 200 shown and 800 in all, the thumb is 50 long, travels 150 and stands
  // for up to 600 of scroll; a scroll of 300 puts it at 75. The lower bound is cut to the track's
  // length so that clamp's bounds stay in order.
  const float thumb = std::clamp(length * shown / whole, std::min(SmallestThumb, length), length);
  const float travel = length - thumb;
  const float most = whole - shown;
  float start = most > 0 ? scroll / most * travel : 0;

  if (s.Press && !s.IsPressTaken && Holds(s, track, s.Press)) {
    s.IsPressTaken = true;
    s.Held = id;
    const float at = Along(s, track, axis, *s.Press);
    // Pressing that thumb at 90 stores a grab of 15, so moving to 120 puts it at 105 and the
    // scroll at 420.
    s.Grab = at >= start && at <= start + thumb ? at - start : thumb / 2;
  }
  // Unlike a button, a held bar follows the pointer off its track, clamped to the ends, and takes
  // the place of the release as its last position.
  const bool isHeld = s.Held == id && (s.HeldAt || s.Release);
  if (isHeld) {
    const float at = Along(s, track, axis, s.HeldAt ? *s.HeldAt : *s.Release);
    start = std::clamp(at - s.Grab, 0.0f, travel);
    scroll = travel > 0 ? start / travel * most : 0;
  }

  const GuiStyle& trackStyle = s.Skin.Style("scrollbar");
  const GuiStyle& thumbStyle = s.Skin.Style("scrollthumb");
  AddBackground(s, track, trackStyle, trackStyle.Normal);
  const Rect handle =
      (axis == 1
           ? Rect{{track.Min.x, track.Max.y - start - thumb}, {track.Max.x, track.Max.y - start}}
           : Rect{{track.Min.x + start, track.Min.y}, {track.Min.x + start + thumb, track.Max.y}})
          .Grown(-ThumbInset);
  const bool isOver = !s.Held && Holds(s, handle, s.Hover);
  AddBackground(s, handle, thumbStyle,
                isHeld   ? thumbStyle.Pressed
                : isOver ? thumbStyle.Hovered
                         : thumbStyle.Normal);
  return scroll;
}

void PopFrame(GuiFrame::Kind kind, const char* misplaced) {
  GuiState& s = Current();
  if (!s.IsInPass) return;
  // The two callers pass Area or ScrollView, so an end too many meets the Screen frame and throws
  // instead of removing it.
  if (s.Frames.back().What != kind) throw std::logic_error(misplaced);
  s.Frames.pop_back();
}

}  // namespace

namespace Gui {

GuiSkin& Skin() { return Current().Skin; }
Color& Tint() { return Current().Tint; }
Color& ContentTint() { return Current().ContentTint; }

Vec2 PointerPosition() {
  const GuiState& s = Current();
  const Vec2 pointer =
      s.IsInPass ? s.Turned.Undo(Input::PointerPosition()) : Input::PointerPosition();
  // From bottom-up to top-down, and then to the open frame: the reverse of what ScreenRect does.
  const Vec2 gui(pointer.x, static_cast<float>(Screen::Size().y) - pointer.y);
  return s.IsInPass ? gui - s.Frames.back().Offset : gui;
}

bool HasUntakenPress() {
  const GuiState& s = Current();
  return s.IsInPass && s.Press && !s.IsPressTaken;
}

void TakePress() {
  GuiState& s = Current();
  // Held is not set, so a press taken here belongs to no widget while the pointer stays down.
  if (s.IsInPass && s.Press) s.IsPressTaken = true;
}

const std::string& Tooltip() { return Current().Tooltip; }

void Box(const GuiRect& rect, const GuiContent& content, const GuiStyle* style) {
  GuiState& s = Current();
  if (s.IsInPass) Plain(s, rect, content, StyleOr(style, "box"));
}

void Label(const GuiRect& rect, const GuiContent& content, const GuiStyle* style) {
  GuiState& s = Current();
  if (s.IsInPass) Plain(s, rect, content, StyleOr(style, "label"));
}

bool Button(const GuiRect& rect, const GuiContent& content, const GuiStyle* style) {
  GuiState& s = Current();
  if (!s.IsInPass) return false;
  return Pressable(s, {WidgetKind::Button, s.Order++, rect}, rect, content,
                   StyleOr(style, "button"), false);
}

bool Toggle(const GuiRect& rect, bool value, const GuiContent& content, const GuiStyle* style) {
  GuiState& s = Current();
  if (!s.IsInPass) return value;
  const bool isClicked = Pressable(s, {WidgetKind::Toggle, s.Order++, rect}, rect, content,
                                   StyleOr(style, "toggle"), value);
  // The GUI does not keep the value: the caller must store the result and pass it in again, or the
  // toggle springs back.
  return isClicked ? !value : value;
}

int SelectionGrid(const GuiRect& rect, int selected, std::span<const GuiContent> cells, int columns,
                  const GuiStyle* style) {
  GuiState& s = Current();
  if (!s.IsInPass || cells.empty()) return selected;
  const GuiStyle& look = StyleOr(style, "button");
  // One number for the whole grid; cells differ by Part, so the number of cells does not shift the
  // ids of later widgets.
  const int order = s.Order++;
  const auto count = static_cast<int>(cells.size());
  columns = std::clamp(columns, 1, count);
  // Rounds up: 7 cells in 3 columns take 3 rows.
  const int rows = (count + columns - 1) / columns;
  const float gap = std::max(look.Spacing, 0.0f);
  // The gaps come off first: a width of 308 with 3 columns and gaps of 4 leaves cells of 100.
  const Vec2 cell(
      (rect.Width - gap * static_cast<float>(columns - 1)) / static_cast<float>(columns),
      (rect.Height - gap * static_cast<float>(rows - 1)) / static_cast<float>(rows));
  int chosen = selected;
  for (int i = 0; i < count; ++i) {
    const int column = i % columns;
    const int row = i / columns;
    const GuiRect place{rect.X + (cell.x + gap) * static_cast<float>(column),
                        rect.Y + (cell.y + gap) * static_cast<float>(row), cell.x, cell.y};
    // The On look goes by the `selected` passed in, so a newly clicked cell lights up in the next
    // pass.
    if (Pressable(s, {WidgetKind::Grid, order, rect, i}, place, cells[i], look, i == selected))
      chosen = i;
  }
  return chosen;
}

void DrawTexture(const GuiRect& rect, const Texture& texture) {
  GuiState& s = Current();
  if (!s.IsInPass) return;
  AddBox(s, ScreenRect(s, rect), {.Fill = s.Tint * s.ContentTint, .Picture = &texture});
}

Vec2 BeginScrollView(const GuiRect& view, Vec2 scroll, const GuiRect& content) {
  GuiState& s = Current();
  if (!s.IsInPass) return scroll;
  // Taken even when no bar is needed, so that bars coming and going do not renumber the widgets
  // after them.
  const int order = s.Order++;
  const GuiStyle& back = s.Skin.Style("scrollview");
  AddBackground(s, ScreenRect(s, view), back, back.Normal);

  const Vec2 whole(content.Width, content.Height);
  bool needsY = whole.y > view.Height;
  const bool needsX = whole.x > view.Width - (needsY ? BarThickness : 0);
  // One bar can call for the other. Content of 120 by 95 in a view of 100 by 100 needs the bar
  // along X, which leaves a height of 90, so 95 no longer fits and the second bar comes too.
  needsY = needsY || (needsX && whole.y > view.Height - BarThickness);
  const Vec2 shown(std::max(view.Width - (needsY ? BarThickness : 0), 0.0f),
                   std::max(view.Height - (needsX ? BarThickness : 0), 0.0f));
  const Vec2 most = glm::max(whole - shown, 0.0f);
  // Pulls back a position that has become too far because the content shrank or the view grew.
  scroll = glm::clamp(scroll, Vec2(0), most);

  const Rect inner = ScreenRect(s, {view.X, view.Y, shown.x, shown.y});
  const float notches = Input::WheelNotches();
  if (notches != 0 && !s.IsWheelUsed && (needsX || needsY) && Holds(s, inner, s.Hover)) {
    // Set even when the view is already at its end, so one wheel movement does not go on to a
    // second scroll view.
    s.IsWheelUsed = true;
    const int axis = needsY ? 1 : 0;
    scroll[axis] = std::clamp(scroll[axis] - notches * WheelStep, 0.0f, most[axis]);
  }
  // The bars are handled before the new frame is pushed: they stay put while the content scrolls,
  // and hear a press before the widgets inside do.
  if (needsY) {
    const GuiRect bar{view.X + shown.x, view.Y, BarThickness, shown.y};
    scroll.y = ScrollBar(s, {WidgetKind::ScrollBar, order, bar, 1}, scroll.y, shown.y, whole.y);
  }
  if (needsX) {
    const GuiRect bar{view.X, view.Y + shown.y, shown.x, BarThickness};
    scroll.x = ScrollBar(s, {WidgetKind::ScrollBar, order, bar, 0}, scroll.x, shown.x, whole.x);
  }

  // Refers into Frames, so it must not be used after the push, which may move them.
  const GuiFrame& outer = s.Frames.back();
  s.Frames.push_back({GuiFrame::Kind::ScrollView,
                      outer.Offset + Vec2(view.X - content.X, view.Y - content.Y) - scroll,
                      Shown(s, inner), whole.x});
  return scroll;
}

void EndScrollView() {
  PopFrame(GuiFrame::Kind::ScrollView, "EndScrollView has no BeginScrollView to end.");
}

void BeginArea(const GuiRect& area) {
  GuiState& s = Current();
  if (!s.IsInPass) return;
  const Rect place = ScreenRect(s, area);
  // The clip comes from Shown, which keeps it within the outer frame's, so an area inside a scroll
  // view cannot draw outside that view.
  const GuiFrame& outer = s.Frames.back();
  s.Frames.push_back(
      {GuiFrame::Kind::Area, outer.Offset + Vec2(area.X, area.Y), Shown(s, place), area.Width});
}

void FlowBox(const GuiContent& content, const GuiStyle* style) {
  GuiState& s = Current();
  if (!s.IsInPass) return;
  if (s.Frames.back().What != GuiFrame::Kind::Area)
    throw std::logic_error("A flow box goes inside a layout area.");
  const GuiStyle& look = StyleOr(style, "box");
  const float width = s.Frames.back().Width;
  const float padding = std::max(look.Padding, 0.0f);
  const float room = std::max(width - 2 * padding, 0.0f);

  float height = 0;
  if (!IsBlank(content.Text)) {
    // Measured with the style and width that Plain will use, so that the wrapped lines fit the
    // height found here.
    SetText(s.Measure, content.Text, look, {room, 0});
    height = s.Measure.Extent().Size().y;
  }
  if (content.Image) {
    const Vec2 size = glm::max(Vec2(content.Image->Size()), 1.0f);
    // With a width of 200 and a padding of 4 the room is 192. A 384 by 100 picture then counts as
    // 50 high, and the box becomes 58; a picture is not counted larger than its own size.
    height = std::max(height, std::min(size.y, room * size.y / size.x));
  }
  height += 2 * padding;

  const float top = s.Frames.back().FlowTop;
  Plain(s, {0, top, width, height}, content, look);
  s.Frames.back().FlowTop = top + height + std::max(look.Spacing, 0.0f);
}

void EndArea() { PopFrame(GuiFrame::Kind::Area, "EndArea has no BeginArea to end."); }

// Remembers whether the pass was open, so that the destructor takes back only what was pushed
// here.
Turn::Turn(float degrees, Vec2 pivot) : _isInPass(Current().IsInPass) {
  if (!_isInPass) return;
  GuiState& s = Current();
  const Vec2 at = pivot + s.Frames.back().Offset;
  const Vec2 centre(at.x, s.ScreenHeight - at.y);
  // Clockwise on a screen whose Y is up.
  const float angle = glm::radians(degrees);
  // The images of the two axes: at 90 degrees X becomes {0, -1}, so what pointed right points
  // down.
  PlaneTransform turn{{std::cos(angle), -std::sin(angle)}, {std::sin(angle), std::cos(angle)}};
  // Chosen so that `centre` maps onto itself, which makes the turn go about the pivot and not the
  // screen's corner.
  turn.Origin = centre - turn.X * centre.x - turn.Y * centre.y;
  s.TurnsBefore.push_back(s.Turned);
  // The new turn applies first and the ones around it afterwards, so an inner pivot is carried
  // along by the outer turn.
  s.Turned = s.Turned * turn;
}

Turn::~Turn() {
  GuiState& s = Current();
  // End clears the list, so a turn that outlives its pass finds nothing to restore.
  if (!_isInPass || !s.IsInPass || s.TurnsBefore.empty()) return;
  s.Turned = s.TurnsBefore.back();
  s.TurnsBefore.pop_back();
}

}  // namespace Gui
}  // namespace Kerbside
