/*
 * Checks where widgets end up, what a point on the screen hits and how text fits its box. Places
 * are compared as the text that Edges makes of a widget's screen bounds, rounded to whole pixels.
 * The tests ask right after a change without running a frame, so a layout has to be up to date
 * whenever it is read.
 */
#include "engine/ui/layout.h"

#include "engine/ui/ui_builder.h"
#include "support/engine_fixture.h"
#include "support/near.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;

using LayoutTest = EngineTest;

// "left bottom right top", in pixels.
std::string Edges(const UiBuilder& widget) {
  const Rect bounds = widget.Object().Find<UiRect>()->ScreenBounds();
  return Format("{0:0} {1:0} {2:0} {3:0}", bounds.Min.x, bounds.Min.y, bounds.Max.x, bounds.Max.y);
}

TEST_F(LayoutTest, AnchorsHoldOnEveryShapeOfScreen) {
  const UiBuilder screen = UiBuilder::NewScreen("Screen");
  const UiBuilder corner = screen.AddGroup("Corner").At(Anchor::TopRight, {-20, -10}, {100, 50});
  const UiBuilder inset = screen.AddGroup("Inset").Stretched({10, 20, 30, 40});
  // Sizes are meant for 1280x720 and scaled by the smaller ratio: 1024x768 gives min(0.8, 1.07) =
  // 0.8, so the corner shrinks to 80x40 and its offsets to 16 and 8. The insets go left, top,
  // right, bottom.
  const std::tuple<PixelSize, std::string, std::string> cases[] = {
      {{1280, 720}, "1160 660 1260 710", "10 40 1250 700"},
      {{1024, 768}, "928 720 1008 760", "8 32 1000 752"},
      {{2340, 1080}, "2160 990 2310 1065", "15 60 2295 1050"},
  };
  for (const auto& [size, cornerEdges, insetEdges] : cases) {
    Game->Resize(size);
    EXPECT_EQ(Edges(corner), cornerEdges);
    EXPECT_EQ(Edges(inset), insetEdges);
  }
}

TEST_F(LayoutTest, ListsPlaceTheirActiveChildren) {
  const UiBuilder screen = UiBuilder::NewScreen("Screen");
  const auto column = screen.AddColumn("Column", 10).At(Anchor::BottomLeft, {}, {200, 300});
  column->Alignment = Anchor::TopLeft;
  const UiBuilder wide = column.AddGroup("Wide").Sized({0, 50});
  // Takes up neither room nor spacing, so the top of Narrow is 250 - 10 = 240.
  column.AddGroup("Hidden").Sized({0, 50}).Object().SetActive(false);
  const UiBuilder narrow = column.AddGroup("Narrow").Sized({80, 20});
  EXPECT_EQ(Edges(wide), "0 250 200 300");
  EXPECT_EQ(Edges(narrow), "0 220 80 240");

  narrow.Object().SetSiblingIndex(wide.Object().SiblingIndex());
  EXPECT_EQ(Edges(narrow), "0 280 80 300");

  const UiBuilder row = screen.AddRow("Row", 10).At(Anchor::BottomLeft, {}, {200, 40});
  row.AddGroup("First").Sized({50, 0});
  // The children are centred: 50 + 10 + 40 = 100 of 200 leaves 50 at each end, so the second
  // starts at 50 + 50 + 10 = 110.
  EXPECT_EQ(Edges(row.AddGroup("Second").Sized({40, 20})), "110 10 150 30");

  // Three cells and two gaps fill the width, 3 * 60 + 2 * 10 = 200, so the fifth cell is the
  // second of the lower row.
  const UiBuilder grid = screen.AddGrid("Grid", {60, 40}, 10).At(Anchor::BottomLeft, {}, {200, 90});
  for (int i = 0; i < 4; ++i) grid.AddGroup("Cell");
  EXPECT_EQ(Edges(grid.AddGroup("Fifth")), "70 0 130 40");
}

