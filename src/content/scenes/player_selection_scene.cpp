/*
 * Lays out the character screen and hands its parts to TRN_PlayerSelection, which also handles the
 * back and next buttons. There is one character, whose portrait, name and info text stand on a
 * single card.
 */
#include "content/levels.h"
#include "content/scenes/kit_scenes.h"
#include "content/screens/screen_parts.h"
#include "gamekit/screens/player_selection.h"

namespace Kerbside {

void BuildPlayerSelectionScene() {
  const UiBuilder screen = UiBuilder::NewScreen("PlayerSelection");
  TRN_PlayerSelection& selection = screen.Object().Add<TRN_PlayerSelection>();
  AddBackdrop(screen);
  AddScreenTitle(screen, "Your character");

  // Measured down from the top of the card, the portrait ends at 216, the name runs from 234 to
  // 286 and the info from 290 to 356, all inside its 390 units.
  const UiBuilder card = screen.AddPanel("Card").At(Anchor::Centre, {0, 0}, {400, 390});
  const UiBuilder portrait =
      card.AddBox(PlayerName, Theme::Raised, 90).At(Anchor::Top, {0, -36}, {180, 180});
  portrait.AddPicture("Figure", {.Icon = Icons::Person}, Theme::Accent).Sized({130, 130});
  selection.Players = {{.PlayerObject = portrait.Object()}};

  Selection_UI& ui = selection.SelectionUI;
  ui.PlayerName = card.AddLabel("Name", "", Theme::Heading).At(Anchor::Top, {0, -234}, {340, 52});
  ui.PlayerInfoText = card.AddLabel("Info", "Good with wires.\nBetter behind the wheel.",
                                    {.Size = 22}, Theme::MutedInk)
                          .At(Anchor::Top, {0, -290}, {340, 66});
  ui.PlayerInfoObject = ui.PlayerInfoText->Object();
  selection.EnablePlayerInfo = true;

  const auto [back, next] = StepButtons::AddTo(screen, "Start");
  ui.PlayLevel = next;
  back.OnClick.Wire(selection, &TRN_PlayerSelection::BackButton);
  next.OnClick.Wire(selection, &TRN_PlayerSelection::NextButton);
}

}  // namespace Kerbside
