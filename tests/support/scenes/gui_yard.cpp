/*
 * Shows the immediate-mode GUI at work on one board. OnGui issues the widgets anew on each call; a
 * widget returns its new value or whether it was pressed, and the board's fields carry that to the
 * next call. Styles are prepared once in OnCreate and textures once with the component, because
 * OnGui uses both each time. The small textures are computed from a function of the position
 * within them. What was last done is kept in Said and written out at the end of OnGui.
 */
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/screen.h"
#include "engine/gui/cursor.h"
#include "engine/gui/gui.h"
#include "engine/scripting.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_builder.h"
#include "support/scenes/test_scenes.h"

namespace Kerbside {
namespace {

SharedTexture Swatch(Color color) {
  return Texture::Generate({32, 32}, Texture::Use::Picture, [color](Vec2 uv) {
    // The larger of the two distances from the middle gives a square rim. It covers the outer 0.08
    // of each side, about 2.6 of 32 pixels.
    const float rim = std::max(std::abs(uv.x - 0.5f), std::abs(uv.y - 0.5f));
    return rim > 0.42f ? Colors::White : color;
  });
}

// A ring of ticks, and a needle that points up from the middle.
SharedTexture Dial() {
  return Texture::Generate({128, 128}, Texture::Use::Picture, [](Vec2 uv) {
    // Moves the origin to the middle, with the edges at -1 and 1.
    const Vec2 p = uv * 2.0f - 1.0f;
    const float r = glm::length(p);
    const float angle = std::atan2(p.y, p.x);
    // 0.3927 is an eighth of pi, which makes 16 ticks around the ring, each 0.06 radians wide.
    // atan2 can return as little as -pi, and fmod keeps the sign of its first operand; adding 10
    // keeps the angle positive, so that the negative half does not pass as one long tick.
    const bool isTick = r > 0.78f && r < 0.92f && std::fmod(angle + 10, 0.3927f) < 0.06f;
    if (isTick) return Theme::Ink;
    return r < 0.95f ? WithOpacity(Theme::Well, 0.9f) : Colors::Clear;
  });
}

SharedTexture Needle() {
  return Texture::Generate({128, 128}, Texture::Use::Picture, [](Vec2 uv) {
    // Starts at the middle of the texture, which is also the middle of the dial, so that turning
    // it about that point keeps its foot in place.
    const bool isOn = std::abs(uv.x - 0.5f) < 0.02f && uv.y > 0.5f && uv.y < 0.9f;
    return isOn ? Theme::Accent : Colors::Clear;
  });
}

SharedTexture Arrow() {
  return Texture::Generate({24, 24}, Texture::Use::Picture, [](Vec2 uv) {
    const float down = 1 - uv.y;  // from the tip, at the top left
    // Widens downwards from the tip: at half height, where down is 0.5, it is filled from x = 0.1
    // to 0.5.
    return uv.x < down && uv.x + down > 0 && uv.x > down * 0.2f ? Theme::Accent : Colors::Clear;
  });
}

// One of each widget of the immediate-mode GUI, laid out for 1280x720, and a line that tells what
// was last done with them.
class GuiYardBoard final : public Component {
 public:
  std::string Said = "Nothing pressed yet";
  int Presses = 0;
  bool IsSoundOn = true;
  bool IsCursorOwn = false;
  int Group = 0;
  // An index into _swatches, so it must stay within 0 to 3.
  int Colour = 1;
  Vec2 Scroll;
  float Seconds = 0;

 private:
  void OnFrame() override { Seconds += Clock::Delta(); }

