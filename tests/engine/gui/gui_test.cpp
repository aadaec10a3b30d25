/*
 * Drives the GUI with input events and whole frames, then checks clicks, scroll offsets, tooltips,
 * listed items and drawn vertices. Each test assigns its widgets to the fixture's Draw, which a
 * Board in the scene calls from OnGui; the lambdas capture the test's locals by reference, so a
 * frame writes its results straight into them. Widgets are placed from the top left but input from
 * the bottom left, so At converts between the two. Tests of geometry hand an OverlayCopy to
 * RunFrame and read the batches back afterwards.
 */
#include <functional>
#include <stdexcept>

#include "engine/gui/cursor.h"
#include "engine/gui/gui.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture_output.h"
#include "engine/ui/fonts.h"
#include "support/input_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// At subtracts from this height, so a GUI y of 115 becomes an input y of 605.
constexpr float ScreenHeight = 720;

// GUI pixels, from the top left, to the input's, from the bottom left.
Vec2 At(float x, float y) { return {x, ScreenHeight - y}; }

class Board final : public Component {
 public:
  std::function<void()> Draw;

 private:
  void OnGui() override {
    if (Draw) Draw();
  }
};

// Keeps what the last frame's overlay held.
struct OverlayCopy final : PictureOutput {
  // Copies the arrays because the tests read them after RunFrame has returned. Each frame replaces
  // the copy of the one before.
  void Draw(RenderScene&, const DrawList& overlay) override {
    Vertices = overlay.Vertices();
    Indices = overlay.Indices();
    Batches = overlay.Batches();
  }

  // A batch knows only how many indices it has, so its start is the sum of the counts before it:
  // after batches of 6 and 12, the third starts at 18. A batch with another picture adds nothing,
  // but its count must still be added to the start. A vertex used by two triangles is returned
  // once for each use.
  std::vector<DrawList::Vertex> VerticesOf(const Texture* picture) const {
    std::vector<DrawList::Vertex> found;
    uint32_t first = 0;
    for (const DrawList::Batch& batch : Batches) {
      for (uint32_t i = 0; i < batch.IndexCount && batch.Picture == picture; ++i)
        found.push_back(Vertices[Indices[first + i]]);
      first += batch.IndexCount;
    }
    return found;
  }

  // What was drawn with that picture, in screen pixels.
  std::optional<Rect> BoundsOf(const Texture* picture) const {
    // Stays empty when nothing was drawn with the picture, which the cursor test relies on. The
    // first vertex gives both corners, so no made-up starting bounds can widen the result.
    std::optional<Rect> bounds;
    for (const DrawList::Vertex& vertex : VerticesOf(picture)) {
      const Vec2 p = vertex.Position;
      bounds = bounds ? Rect{glm::min(bounds->Min, p), glm::max(bounds->Max, p)} : Rect{p, p};
    }
    return bounds;
  }

  std::vector<DrawList::Vertex> Vertices;
  std::vector<uint32_t> Indices;
  std::vector<DrawList::Batch> Batches;
};

class GuiTest : public InputTest {
 protected:
  GuiTest() { RestartWithBoard(); }

  void RestartWithBoard() {
    RestartIn("Gui", [this] {
      // The component gets a wrapper that looks at the fixture's Draw on each call. A copy of Draw
      // would stay as it was at the restart, when it is still empty, and tests could not swap
      // their widgets between frames.
      SceneObject::Create("Board").Add<Board>().Draw = [this] {
        if (Draw) Draw();
      };
    });
  }

  std::function<void()> Draw;
};

TEST_F(GuiTest, AButtonActsWhenThePointerIsReleasedOverTheWidgetThatTookThePress) {
  int clicks = 0;
  Draw = [&] { clicks += Gui::Button({100, 100, 150, 30}, "Go") ? 1 : 0; };
  const Vec2 on = At(150, 115);
  const Vec2 off = At(400, 400);

  struct Case {
    Vec2 Press;
    Vec2 Release;
    int Clicks;
  };
  // Leaving the button before the release cancels the click, and arriving with the mouse already
  // held does not start one.
  for (const Case& click : {Case{on, on, 1}, Case{on, off, 0}, Case{off, on, 0}}) {
    clicks = 0;
    PressMouse(click.Press);
    EXPECT_EQ(clicks, 0) << "not on the press";
    MoveMouse(click.Release);
    ReleaseMouse();
    // One more frame after the release: a click reported twice would make the count 2.
    RunFrame();
    EXPECT_EQ(clicks, click.Clicks);
  }

  clicks = 0;
  PutFinger(3, on);
  LiftFinger(3, on);
  EXPECT_EQ(clicks, 1) << "a finger presses too";
}