TEST_F(LayoutTest, AWidgetKeepsItsPlaceUnderAnotherParent) {
  const UiBuilder home =
      UiBuilder::NewScreen("Game").AddGroup("Home").At(Anchor::Left, {50, 0}, {400, 200});
  // Stretched from the middle of the bottom edge to the top right corner, which is the right half
  // of Home, 250 to 450, less 10 on each side.
  const auto widget = home.AddGroup("Widget").Stretched({10, 10, 10, 10}, Anchor::Bottom);
  const UiBuilder overlay =
      UiBuilder::NewScreen("Tutorial").AddGroup("Overlay").Stretched({100, 0, 0, 0});
  // A mirrored, uneven scale on a hidden parent: the widget has to keep its pixels there and
  // return home with a scale of 1.
  overlay.Object().SetLocalScale({-2, 3, 1});
  overlay.Object().SetActive(false);

  for (const UiBuilder& parent : {overlay, home}) {
    widget->MoveUnder(parent.Object());
    EXPECT_EQ(Edges(widget), "260 270 440 450");
  }
  EXPECT_THAT(widget.Object().LocalScale(), IsNear(Vec3(1)));
}

TEST_F(LayoutTest, HitsFollowCanvasOrderGroupsClipsAndTurns) {
  const auto hitsAt = [](const UiBuilder& screen, Vec2 pixel) {
    std::vector<Ref<SceneObject>> hits;
    screen.Object().Find<Raycaster>()->AppendHits(pixel, hits);
    Lines names;
    for (const Ref<SceneObject>& hit : hits) names.push_back(hit->Name());
    return names;
  };
  const UiBuilder front = UiBuilder::NewScreen("Front", 5);
  const UiBuilder back = UiBuilder::NewScreen("Back", 1);
  const UiBuilder window =
      back.AddBox("Floor", Colors::Clear).Add<Clipper>("Window").Sized({100, 100});
  window.AddBox("Bar", Colors::White).Sized({400, 10}).Object().Turn({0, 0, 90});
  window.AddLabel("Label", "text");
  // Turned, the bar is 10 wide and 400 tall, but the window ends at 410, hence a hit at 400 and
  // none at 420. The point (680, 360) would be on the bar only if the turn were ignored.
  EXPECT_THAT(hitsAt(back, {640, 400}), ElementsAre("Bar", "Floor"));
  EXPECT_THAT(hitsAt(back, {680, 360}), ElementsAre("Floor"));
  EXPECT_THAT(hitsAt(back, {640, 420}), ElementsAre("Floor"));

  CanvasGroup& cover = front.AddBox("Cover", Colors::Black).Object().Add<CanvasGroup>();
  cover.SetOpacity(0);
  EXPECT_EQ(Layout::HitTest({1, 1})->Name(), "Cover");
  UiBuilder::MakeScreen(cover.Object().AddChild("Nested"), 9).AddBox("Inner", Colors::Black);
  // Must reach the nested screen as well, or its Inner box, at order 9, would take the hit.
  cover.BlocksPointer = false;
  EXPECT_EQ(Layout::HitTest({1, 1})->Name(), "Floor");
  back.Object().Find<Raycaster>()->SetEnabled(false);
  EXPECT_FALSE(Layout::HitTest({1, 1}));
}

TEST_F(LayoutTest, TextWrapsAlignsAndShrinksToItsBox) {
  TextLayout text;
  text.Set("one two\nthree", {.Size = 20, .Alignment = Anchor::TopRight, .Fit = Overflow::Wrap},
           {60, 200});
  EXPECT_EQ(text.LineCount(), 3);
  EXPECT_THAT(text.Extent().Max, IsNear(Vec2(60, 200)));
  EXPECT_EQ(text.ByteNearest(text.CaretAt(5).Centre()), 5u);

  // Not even one letter fits a width of 0, so wrapping has to move on by a letter a line, which
  // makes 11 lines.
  text.Set("Unbreakable", {.Size = 20, .Fit = Overflow::Wrap}, {0, 0});
  EXPECT_EQ(text.LineCount(), 11);
  text.Set("Unbreakable", {.Size = 20}, {80, 200});
  EXPECT_EQ(text.LineCount(), 1);
  EXPECT_THAT(text.Extent().Size().x, testing::AllOf(testing::Gt(70), testing::Le(80)));
}

}  // namespace
}  // namespace Kerbside
