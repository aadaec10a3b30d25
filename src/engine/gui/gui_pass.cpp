/*
 * Opens, closes and paints a pass of the immediate GUI. Begin turns the pointers into one press,
 * hold or release and empties the records; the widgets then fill them, and Paint replays the
 * commands without changing the state. The held pointer and its widget live on between passes.
 */
#include <algorithm>

#include "engine/core/screen.h"
#include "engine/gui/gui_state.h"
#include "engine/input/input.h"

namespace Kerbside {
namespace {

// An empty `finger` finds the mouse. The result points into the input's own list.
const Pointer* FindPointer(std::optional<int64_t> finger) {
  const std::span<const Pointer> pointers = Input::Pointers();
  const auto pointer = std::ranges::find(pointers, finger, &Pointer::Finger);
  return pointer == pointers.end() ? nullptr : &*pointer;
}

}  // namespace

GuiPass::GuiPass() : _state(std::make_unique<State>()) {}

GuiPass::~GuiPass() = default;

// The press held from an earlier pass is followed to its release; a new one is heard only when
// none is held, so a second finger cannot steal the first one's widget.
void GuiPass::Begin() {
  State& s = *_state;
  const Vec2 screen = Screen::Size();
  s.IsInPass = true;
  s.ScreenHeight = screen.y;
  s.Tint = s.ContentTint = Colors::White;
  s.Press.reset();
  s.Release.reset();
  s.HeldAt.reset();
  s.IsPressTaken = false;
  s.IsWheelUsed = false;
  s.Order = 0;
  // The screen itself is the bottom frame, so Frames.back() is valid throughout the pass.
  s.Frames.assign(1, {GuiFrame::Kind::Screen, {0, 0}, {{0, 0}, screen}, screen.x});
  s.Turned = {};
  s.TurnsBefore.clear();
  s.Tooltip.clear();
  s.Commands.clear();
  s.LayoutsUsed = 0;
  s.Items.clear();

  if (s.HeldPointer) {
    const Pointer* held = FindPointer(*s.HeldPointer);
    if (!held || held->WasCancelled) {
      s.HeldPointer.reset();
      s.Held.reset();
    } else if (held->WasReleased) {
      // HeldPointer stays set until End, since widgets still compare themselves with Held to find
      // the click.
      s.Release = held->Position;
    } else {
      s.HeldAt = held->Position;
    }
  }
  // Also reached when the held pointer was dropped just above, so a new press can start in the
  // same pass.
  if (!s.HeldPointer) {
    s.Held.reset();
    for (const Pointer& pointer : Input::Pointers()) {
      if (!pointer.WasPressed) continue;
      s.Press = s.HeldAt = pointer.Position;
      s.HeldPointer = pointer.Finger;
      break;
    }
  }

  if (const std::optional<Vec2> at = s.Release ? s.Release : s.HeldAt) {
    s.Hover = at;
  } else if (!Input::Pointers().empty()) {
    s.Hover = Input::Pointers().front().Position;
  } else if (Input::IsMouseInUse()) {
    s.Hover = Input::PointerPosition();
  } else {
    s.Hover.reset();  // a finger that has gone hovers over nothing
  }
}

void GuiPass::End() {
  State& s = *_state;
  s.IsInPass = false;
  if (s.Release) {
    s.HeldPointer.reset();
    s.Held.reset();
  }
  s.Frames.clear();
  s.Turned = {};
  s.TurnsBefore.clear();
  std::swap(s.Items, s.LastItems);
}

void GuiPass::Paint(DrawList& list) const {
  const State& s = *_state;
  for (const GuiCommand& command : s.Commands) {
    list.Clip = command.Clip;
    list.Tint = Colors::White;
    if (command.What == GuiCommand::Kind::Box) {
      list.ToScreen = command.Turned;
      list.Box(command.Place, command.Look);
    } else {
      // A layout paints from its own origin, so it is moved into place first and turned
      // afterwards.
      list.ToScreen = command.Turned * PlaneTransform{.Origin = command.Place.Min};
      s.Layouts[command.Layout].Paint(list, command.Ink, 1);
    }
  }
  // Put back, so that later painting does not inherit the last widget's turn and clip.
  list.ToScreen = {};
  list.Tint = Colors::White;
  list.Clip = {{0, 0}, Vec2(Screen::Size())};
}

std::span<const GuiItem> GuiPass::LastItems() { return Current()._state->LastItems; }

}  // namespace Kerbside
