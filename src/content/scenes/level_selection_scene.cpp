/*
 * Builds the screen where the player picks a level: a grid of numbered levels, a line of
 * information, an offer to unlock everything, and buttons to go back or start. The scene only
 * creates the parts and hands them to TRN_LevelSelection, which gets the chosen index from the
 * grid's buttons. Buttons and information lines are made in one loop over LevelPlans, so their
 * indexes agree.
 */
#include "content/levels.h"
#include "content/scenes/kit_scenes.h"
#include "content/screens/screen_parts.h"
#include "content/store_products.h"
#include "gamekit/purchases/in_app_button.h"
#include "gamekit/screens/level_selection.h"

namespace Kerbside {
namespace {

using Selection = TRN_LevelSelection;

// Between the step buttons: the store's title at the left, its price at the right.
void AddUnlockAll(const UiBuilder& screen, Selection& selection) {
  const Built<Button> unlock =
      screen.AddButton("UnlockLevels", "").At(Anchor::Bottom, {0, ScreenMargin}, {420, 72});
  // AddButton has already made a label, so that one is restyled instead of adding a second.
  const Ref<Label> caption = unlock.Object().FindInChildren<Label>();
  caption->Style.Alignment = Anchor::Left;
  // Of the width of 420 this leaves the title 246, so that a long one doesn't run into the price.
  caption->Object().Find<UiRect>()->Stretch({.Left = 24, .Right = 150});
  TRN_InAppButton& purchase = unlock.Object().Add<TRN_InAppButton>();
  purchase.ProductId = StoreProducts::UnlockLevels;
  purchase.TitleText = caption;
  purchase.PriceText =
      unlock.AddLabel("Price", "", Theme::Aligned(Theme::Action, Anchor::Right), Theme::Accent)
          .Stretched({.Right = 24});
  selection.UnlockLevels = unlock.Object();
}

}  // namespace

void BuildLevelSelectionScene() {
  const UiBuilder screen = UiBuilder::NewScreen("LevelSelection");
  Selection& selection = screen.Object().Add<Selection>();
  selection.NextScene = Scenes::GamePlay;
  AddBackdrop(screen);
  AddScreenTitle(screen, "Choose a level");

  const UiBuilder panel = screen.AddPanel("Panel").At(Anchor::Centre, {0, -4}, {784, 400});
  // Five columns take 5 * 128 + 4 * 20 = 720 and two rows 2 * 120 + 20 = 260, so ten levels fill
  // the grid exactly. More of them need a larger grid and panel.
  const UiBuilder grid =
      panel.AddGrid("Levels", {128, 120}, 20).At(Anchor::Top, {0, -32}, {720, 260});
  selection.LevelsPanel = grid.Object();
  for (int index = 0; index < std::ssize(LevelPlans); ++index) {
    const Built<Button> button = grid.AddButton("Level", "");
    button.Object().FindInChildren<Label>()->Style = {.Size = 52, .Weight = FontWeight::Black};
    // The index is captured by value, since the loop variable is gone by the time of a press.
    button->OnClick.Wire(selection, [index](Selection& it) { it.SetSelectedLevel(index); });
    // Indexes start at 0 and the names shown at 1, so the first reads "Level 1: Garage Lane".
    selection.LevelInfo.push_back(Format("Level {0}: {1}", index + 1, LevelPlans[index].Name));
  }

  constexpr float Reach = 6;
  // A child of the panel and not of the grid, where it would take up a cell. Its corner radius
  // grows by the same Reach as its offset, so the curve runs parallel to the button's.
  const Built<Image> ring = panel.AddBox("Highlight", Colors::Clear, Theme::ControlRadius + Reach);
  ring->BorderWidth = 4;
  ring->BorderColor = Theme::Accent;
  selection.HighlightState = ring.Object();
  selection.HighlightOffset = Reach;

  const UiBuilder info = panel.AddBox("Info", Theme::Well, Theme::ControlRadius)
                             .At(Anchor::Bottom, {0, 28}, {720, 56});
  selection.EnableLevelInfo = true;
  selection.InfoPanel = info.Object();
  selection.InfoText = info.AddLabel("Text", "", Theme::Action);

  AddUnlockAll(screen, selection);
  const auto [back, next] = StepButtons::AddTo(screen, "Start");
  back.OnClick.Wire(selection, &Selection::BackButton);
  next.OnClick.Wire(selection, &Selection::NextButton);
}

}  // namespace Kerbside