TEST_F(GuiTest, AScreenThatChangesUnderAHeldPointerClicksNothingElse) {
  bool isShop = false;
  std::vector<std::string> clicked;
  const auto button = [&](float top, const char* name) {
    if (Gui::Button({1110, top, 150, 30}, name)) clicked.emplace_back(name);
  };
  // GARAGE is the first button of its screen and SHOP the second of the other, yet both have the
  // same rectangle. Matching the release to the press by place alone would click GARAGE.
  Draw = [&] {
    if (isShop) return button(50, "GARAGE");
    button(10, "RACE!");
    button(50, "SHOP");
  };
  PressMouse(At(1180, 65));  // on SHOP, the second button
  isShop = true;             // GARAGE, the first, now stands in its place
  ReleaseMouse();
  EXPECT_THAT(clicked, IsEmpty());

  // Back on the first screen, a fresh click works and is recorded once, so the abandoned press has
  // left nothing behind.
  isShop = false;
  Click(At(1180, 65));
  EXPECT_THAT(clicked, ElementsAre("SHOP"));
}

TEST_F(GuiTest, ThePressGoesToTheFirstWidgetDrawnThatCanBePressedAndBoxesTakeNothing) {
  int first = 0;
  int second = 0;
  std::vector<bool> untaken;  // after the box, after the first button, after the second
  Draw = [&] {
    // Cleared in each pass, so that the list holds just the last frame's three answers.
    untaken.clear();
    Gui::Box({0, 0, 500, 500}, "Backdrop");
    Gui::Label({20, 20, 200, 20}, "Money: 8500");
    untaken.push_back(Gui::HasUntakenPress());
    first += Gui::Button({100, 100, 150, 30}, "First") ? 1 : 0;
    untaken.push_back(Gui::HasUntakenPress());
    second += Gui::Button({120, 110, 150, 30}, "Second") ? 1 : 0;
    untaken.push_back(Gui::HasUntakenPress());
  };

  // First covers x 100 to 250 and y 100 to 130, Second x 120 to 270 and y 110 to 140. The point
  // (130, 120) is in both, and (260, 130) further down is in Second alone.
  PressMouse(At(130, 120));  // where both are
  EXPECT_THAT(untaken, ElementsAre(true, false, false));
  ReleaseMouse();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);

  PressMouse(At(260, 130));  // on the second alone
  EXPECT_THAT(untaken, ElementsAre(true, true, false));
  ReleaseMouse();
  EXPECT_EQ(second, 1);

  PressMouse(At(400, 400));
  EXPECT_THAT(untaken, ElementsAre(true, true, true)) << "over boxes alone";
  ReleaseMouse();
  EXPECT_THAT(untaken, ElementsAre(false, false, false)) << "only in the frame of the press";

  // Here the press is taken before the button is drawn, so the click finds nothing left to take
  // and the count stays at the 1 from above.
  Draw = [&] {
    untaken.assign(1, Gui::HasUntakenPress());
    Gui::TakePress();
    untaken.push_back(Gui::HasUntakenPress());
    first += Gui::Button({100, 100, 150, 30}, "First") ? 1 : 0;
  };
  Click(At(130, 120));
  EXPECT_EQ(first, 1) << "a press taken by the script";
}

TEST_F(GuiTest, TogglesFlipAndGridsChooseTheCellClicked) {
  bool isOn = false;
  int chosen = 0;
  const GuiContent cells[] = {"Mount", "Tune", "Paint"};
  Draw = [&] {
    // The answer is stored and passed in again on the next frame; that is how a flip or a choice
    // lasts.
    isOn = Gui::Toggle({30, 15, 50, 50}, isOn, "Body");
    chosen = Gui::SelectionGrid({565, 15, 150, 50}, chosen, cells, 3);
  };
  Click(At(55, 40));
  EXPECT_TRUE(isOn);
  Click(At(55, 40));
  EXPECT_FALSE(isOn);

  // Three columns share 150 pixels. 700 is 135 from the grid's left edge, in the last third, so
  // cell 2; 614 is 49 from it, just before the second cell, and must not choose 1.
  Click(At(700, 40));
  EXPECT_EQ(chosen, 2);
  Click(At(567, 17));
  EXPECT_EQ(chosen, 0);
  Click(At(614, 40));  // in the gap between two cells
  EXPECT_EQ(chosen, 0);

  const GuiContent column[] = {"Body", "Engine", "Suspension"};
  Draw = [&] { chosen = Gui::SelectionGrid({360, 20, 150, 100}, chosen, column, 1); };
  // With one column the cells are stacked: 110 is 90 below the top of a grid 100 high, in the
  // third row.
  Click(At(400, 110));
  EXPECT_EQ(chosen, 2);
}

