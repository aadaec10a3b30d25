/*
 * Builds the level's widgets and leaves references to them in the flow's Interface, while the
 * buttons are wired to call the flow's methods. Three screens lie over one another: the HUD, then
 * the panels, then the cash and the reward. AddLevelScreens runs the helpers in a fixed order. A
 * panel added later covers an earlier one, and the loops near its end read Interface fields that
 * the helpers must have filled by then.
 */
#include "content/screens/level_screens.h"

#include "content/screens/level_buttons.h"
#include "content/screens/screen_parts.h"
#include "content/screens/settings_panel.h"
#include "content/store_products.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/purchases/in_app_button.h"
#include "gameplay/ads/screen_ads.h"
#include "gameplay/ui/screen_companions.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

using Flow = TRN_GameController;

// The end panels are all alike, so that one hides another.
constexpr float EndPanelHeight = 452;

// Adds buttons that call the level flow to a column.
struct Choices {
  // Enter goes to a primary button alone, so a column should have no more than one of them, or two
  // buttons would share the key.
  Button& Add(const char* name, const char* text, void (Flow::*action)(),
              Emphasis emphasis = Emphasis::Plain) const {
    Button& button = *Column.AddButton(name, text, emphasis).Sized(FullWidthButton);
    button.OnClick.Wire(Controller, action);
    if (emphasis == Emphasis::Primary) KeyShortcut::Bind(button, Key::Enter);
    return button;
  }

  UiBuilder Column;
  Flow& Controller;
};

void AddHud(const UiBuilder& hud, Flow& flow) {
  GamePlayUI& ui = flow.Interface;
  ui.TimerText = AddChip(hud, "Timer", Icons::Timer, {.Size = 32, .Weight = FontWeight::Bold})
                     .At(Anchor::Top, {0, -76}, {164, 56});
  // The label's parent is the whole chip, so hiding GameTimer takes the icon and the border along
  // with the digits.
  ui.GameTimer = ui.TimerText->Object().Parent();

  Button& pause =
      *hud.AddIconButton("Pause", Icons::Pause).At(Anchor::TopRight, Vec2(-ScreenMargin));
  pause.OnClick.Wire(flow, &Flow::PauseGame);
  KeyShortcut::Bind(pause, Key::Escape);

  // It sits 80 to the left of the pause button, at -24 - 80 = -104 from the right edge and at the
  // same height.
  Button& settings = *hud.AddIconButton("Settings", Icons::Settings)
                          .At(Anchor::TopRight, {-ScreenMargin - 80, -ScreenMargin});
  // One click runs two handlers: the flow's OpenSettings, and the one added by
  // LinkToSettingsPanel, which opens the shared panel. When that panel closes, the flow gets
  // CloseSettings.
  settings.OnClick.Wire(flow, &Flow::OpenSettings);
  LinkToSettingsPanel(settings, {flow, &Flow::CloseSettings});
  // Active while the kept panel is open in this scene.
  ui.SettingsScreen = hud.Object().AddChild("SettingsScreen");
  // This object has no content. What the player sees is the panel from BuildSettingsPanel, on a
  // screen of its own.
  ui.SettingsScreen->SetActive(false);

  // UntilLevelEnds looks for a Button on its own object, so each button needs its own component;
  // one on the HUD would not find them.
  for (Button* button : {&pause, &settings}) button->Object().Add<UntilLevelEnds>();
}

void AddPauseScreen(const UiBuilder& screen, Flow& flow) {
  const auto [panel, column] = Sheet::AddTo(screen, "PauseScreen", "Paused", Icons::Pause, 360);
  flow.Interface.PauseScreen = panel;
  const Choices choices{column, flow};
  // Resume takes Escape on top of the Enter that Add binds for a primary choice. Escape is also
  // the key of the pause button in the HUD.
  KeyShortcut::Bind(choices.Add("Resume", "Resume", &Flow::ResumeGame, Emphasis::Primary),
                    Key::Escape);
  choices.Add("Restart", "Restart", &Flow::LoadCurrentLevel);
  choices.Add("Home", "Main menu", &Flow::LoadPreviousLevel);
}