  void OnGui() override {
    const Vec2 screen = Screen::Size();
    Gui::Box({20, 20, 300, screen.y - 40}, "Parts");
    DrawList();
    DrawControls(screen);
    DrawGauge(screen);

    // Half of the width of 460 is taken off the centre: at 1280 the area runs from 410 to 870.
    Gui::BeginArea({screen.x / 2 - 230, screen.y - 150, 460, 100});
    Gui::FlowBox("A flow box in an area grows with its text, which wraps between words.", &_tip);
    Gui::EndArea();
    Gui::BeginArea({screen.x / 2 - 348, 250, 696, 100});
    Gui::FlowBox("Unmount all engine parts before unmounting engine block!", &_warning);
    Gui::EndArea();
    DrawGarageList();

    // A name beside the pointer, as a garage shows the part under it.
    const Vec2 pointer = Gui::PointerPosition();
    // Issued after the lists and controls, so that it is drawn over them.
    Gui::Box({pointer.x + 30, pointer.y, 8 * 8, 20}, "Camshaft", &_small);

    // Comes after the widgets, so a press handled in this call is already in the text.
    Gui::Label({340, screen.y - 40, 600, 24}, Said);
  }

  // Rows that can and cannot be mounted, tinted as a garage tints them.
  void DrawGarageList() {
    const char* names[] = {"Sedan Hood", "Sedan Front bumper", "V8 Camshaft", "Sedan Spoiler"};
    for (int row = 0; row < 4; ++row) {
      // A copy for each row. Tinting _listRow itself would multiply the colours again on each
      // call, and they would soon go dark.
      GuiStyle look = _listRow;
      const Color tint = row % 2 == 0 ? Color(0, 1, 0, 1) : Color(1, 0, 0, 1);
      for (GuiLook* state : {&look.Normal, &look.Hovered, &look.Pressed})
        state->Fill = *state->Fill * tint;
      const float top = 380 + 22.0f * static_cast<float>(row);
      if (Gui::Button({340, top, 200, 20}, names[row], &look))
        Said = Format("Mounted {0}", names[row]);
    }
  }

  void DrawList() {
    constexpr int Rows = 30;
    // The content is 30 * 23 = 690 high in a view of 400, so it scrolls, and its width of 260
    // leaves 20 beside it. The returned offset has to be kept, or the list would jump back.
    // Positions up to EndScrollView are relative to the content.
    Scroll = Gui::BeginScrollView({30, 60, 280, 400}, Scroll, {0, 0, 260, 23.0f * Rows});
    for (int row = 0; row < Rows; ++row) {
      const float top = 23.0f * static_cast<float>(row);
      // The second text is the tooltip, used here to carry the row's index: row 4 reads "Part 5"
      // and has the tooltip "4".
      Gui::Box({0, top, 260, 22}, GuiContent(Format("  Part {0}", row + 1), Format("{0}", row)),
               &_row);
      Gui::Label({200, top, 56, 20}, Format("{0}$", 100 * (row + 1)));
    }
    // Asked after the rows are issued, when the tooltip tells which one is under the pointer. It
    // must be a number, as std::stoi throws on other text; a tooltip with words in this list would
    // break that.
    if (Gui::HasUntakenPress() && !Gui::Tooltip().empty()) {
      // Claims the press, so that widgets issued later do not react to it as well.
      Gui::TakePress();
      Said = Format("Bought part {0}", std::stoi(Gui::Tooltip()) + 1);
    }
    Gui::EndScrollView();
    const std::string& hovered = Gui::Tooltip();
    Gui::Label({30, 470, 280, 20},
               hovered.empty() ? "Hover a part" : "Part under the pointer: " + hovered);
  }