TEST_F(GuiTest, AScrollViewMovesItsContentScrollsByWheelAndBarAndClipsPresses) {
  Vec2 scroll;
  std::vector<int> clicked;
  bool isUntaken = false;
  Draw = [&] {
    // The content is 690 high and the view 200, so the offset can run from 0 to 490. Rows are
    // placed in the content's own coordinates.
    scroll = Gui::BeginScrollView({20, 20, 300, 200}, scroll, {0, 0, 220, 23 * 30});
    for (int row = 0; row < 30; ++row) {
      if (Gui::Button({0, 23.0f * static_cast<float>(row), 200, 20}, Format("Row {0}", row)))
        clicked.push_back(row);
    }
    // Asked while the view is still open and after all rows, so it tells whether a press got past
    // every one of them.
    isUntaken = Gui::HasUntakenPress();
    Gui::EndScrollView();
  };
  RunFrame();
  EXPECT_EQ(scroll, Vec2(0, 0));

  MoveMouse(At(100, 100));
  // Two notches make 60 pixels, 30 for each. The wheel counts only with the pointer over the view,
  // hence the move before it.
  Feed({InputEvents::Wheel{-2}});
  EXPECT_EQ(scroll, Vec2(0, 60)) << "towards the player scrolls down";
  MoveMouse(At(600, 100));
  Feed({InputEvents::Wheel{-2}});
  EXPECT_EQ(scroll, Vec2(0, 60)) << "away from the view";

  // Row r stands at 20 + 23 r - 60 on the screen. What is scrolled out of the view is not pressed.
  Click(At(100, 20 + 23 * 5 - 60 + 10));
  // Row 5 stands from 75 to 95, so the click at 85 meets its middle.
  EXPECT_THAT(clicked, ElementsAre(5));
  // Row 11 stands from 213 to 233 but the view ends at 220, so 225 is on the part that is cut off.
  Click(At(100, 225));
  EXPECT_THAT(clicked, ElementsAre(5)) << "row 11 runs past the view's bottom";
  // Row 2 stands from 6 to 26 but the view begins at 20, so a press at 15 reaches no row and stays
  // untaken.
  PressMouse(At(100, 15));
  EXPECT_TRUE(isUntaken) << "row 2 reaches above the view's top";
  ReleaseMouse();

  // The bar runs down the view's right side: dragged to its end, it shows the last row.
  PressMouse(At(315, 30));
  // The pointer ends far below the view, whose bottom is at 220: the drag goes on outside it, and
  // the offset stops at 690 - 200 = 490.
  MoveMouse(At(315, 400));
  EXPECT_EQ(scroll.y, 23 * 30 - 200);
  ReleaseMouse();
  EXPECT_THAT(clicked, ElementsAre(5)) << "a bar clicks nothing";
}

TEST_F(GuiTest, TheTooltipIsThatOfTheLastWidgetWithOneUnderThePointer) {
  std::vector<std::string> seen;
  Draw = [&] {
    seen.assign(1, Gui::Tooltip());
    Gui::Box({0, 0, 300, 22}, GuiContent("  Spoiler", "4"));
    seen.push_back(Gui::Tooltip());
    Gui::Label({250, 0, 40, 20}, "900$");  // without one, over the box
    Gui::Box({0, 23, 300, 22}, GuiContent("  Bumper", "7"));
    seen.push_back(Gui::Tooltip());
    Gui::Button({200, 10, 40, 30}, GuiContent("x", "close"));
    seen.push_back(Gui::Tooltip());
  };
  MoveMouse(At(260, 10));
  // The pointer is over the first box and the label on top of it. A label without a tooltip does
  // not erase the one below, so "4" stands to the end of the pass.
  EXPECT_THAT(seen, ElementsAre("", "4", "4", "4"));
  MoveMouse(At(220, 30));
  // The second box covers y 23 to 45 and the button 10 to 40. Both hold the point, and the one
  // drawn later wins.
  EXPECT_THAT(seen, ElementsAre("", "", "7", "close"));
  MoveMouse(At(500, 500));
  EXPECT_THAT(seen, ElementsAre("", "", "", ""));
}

