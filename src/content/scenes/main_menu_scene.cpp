/*
 * Builds the main menu: the home view with its tools and store buttons, the choice of mode, a
 * loading cover, and the questions before a reset or an exit. One TRN_MainMenu holds references to
 * these parts and does most of what the buttons ask for. Play hides the home view and Back shows
 * it again, so the two views take turns on one screen. The questions are on a screen of their own.
 * Several buttons have more than one handler, and the order in which they are wired matters.
 */
#include "content/art/stars.h"
#include "content/scenes/kit_scenes.h"
#include "content/screens/screen_parts.h"
#include "content/screens/settings_panel.h"
#include "content/store_products.h"
#include "engine/core/application.h"
#include "gamekit/purchases/in_app_button.h"
#include "gamekit/store/store_manager.h"

#include "gamekit/screens/game_settings.h"
#include "gamekit/screens/main_menu.h"
#include "gameplay/ads/screen_ads.h"
#include "gameplay/ui/loading_indicators.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

using Menu = TRN_MainMenu;

// The object is the receiver, and the state to set is fixed at wiring time, so showing and hiding
// take one call each.
void WireVisibility(Button& button, SceneObject& object, bool isShown) {
  button.OnClick.Wire(object, [isShown](SceneObject& it) { it.SetActive(isShown); });
}

// The members refer to objects in the scene, which owns them. Their order matters, as callers
// unpack them by position: the whole, then no, then yes.
struct Question {
  // It starts hidden. The buttons are named Cancel and Confirm, followed by `name`.
  static Question AddTo(const UiBuilder& screen, const char* name, const char* title,
                        const char* text, const char* no, const char* yes) {
    const UiBuilder whole = screen.AddGroup(Format("{0}Screen", name));
    whole.Object().SetActive(false);
    const UiBuilder dialog = whole.AddDialog("Dialog", title, {600, 290});
    dialog.AddLabel("Text", text, Theme::Body, Theme::MutedInk).Stretched({.Bottom = 88});
    const UiBuilder row =
        dialog.AddRow("Buttons").At(Anchor::Bottom, {}, {536, Theme::ControlHeight});
    Button& cancel = *row.AddButton(Format("Cancel{0}", name), no, Emphasis::Primary);
    // Escape gives the harmless answer.
    KeyShortcut::Bind(cancel, Key::Escape);
    // Cancel was made a line earlier and so comes first in the row.
    return {whole.Object(), cancel, *row.AddButton(Format("Confirm{0}", name), yes)};
  }

  SceneObject& Whole;
  Button& No;
  Button& Yes;
};

// An icon over its caption, which can be pressed too.
Button& AddTool(const UiBuilder& row, const char* name, const char* caption, const char* icon) {
  const Built<Image> tool = row.AddBox(name, Theme::Raised, Theme::ControlRadius).Sized({124, 92});
  tool->BorderWidth = 1;
  tool->BorderColor = Theme::Edge;
  tool.AddPicture("Icon", {.Icon = icon}, Theme::Ink).At(Anchor::Top, {0, -14}, {36, 36});
  tool.AddLabel("Text", caption, Theme::Caption).At(Anchor::Bottom, {0, 10}, {116, 26});
  // The button sits on the box that holds both icon and caption, so the whole tile reacts.
  return tool.Object().Add<Button>();
}

void AddResetQuestion(const UiBuilder& screen, Button& opener, Menu& menu) {
  const auto [whole, no, yes] =
      Question::AddTo(screen, "Reset", "Reset progress?",
                      "Your cash, jobs and settings will be deleted.\nThis cannot be undone.",
                      "Keep them", "Delete");
  WireVisibility(opener, whole, true);
  // The deletion is wired first. If it came after the purchases are checked or the settings set up
  // again, it could wipe out what they had just put back.
  yes.OnClick.Wire(menu, &Menu::ResetGame);
  // Whatever was bought can be restored now.
  yes.OnClick.Wire(menu, &Menu::CheckForPurchase);
  // The settings object outlives the deletion and still holds the old values, so it is set up
  // afresh. The instance is looked up at the press and not while the scene is being built.
  yes.OnClick.Wire([] { TRN_GameSettings::Instance->Initialize(); });
  // Either answer closes the question.
  for (Button* answer : {&no, &yes}) WireVisibility(*answer, whole, false);
  for (Button* button : {&opener, &no, &yes}) button->OnClick.Wire(menu, &Menu::ButtonPressed);
}

void AddExitQuestion(const UiBuilder& screen, Menu& menu) {
  const auto [whole, no, yes] =
      Question::AddTo(screen, "Exit", "Leave the game?", "Your progress is saved.", "Stay", "Quit");
  // The menu keeps the exit screen in two places, and both must refer to the same object.
  menu.ExitScreen = menu.MainMenuUI.ExitScreen = whole;
  // Closing is left to the menu, which has the screen, so no visibility is wired here as it is for
  // the reset question.
  no.OnClick.Wire(menu, &Menu::CloseExitScreen);
  yes.OnClick.Wire(menu, &Menu::ExitGame);
}