void AddBriefing(const UiBuilder& screen, Flow& flow) {
  const auto [panel, column] = Sheet::AddTo(screen, "LevelBrief", "Briefing", Icons::Flag, 380);
  flow.Interface.LevelBrief = panel;
  flow.Interface.BriefingText =
      column.AddLabel("Brief", "", Theme::Aligned(Theme::Body, Anchor::TopLeft)).Sized({0, 168});
  Choices{column, flow}.Add("Next", "Let's go", &Flow::HideLevelBrief, Emphasis::Primary);
}

// Returns the panel instead of storing it, because the two win panels go into different Interface
// fields. They differ in name, title, icon and the text of the onward button; the actions are the
// same.
SceneObject& AddWinPanel(const UiBuilder& screen, Flow& flow, const char* name, const char* title,
                         const char* icon, const char* onward) {
  const auto [panel, column] = Sheet::AddTo(screen, name, title, icon, EndPanelHeight);
  const Choices choices{column, flow};
  choices.Add("Next", onward, &Flow::LoadNextLevel, Emphasis::Primary);
  const std::string doubling = Format("{0}  Double reward", Icons::Video);
  // This runs once for each win panel. The first call adds the DoublingOffer to the flow's object
  // and the second finds it there, so one component enables and disables both Double buttons.
  flow.Object().FindOrAdd<DoublingOffer>().Buttons.push_back(
      choices.Add("Double", doubling.c_str(), &Flow::UpdateCurrencyReward));
  choices.Add("Restart", "Play again", &Flow::LoadCurrentLevel);
  choices.Add("Home", "Main menu", &Flow::LoadPreviousLevel);
  return panel;
}

void AddLossPanel(const UiBuilder& screen, Flow& flow) {
  const auto [panel, column] =
      Sheet::AddTo(screen, "LevelFailed", "Level failed", Icons::Warning, EndPanelHeight);
  const UiBuilder verdict =
      column.AddLabel("Verdict", "No pay this time.", Theme::Body, Theme::MutedInk).Sized({0, 156});
  // The reason is a child of the verdict's label and starts hidden, so the plain verdict is what
  // shows until ReasonPanel is activated.
  const UiBuilder reason = verdict.AddBox("Reason", Theme::Well, Theme::ControlRadius);
  reason.Object().SetActive(false);
  GamePlayUI& ui = flow.Interface;
  ui.LevelFailed = panel;
  ui.ReasonPanel = reason.Object();
  ui.ReasonIcon =
      reason.AddPicture("Icon", {}, Theme::MutedInk).At(Anchor::Top, {0, -22}, {56, 56});
  // The text starts at 84, just under the icon, which ends at 22 + 56 = 78. Of the height of 156,
  // that leaves 156 - 84 - 12 = 60 for the text.
  ui.ReasonText = reason.AddLabel("Text", "").Stretched({16, 84, 16, 12});

  const Choices choices{column, flow};
  choices.Add("Next", "Try again", &Flow::LoadCurrentLevel, Emphasis::Primary);
  choices.Add("Home", "Main menu", &Flow::LoadPreviousLevel);
}

// Under the end panels.
void AddRewards(const UiBuilder& screen, Flow& flow) {
  // An end panel reaches 452 / 2 = 226 below the middle of the screen. This one is centred at -226
  // - 56 = -282 and is 80 high, so its top is at -242 and a gap of 16 remains. A change of
  // EndPanelHeight moves it along.
  const UiBuilder panel = screen.AddPanel("Rewards").At(
      Anchor::Right, {-ScreenMargin, -EndPanelHeight / 2 - 56}, {Sheet::Width, 80});
  panel.Object().SetActive(false);
  panel.AddLabel("Caption", "Reward", Theme::Aligned(Theme::Body, Anchor::Left), Theme::MutedInk)
      .Stretched({.Left = Theme::Padding});
  flow.Interface.RewardsPanel = panel.Object();
  flow.Interface.RewardsText = {
      panel.AddLabel("Amount", "", Theme::Aligned(Theme::Heading, Anchor::Right), Theme::Accent)
          .Stretched({.Right = Theme::Padding})};
}

}  // namespace

// The text is smaller and tighter than a chip's default so that a long objective can take two
// lines: 2 x 20 x 1.15 = 46, within the 60 - 2 x 4 = 52 that the chip's margins leave.
Built<Label> AddObjectiveChip(const UiBuilder& objectiveBar, std::string name) {
  return AddChip(objectiveBar, std::move(name), Icons::Flag,
                 {.Size = 20, .Weight = FontWeight::Medium, .LineHeight = 1.15f})
      .At(Anchor::TopLeft, {ScreenMargin, -92}, {352, 60});
}