TEST_F(GuiTest, TheSkinKeepsItsChangesUntilTheEngineRestartsButTintsLastOnePass) {
  EXPECT_THROW(Gui::Skin().Style("slider"), std::out_of_range);
  const int usual = Gui::Skin().Style("button").FontSize;
  std::vector<Color> tints;
  bool isFirst = true;
  Draw = [&] {
    // Read before anything is changed, so after two frames these are the tints the second pass
    // began with, white again although the first pass left them red.
    tints = {Gui::Tint(), Gui::ContentTint()};
    // The exchange returns the old flag and clears it, so only the first pass makes the changes.
    // The font size found after the second has lasted without being set again.
    if (!std::exchange(isFirst, false)) return;
    Gui::Skin().Style("button").FontSize = 20;
    Gui::Tint() = Gui::ContentTint() = {1, 0, 0, 0.5f};
  };
  RunFrames(2);
  EXPECT_EQ(Gui::Skin().Style("button").FontSize, 20);
  EXPECT_THAT(tints, ElementsAre(Colors::White, Colors::White));

  RestartWithBoard();
  EXPECT_EQ(Gui::Skin().Style("button").FontSize, usual);
}

TEST_F(GuiTest, TheLastPassListsItsTextsWhereTheyShowAndWhatCanBePressed) {
  const SharedTexture icon =
      Texture::Generate({16, 16}, Texture::Use::Picture, [](Vec2) { return Colors::White; });
  Draw = [&] {
    Gui::Box({0, 0, 1280, 720}, "Money: 8500");
    Gui::Button({1110, 10, 150, 30}, "RACE!");
    Gui::Toggle({30, 15, 50, 50}, true, icon);
    Gui::Label({20, 100, 200, 20}, " ");
    Gui::BeginScrollView({20, 200, 300, 100}, {}, {0, 0, 220, 400});
    Gui::Button({0, 90, 200, 20}, "Half shown");
    Gui::Button({0, 300, 200, 20}, "Hidden");
    Gui::EndScrollView();
  };
  RunFrame();
  // Min is the bottom left corner in input coordinates, so it takes y + height, and Max takes y.
  const auto place = [](float x, float y, float width, float height) {
    return Rect{At(x, y + height), At(x + width, y)};
  };
  // Items come in drawing order. The blank label is left out, while the toggle with only an icon
  // is listed with an empty text. "Half shown" stands from 290 to 310 in a view that ends at 300,
  // which leaves 10 of its height; "Hidden" starts below that end and is missing.
  EXPECT_THAT(GuiPass::LastItems(),
              ElementsAre(FieldsAre("Money: 8500", place(0, 0, 1280, 720), false),
                          FieldsAre("RACE!", place(1110, 10, 150, 30), true),
                          FieldsAre("", place(30, 15, 50, 50), true),
                          FieldsAre("Half shown", place(20, 290, 200, 10), true)));
}

TEST_F(GuiTest, TextsAreClippedToTheirWidgetAndTurnsTurnClockwiseAboutTheirPivot) {
  const SharedTexture picture =
      Texture::Generate({8, 8}, Texture::Use::Picture, [](Vec2) { return Colors::White; });
  Draw = [&] {
    Gui::Label({100, 100, 190, 20}, "Current engine power: 212 hp");
    // A named object lives until the lambda ends, so it is still there when the texture is drawn.
    // The label comes before it and stays upright.
    const Gui::Turn turn(90, {200, 300});
    Gui::DrawTexture({100, 250, 200, 100}, *picture);
  };
  OverlayCopy drawn;
  Game->RunFrame(FrameSeconds, &drawn);

  // Text is drawn from the font atlas, so the batch with that picture is the label's.
  const auto text = std::ranges::find(drawn.Batches, &Fonts::Atlas(), &DrawList::Batch::Picture);
  ASSERT_NE(text, drawn.Batches.end());
  EXPECT_EQ(text->Clip, (Rect{At(100, 120), At(290, 100)}));

  // Turned a quarter about its middle, it stands 100 wide and 200 high; the picture's top left
  // corner is now at the top right.
  const std::optional<Rect> turned = drawn.BoundsOf(picture.get());
  ASSERT_TRUE(turned);
  EXPECT_NEAR(turned->Min.x, 150, 1);
  EXPECT_NEAR(turned->Max.x, 250, 1);
  EXPECT_NEAR(turned->Min.y, ScreenHeight - 400, 1);
  EXPECT_NEAR(turned->Max.y, ScreenHeight - 200, 1);
  const std::vector<DrawList::Vertex> corners = drawn.VerticesOf(picture.get());
  // The corner is found by its texture coordinates, because its position is what is being tested.
  // A counterclockwise turn would give the same bounds but put this corner at the bottom left.
  const auto topLeft = std::ranges::min_element(
      corners, {}, [](const DrawList::Vertex& v) { return glm::distance(v.Uv, Vec2(0, 1)); });
  EXPECT_NEAR(topLeft->Position.x, 250, 1);
  EXPECT_NEAR(topLeft->Position.y, ScreenHeight - 200, 1);
}