void AddTools(const UiBuilder& home, const UiBuilder& questions, Menu& menu) {
  // Six tools take 6 * 124 + 5 * 12 = 804 of the width of 1000.
  const UiBuilder row = home.AddRow("Tools", 12).At(Anchor::Centre, {0, -142}, {1000, 92});
  // For tools that lead straight to an action of the menu. Each press first reports to
  // ButtonPressed, then does its action.
  const auto add = [&](const char* name, const char* caption, const char* icon,
                       void (Menu::*action)()) -> Button& {
    Button& button = AddTool(row, name, caption, icon);
    button.OnClick.Wire(menu, &Menu::ButtonPressed);
    button.OnClick.Wire(menu, action);
    return button;
  };

  // The settings panel belongs to no single scene, so this links the button to it and gives it the
  // menu's method to call on closing.
  LinkToSettingsPanel(add("Settings", "Settings", Icons::Settings, &Menu::OpenSettingsScreen),
                      {menu, &Menu::CloseSettingsScreen});
  // Active while the kept panel is open in this scene.
  menu.SettingsScreen = home.Object().AddChild("SettingsScreen");
  menu.SettingsScreen->SetActive(false);
  menu.SettingsScreen->Add<DisableSpotLightVideo>();

  MainMenu_UI& ui = menu.MainMenuUI;
  ui.Share = add("Share", "Share", Icons::Share, &Menu::ShareGame).Object();
  ui.RateUs = add("Rate", "Rate", Icons::Star, &Menu::RateGame).Object();
  ui.MoreGames = add("MoreGames", "More games", Icons::Games, &Menu::OpenMoreGames).Object();
  add("Privacy", "Privacy", Icons::Shield, &Menu::PrivacyDialogue);
  // Not made by `add`, because it opens a question instead of calling the menu at once.
  Button& reset = AddTool(row, "Reset", "Reset", Icons::Restart);
  ui.Reset = reset.Object();
  AddResetQuestion(questions, reset, menu);
}

// Under the cash, what the store sells and gives back.
void AddStoreTools(const UiBuilder& home, Menu& menu) {
  // The height holds exactly three tools of 92 with two gaps of 12, which is 300. A fourth needs
  // it raised.
  const UiBuilder column =
      home.AddColumn("Store", 12).At(Anchor::TopLeft, {ScreenMargin, -104}, {124, 3 * 92 + 2 * 12});
  // The shop plays its own button sound.
  Button& shop = AddTool(column, "Shop", "Shop", Icons::Store);
  // The store is kept from scene to scene, so it is looked up at the press. Time goes on while it
  // is open.
  shop.OnClick.Wire([] { TRN_StoreManager::Instance->OpenStore(/*StopTime=*/false); });

  MainMenu_UI& ui = menu.MainMenuUI;
  Button& removeAds = AddTool(column, "RemoveAds", "No ads", Icons::Block);
  removeAds.OnClick.Wire(menu, &Menu::ButtonPressed);
  TRN_InAppButton& purchase = removeAds.Object().Add<TRN_InAppButton>();
  purchase.ProductId = StoreProducts::RemoveAds;
  ui.RemoveAds = removeAds.Object();

  Button& restore = AddTool(column, "Restore", "Restore", Icons::Restore);
  restore.OnClick.Wire(menu, &Menu::ButtonPressed);
  // Restoring isn't tied to one product, so no product ID is set, unlike for the button above.
  restore.Object().Add<TRN_InAppButton>().ButtonType = ButtonTypes::Restore;
  ui.RestorePurchases = restore.Object();
}

void AddHome(const UiBuilder& home, const UiBuilder& questions, Menu& menu) {
  // A group, so that the name and the tagline can be treated as one.
  const Built<CanvasGroup> logo =
      home.Add<CanvasGroup>("Logo").At(Anchor::Centre, {0, 180}, {900, 150});
  logo.AddLabel("Name", "KERBSIDE", Theme::Title).At(Anchor::Top, {}, {900, 110})->Shadow =
      Theme::Scrim;
  logo.AddLabel("Tagline", "Take the job. Find the car. Beat the clock.")
      .At(Anchor::Bottom, {}, {900, 40});
  menu.Logo = logo;

  const Built<Button> play =
      home.AddButton("Play", "Play", Emphasis::Primary).At(Anchor::Centre, {0, 4}, {340, 92});
  // The label comes with the button, and only its size is changed here.
  play.Object().FindInChildren<Label>()->Style.Size = 38;
  play->OnClick.Wire(menu, &Menu::ButtonPressed);
  play->OnClick.Wire(menu, &Menu::OpenModeSelection);
  // The home view makes way for the choice of mode. The Back button there must undo this, or the
  // menu would stay empty.
  WireVisibility(*play, home.Object(), false);
  // Levels is bound to Enter too, so pressing it twice goes from the home view into the levels
  // mode.
  KeyShortcut::Bind(*play, Key::Enter);

  AddTools(home, questions, menu);
  AddStoreTools(home, menu);
  home.AddLabel("Version", Format("Version {0}", Application::Version),
                Theme::Aligned(Theme::Caption, Anchor::Right), Theme::MutedInk)
      .At(Anchor::BottomRight, {-ScreenMargin, 12}, {240, 30});
}