  void DrawControls(Vec2 screen) {
    const float right = screen.x - 170;
    if (Gui::Button({right, 10, 150, 30}, "RACE!")) Said = Format("Pressed {0} times", ++Presses);
    if (Gui::Button({right, 50, 150, 30}, "Choose another car")) Said = "Chose another car";
    Gui::Box({screen.x - 220, 150, 210, 120}, "Engine check");
    Gui::Label({screen.x - 200, 180, 190, 20}, "Current engine power: 212 hp");
    Gui::Label({screen.x - 200, 200, 190, 20}, "Car mass: 1240 kg");

    // The caption is chosen from the old value, so after a click it changes on the next call.
    IsSoundOn = Gui::Toggle({340, 20, 120, 30}, IsSoundOn, IsSoundOn ? "Sound on" : "Sound off");
    const bool wasOwn = IsCursorOwn;
    IsCursorOwn = Gui::Toggle({470, 20, 50, 50}, IsCursorOwn, GuiContent(_arrow), &_square);
    // The cursor is set just when the toggle changes, not on each call.
    if (IsCursorOwn != wasOwn) Cursor::Set(IsCursorOwn ? _arrow : nullptr);

    const GuiContent groups[] = {"Body", "Engine", "Suspension"};
    Group = Gui::SelectionGrid({340, 90, 150, 100}, Group, groups, 1);
    const GuiContent colours[] = {_swatches[0], _swatches[1], _swatches[2], _swatches[3]};
    // Four columns put the swatches in one row, while the grid above has one column and stacks its
    // three.
    Colour = Gui::SelectionGrid({screen.x / 2 - 60, 80, 120, 30}, Colour, colours, 4);
    // Comes after the grid, so a colour picked in this call already shows on the button.
    if (Gui::Button({530, 20, 50, 50}, GuiContent(_swatches[Colour]))) Said = "Pressed the icon";
  }

  // A dial whose needle sweeps to and fro.
  void DrawGauge(Vec2 screen) {
    const GuiRect dial{screen.x - 250, screen.y - 250, 250, 250};
    Gui::DrawTexture(dial, *_dial);
    // Takes effect for what is drawn after it, so the dial above stays still and the needle turns.
    // The sine sweeps it 135 degrees to either side of upright, to and fro in about 6.3 seconds.
    // The pivot is the middle of the 250-wide dial.
    const Gui::Turn turn(std::sin(Seconds) * 135, {dial.X + 125, dial.Y + 125});
    Gui::DrawTexture(dial, *_needle);
    Gui::Label({dial.X + 85, dial.Y + 160, 80, 30}, "Gear: 3");
  }

  void OnCreate() override {
    // The styles are copies of the skin's own, so the changes below stay with this board and other
    // boxes keep their look.
    _row = Gui::Skin().Style("box");
    _row.Alignment = GuiAnchor::MiddleLeft;
    _row.FontSize = 13;
    _row.Padding = 2;
    _tip = Gui::Skin().Style("box");
    _tip.FontSize = 18;
    _tip.IsBold = true;
    _tip.WordWrap = true;
    _tip.Alignment = GuiAnchor::MiddleCentre;
    _square = Gui::Skin().Style("toggle");
    _square.Padding = 8;
    _warning = Gui::Skin().Style("box");
    _warning.FontSize = 24;
    _warning.IsBold = true;
    _warning.Alignment = GuiAnchor::MiddleCentre;
    _small = Gui::Skin().Style("box");
    _small.FontSize = 12;
    _listRow = Gui::Skin().Style("button");
    _listRow.Alignment = GuiAnchor::MiddleLeft;
  }

  GuiStyle _row;
  GuiStyle _tip;
  GuiStyle _square;
  GuiStyle _warning;
  GuiStyle _small;
  GuiStyle _listRow;
  // Made once with the component; generating them in OnGui would repeat the work on each call.
  SharedTexture _dial = Dial();
  SharedTexture _needle = Needle();
  SharedTexture _arrow = Arrow();
  SharedTexture _swatches[4] = {Swatch(Rgb(0xC8102E)), Swatch(Rgb(0x1F6FEB)), Swatch(Rgb(0xF2F2F2)),
                                Swatch(Rgb(0x2DA44E))};
};

}  // namespace

void BuildGuiYard() {
  const UiBuilder screen = UiBuilder::NewScreen("Backdrop");
  screen.AddBox("Sky", Rgb(0x262B5C))->BottomTint = Rgb(0x9A5C86);
  // The board gets an object of its own, since it draws through OnGui and takes no part in the
  // backdrop's layout.
  SceneObject::Create("Board").Add<GuiYardBoard>();
}

}  // namespace Kerbside