// With no scrim, since the level goes on behind it.
RemoveAdsOffer AddRemoveAdsOffer(const UiBuilder& screen) {
  const UiBuilder panel = screen.AddPanel("RemoveAdsOffer").At(Anchor::Top, {0, -160}, {700, 120});
  panel.Object().SetActive(false);
  panel.AddPicture("Icon", {.Icon = Icons::Block}, Theme::Accent)
      .At(Anchor::Left, {28, 0}, {52, 52});
  panel.AddLabel("Title", "Tired of ad breaks?", Theme::Aligned(Theme::Action, Anchor::Left))
      .At(Anchor::Left, {100, 18}, {350, 32});
  panel
      .AddLabel("Text", "One purchase removes them for good.",
                {.Size = 20, .Alignment = Anchor::Left}, Theme::MutedInk)
      .At(Anchor::Left, {100, -18}, {350, 32});

  const Built<Button> buy =
      panel.AddButton("RemoveAds", "", Emphasis::Primary).At(Anchor::Right, {-96, 0}, {150, 64});
  TRN_InAppButton& purchase = buy.Object().Add<TRN_InAppButton>();
  purchase.ProductId = StoreProducts::RemoveAds;
  // The search must include inactive objects, because the panel around the button has already been
  // deactivated.
  purchase.PriceText = buy.Object().FindInChildren<Label>(Inactive::Include);
  Button& close = *panel.AddIconButton("CloseOffer", Icons::Close).At(Anchor::Right, {-28, 0});
  return {panel.Object(), *buy, close};
}

UiBuilder AddLevelScreens(Flow& flow) {
  const UiBuilder hud = UiBuilder::NewScreen("Hud");
  AddHud(hud, flow);
  // The chip has a group of its own, so that the end panels below and the caller can deal with the
  // bar as a whole, whatever it holds.
  const UiBuilder objectiveBar = hud.AddGroup("ObjectiveBar");
  flow.Interface.ObjectiveText = AddObjectiveChip(objectiveBar, "Objective");
  // The store's dialog takes over from the offer.
  const RemoveAdsOffer offer = AddRemoveAdsOffer(hud);
  // Buy closes the offer just as Close does. The purchase itself belongs to the TRN_InAppButton on
  // the same object.
  for (Button* answer : {&offer.Buy, &offer.Close})
    answer->OnClick.Wire(flow, &Flow::CloseRemoveAds);
  flow.RemoveAdsPanal = offer.Panel;

  const UiBuilder panels = UiBuilder::NewScreen("Panels", ScreenOrder::Panels);
  GamePlayUI& ui = flow.Interface;
  AddBriefing(panels, flow);
  AddPauseScreen(panels, flow);
  ui.LevelComplete =
      AddWinPanel(panels, flow, "LevelComplete", "Level complete", Icons::Done, "Next level");
  ui.GameComplete =
      AddWinPanel(panels, flow, "GameComplete", "Game complete", Icons::Trophy, "Continue");
  // Last, because survival shows GameComplete at the end of a lost game too.
  AddLossPanel(panels, flow);
  ui.LevelComplete->Add<AdsCaller>();
  // These loops copy the references as they are now, so they have to stay below the calls that
  // create the panels.
  for (const Ref<SceneObject>& panel : {ui.PauseScreen, ui.GameComplete, ui.LevelFailed})
    panel->Add<AdsSetting>();
  for (const Ref<SceneObject>& panel : {ui.LevelComplete, ui.GameComplete, ui.LevelFailed}) {
    panel->Add<Objectivebardisable>().ObjectiveBar = objectiveBar.Object();
  }

  // The cash stays in plain view, for the doubled reward to be seen arriving.
  const UiBuilder front = UiBuilder::NewScreen("OverPanels", ScreenOrder::OverPanels);
  // The Interface, the flow and UpdateCash share this one label, so an amount written through any
  // of them appears in the same chip.
  ui.CashText = flow.ToatalCoinstText = AddCashChip(front, Icons::Cash);
  front.Object().Add<UpdateCash>().Cash = ui.CashText;
  AddRewards(front, flow);
  return objectiveBar;
}

}  // namespace Kerbside