// `name` serves both as the object's name and as the heading on the card, so changing it changes
// what the player reads.
Button& AddModeCard(const UiBuilder& row, const char* name, const char* text, const char* icon) {
  const Built<Image> card = row.AddPanel(name).Sized({340, 330});
  card.AddBox("Disc", Theme::Raised, 60)
      .At(Anchor::Top, {0, -36}, {120, 120})
      .AddPicture("Icon", {.Icon = icon}, Theme::Accent)
      .Sized({68, 68});
  card.AddLabel("Name", name, Theme::Heading).At(Anchor::Top, {0, -174}, {290, 52});
  card.AddLabel("Text", text, {.Size = 22}, Theme::MutedInk).At(Anchor::Top, {0, -230}, {290, 66});
  return card.Object().Add<Button>();
}

void AddModeSelection(const UiBuilder& screen, SceneObject& home, Menu& menu) {
  const UiBuilder modes = screen.AddGroup("ModeSelection");
  // Hidden until Play is pressed.
  modes.Object().SetActive(false);
  menu.ModeSelection = modes.Object();
  modes.Object().Add<MainMenuAds>();
  AddScreenTitle(modes, "Choose a mode");
  const UiBuilder row = modes.AddRow("Modes", 32).At(Anchor::Centre, {0, 10}, {800, 330});

  Button& levels = AddModeCard(row, "Levels", "One job at a time,\nagainst the clock.", Icons::Car);
  levels.OnClick.Wire(menu, &Menu::PlayLevelsMode);
  KeyShortcut::Bind(levels, Key::Enter);
  menu.MainMenuUI.LevelsButton = levels.Object();

  Button& survival =
      AddModeCard(row, "Survival", "Last three minutes\nout on the streets.", Icons::Timer);
  // It has no levels to choose from.
  survival.OnClick.Wire(menu, [](Menu& it) {
    // Wired ahead of PlaySurvivalMode, so that the menu already has the new scene when that runs.
    // Otherwise NextScene would still be the level selection, as set in BuildMainMenuScene.
    it.NextScene = it.SurvivalModeScene;
    it.EnableLoadingScreen = true;
  });
  survival.OnClick.Wire(menu, &Menu::PlaySurvivalMode);
  menu.MainMenuUI.SurvivalButton = survival.Object();

  Button& back =
      *modes.AddButton("Back", "Back").At(Anchor::BottomLeft, Vec2(ScreenMargin), {220, 72});
  back.OnClick.Wire(menu, &Menu::ButtonPressed);
  back.OnClick.Wire(menu, &Menu::BacktoMainMenu);
  // Brings back what Play has hidden.
  WireVisibility(back, home, true);
  KeyShortcut::Bind(back, Key::Escape);
}

void AddCover(const UiBuilder& screen, Menu& menu) {
  const UiBuilder cover = screen.AddBox("CustomLoading", Theme::Well);
  cover.Object().SetActive(false);
  // The cover starts inactive, and the menu gets it to show when it needs it.
  menu.CustomLoadingHere = cover.Object();
  AddBackdrop(cover);
  LoadingBarManager& bar = cover.Object().Add<LoadingBarManager>();
  // The time is read once, while building, so a later change to the menu's value doesn't reach the
  // bar. A cover of 3 seconds gives a bar of 2.8, and the value has to be above 0.2.
  bar.loadingTime = menu.OfflOadingTime - 0.2f;  // full just before the cover goes
  bar.loadingBarFill = WaitingCard::AddTo(cover, "Asking around for work…")
                           .Indicator.AddProgressBar("Bar")
                           .Stretched({.Top = 21, .Bottom = 21});
}

}  // namespace

void BuildMainMenuScene() {
  const UiBuilder screen = UiBuilder::NewScreen("MainMenu");
  // A separate screen with its own order, so that a question isn't hidden along with the home view
  // that opened it.
  const UiBuilder questions = UiBuilder::NewScreen("Questions", ScreenOrder::Questions);
  Menu& menu = screen.Object().Add<Menu>();
  // The way for the levels mode. Survival replaces it when its card is pressed.
  menu.NextScene = Scenes::LevelSelection;
  menu.EnableSurvivalMode = true;

  AddBackdrop(screen);
  const Built<CanvasGroup> lights = screen.Add<CanvasGroup>("Lights");
  lights.Add<Stars>("Stars", 2);
  menu.BG_Lights = lights;

  menu.CashText = AddCashChip(screen, Icons::Wallet);
  screen.AddIconButton("Exit", Icons::Power)
      .At(Anchor::TopRight, Vec2(-ScreenMargin))
      ->OnClick.Wire(menu, &Menu::OpenExitScreen);
  const UiBuilder home = screen.AddGroup("Home");
  AddHome(home, questions, menu);
  AddModeSelection(screen, home.Object(), menu);
  // Added after the home view and the modes, so that it lies over both.
  AddCover(screen, menu);
  AddExitQuestion(questions, menu);
}

}  // namespace Kerbside