TEST_F(GuiTest, TheCursorIsPaintedLastAtThePointerOnlyWithAPictureAndAMouse) {
  const SharedTexture arrow =
      Texture::Generate({24, 32}, Texture::Use::Picture, [](Vec2) { return Colors::White; });
  Draw = [] { Gui::Button({0, 0, 1280, 720}, "Everywhere"); };
  OverlayCopy output;
  // Runs a frame before looking, so each change of cursor or input made before the call already
  // counts.
  const auto cursorBounds = [&] {
    Game->RunFrame(FrameSeconds, &output);
    return output.BoundsOf(arrow.get());
  };
  MoveMouse({300, 400});
  EXPECT_FALSE(cursorBounds()) << "no picture";

  Cursor::Set(arrow);
  const std::optional<Rect> drawn = cursorBounds();
  ASSERT_TRUE(drawn);
  // The picture is 24 by 32 and hangs down and to the right of the pointer: 300 + 24 = 324 and 400
  // - 32 = 368.
  EXPECT_EQ(*drawn, (Rect{{300, 368}, {324, 400}})) << "its top left at the pointer";
  EXPECT_EQ(output.Batches.back().Picture, arrow.get()) << "over the GUI";

  PutFinger(1, {500, 500});
  EXPECT_FALSE(cursorBounds()) << "a finger has no cursor";
  LiftFinger(1, {500, 500});
  MoveMouse({310, 400});
  EXPECT_TRUE(cursorBounds());

  Cursor::Set(nullptr);
  EXPECT_FALSE(cursorBounds());
  // Set once more so that the restart has a picture to forget.
  Cursor::Set(arrow);
  RestartWithBoard();
  EXPECT_EQ(Cursor::Picture(), nullptr) << "each engine starts with the system's arrow";
}

TEST_F(GuiTest, WidgetsOutsideThePassDrawNothingAndUnbalancedEndsThrow) {
  // The test body runs outside any pass. The button answers false and the toggle hands back the
  // state it was given, so such calls change nothing.
  EXPECT_FALSE(Gui::Button({0, 0, 100, 100}, "Outside"));
  EXPECT_TRUE(Gui::Toggle({0, 0, 100, 100}, true, "Outside"));
  Draw = [] { Gui::EndArea(); };
  RunFrame();
  // An exception from OnGui does not leave RunFrame but is collected. Taking it also empties the
  // list, so each case sees only its own.
  EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("EndArea")));
  Draw = [] {
    // Something is open here, but of the wrong kind: an end must match its beginning.
    Gui::BeginArea({0, 0, 100, 100});
    Gui::EndScrollView();
  };
  RunFrame();
  EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("EndScrollView")));
  Draw = [] { Gui::FlowBox("Loose"); };
  RunFrame();
  EXPECT_THAT(TakeExceptions(), ElementsAre(testing::HasSubstr("layout area")));

  // The pass before last left its area open, and this one must still lay out from its own area.
  Draw = [] {
    Gui::BeginArea({100, 150, 400, 100});
    Gui::FlowBox("One line");
    Gui::FlowBox("Another line");
    Gui::EndArea();
  };
  RunFrame();
  ASSERT_EQ(GuiPass::LastItems().size(), 2u);
  const Rect first = GuiPass::LastItems()[0].Place;
  const Rect second = GuiPass::LastItems()[1].Place;
  EXPECT_EQ(first.Max, At(500, 150)) << "from the area's top, as wide as it";
  EXPECT_EQ(first.Min.x, 100);
  EXPECT_GT(first.Size().y, 14);
  // Input coordinates grow upwards, so a lower box has the smaller y.
  EXPECT_LT(second.Max.y, first.Min.y) << "stacked below";
}

}  // namespace
}  // namespace Kerbside
