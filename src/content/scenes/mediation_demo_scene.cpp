/*
 * Builds a screen where an ad mediation kit is driven by hand. BuildMediationDemoScene puts one
 * ZV_Demo component on the screen and fills in its settings, then passes it to three helpers that
 * create the header, the formats panel and the reward dialog and store their controls in the
 * component's fields. The format buttons come from the FormatRows table, so a new button needs a
 * field in ZV_Demo and an entry there. Only the consent reset and the closing of the reward dialog
 * have their clicks wired here.
 */
#include "content/scenes/mediation_demo_scene.h"

#include <initializer_list>

#include "content/screens/screen_parts.h"
#include "engine/core/application.h"
#include "engine/ui/spinner.h"
#include "gamekit/settings/trn_settings.h"
#include "integrations/demo/zv_demo.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

using Demo = ZV_Demo;

// Canvas units. The header stays above where a native ad comes up, at the left, and the formats
// stay right of it and below the banner.
constexpr float Inset = 20;
constexpr Vec2 HeaderSize{440, 196};
constexpr Vec2 FormatsSize{632, 628};
constexpr float RowGap = 10;
// Includes the gap after the title: the label itself is 132 - 12 = 120 wide.
constexpr float RowTitleWidth = 132;
constexpr float ButtonGap = 12;
constexpr float ButtonTextSize = 20;
constexpr Vec2 RewardSize{600, 300};

struct DemoButton {
  // A pointer to a member of Demo, so that one loop can store each new button in the right field.
  Ref<Button> Demo::*Field;
  const char* Name;  // of its object
  const char* Label;
};

// Buttons only refers to its backing array, which lives as long as the row it was written in. That
// holds for the static table below, but a copy of a row would not keep the array alive by itself.
struct FormatRow {
  const char* Name;
  const char* Title;
  std::initializer_list<DemoButton> Buttons;
};

// The rows of the formats panel, one for each format and each set of buttons.
const FormatRow FormatRows[] = {
    {"AdBreak",
     "Ad break",
     {{&Demo::StartAdBreak, "StartAdBreak", "Start"},
      {&Demo::PauseAdBreak, "PauseAdBreak", "Pause"},
      {&Demo::ResumeAdBreak, "ResumeAdBreak", "Resume"},
      {&Demo::StopAdBreak, "StopAdBreak", "Stop"}}},
    {"Banner",
     "Banner",
     {{&Demo::ShowBannerLevelPlayButton, "ShowBannerLevelPlayButton", "Show"},
      {&Demo::HideBannerLevelPlayButton, "HideBannerLevelPlayButton", "Hide"},
      {&Demo::DestroyBannerLevelPlayButton, "DestroyBannerLevelPlayButton", "Destroy"}}},
    {"MediumRectangle",
     "Rectangle\nset 1",
     {{&Demo::ShowMrecLevelPlayButton, "ShowMrecLevelPlayButton", "Show"},
      {&Demo::HideMrecLevelPlayButton, "HideMrecLevelPlayButton", "Hide"},
      {&Demo::DestroyMrecLevelPlayButton, "DestroyMrecLevelPlayButton", "Destroy"}}},
    {"SecondMediumRectangle",
     "Rectangle\nset 2",
     {{&Demo::ShowMrecAdMobButton, "ShowMrecAdMobButton", "Show"},
      {&Demo::HideMrecAdMobButton, "HideMrecAdMobButton", "Hide"},
      {&Demo::DestroyMrecAdMobButton, "DestroyMrecAdMobButton", "Destroy"}}},
    {"Interstitial",
     "Interstitial",
     {{&Demo::RequestInterstitialLevelPlayButton, "RequestInterstitialLevelPlayButton", "Request"},
      {&Demo::ShowInterstitialLevelPlayButton, "ShowInterstitialLevelPlayButton", "Show"},
      {&Demo::ShowInterstitialAdMobButton, "ShowInterstitialAdMobButton", "Show (levels)"}}},
    // The last two are never served, and stay off.
    {"Rewarded",
     "Rewarded",
     {{&Demo::ShowRewardedLevelPlayButton, "ShowRewardedLevelPlayButton", "Show"},
      {&Demo::ShowRewardedAdMobButton, "ShowRewardedAdMobButton", "2nd network"},
      {&Demo::ShowRewardedInterstitialAdMobButton, "ShowRewardedInterstitialAdMobButton",
       "Rewarded int."}}},
    {"NativeOverlay",
     "Native\noverlay",
     {{&Demo::ShowNativeAdMobButton, "ShowNativeAdMobButton", "Show"},
      {&Demo::HideNativeAdMobButton, "HideNativeAdMobButton", "Hide"},
      {&Demo::DestroyNativeAdMobButton, "DestroyNativeAdMobButton", "Destroy"}}},
    {"Spotlight",
     "Spotlight",
     {{&Demo::ShowSpotlightButton, "ShowSpotlightButton", "Show"},
      {&Demo::HideSpotlightButton, "HideSpotlightButton", "Hide"}}},
};

// Must not be less than the longest row, which is AdBreak with 4. A fifth button of the same width
// would need 120 + 5 * 12 + 5 * 103 = 695 units, more than the 592 inside the panel.
constexpr size_t MostButtonsInARow = 4;

Built<Button> AddSmallButton(const UiBuilder& parent, const char* name, const char* label,
                             Vec2 size, Emphasis emphasis = Emphasis::Plain) {
  const Built<Button> button = parent.AddButton(name, label, emphasis).Sized(size);
  button.Object().FindInChildren<Label>()->Style.Size = ButtonTextSize;
  return button;
}

void AddHeader(const UiBuilder& screen, Demo& demo) {
  const Built<Image> header =
      screen.AddPanel("Header").At(Anchor::TopLeft, {Inset, -Inset}, HeaderSize);
  const float width = HeaderSize.x - 2 * Inset;
  // Adds one left-aligned line of text; left counts from the inset, and a negative top goes down
  // from the header's upper edge. The bundle line starts at 20 + 100 and is 400 - 100 wide, so it
  // ends at 420, just at the right inset.
  const auto addLine = [&](const char* name, std::string_view text, float top, float left,
                           float lineWidth, Color ink) {
    return header.AddLabel(name, text, Theme::Aligned(Theme::Caption, Anchor::Left), ink)
        .At(Anchor::TopLeft, {Inset + left, top}, {lineWidth, 26});
  };

  header
      .AddLabel("Title", "Mediation demo",
                Theme::Aligned({.Size = 30, .Weight = FontWeight::Bold}, Anchor::Left))
      .At(Anchor::TopLeft, {Inset, -12}, {260, 42});
  demo.ProductVersion = addLine("ProductVersion", "", -56, 0, 96, Theme::Accent);
  demo.BundleId = addLine("BundleId", "", -56, 100, width - 100, Theme::MutedInk);
  addLine("AppOpenCaption", "App-open ad after", -84, 0, 160, Theme::MutedInk);
  demo.RequestDuration = addLine("RequestDuration", "not yet", -84, 164, 120, Theme::Ink);

  // The title ends at 20 + 260 = 280 and this group starts at 440 - 20 - 130 = 290, so they do not
  // touch. Demo gets the group, which holds both the spinner and its text.
  const Built<UiRect> loader =
      header.AddGroup("Loader").At(Anchor::TopRight, {-Inset, -14}, {130, 36});
  loader.Add<Spinner>("Spinner", Theme::Accent).At(Anchor::Left, {}, {32, 32});
  loader.AddLabel("Text", "Starting", Theme::Aligned(Theme::Caption, Anchor::Left), Theme::Accent)
      .At(Anchor::Right, {}, {90, 30});
  demo.Loader = loader.Object();

  const Built<StackList> buttons =
      header.AddRow("Start", ButtonGap).At(Anchor::Bottom, {0, 14}, {width, Theme::ControlHeight});
  buttons->Alignment = Anchor::Left;
  // Two gaps lie between three buttons: (400 - 24) / 3 is about 125.
  const float third = (width - 2 * ButtonGap) / 3;
  const Vec2 size{third, Theme::ControlHeight};
  demo.InitializeButton =
      AddSmallButton(buttons, "InitializeButton", "Initialize", size, Emphasis::Primary);
  demo.PrivacyButton = AddSmallButton(buttons, "PrivacyButton", "Privacy", size);
  demo.ResetConsent = AddSmallButton(buttons, "ResetConsent", "Reset consent", size);
  demo.ResetConsent->OnClick.Wire(&DemoActions::ForgetConsent);
}

void AddFormats(const UiBuilder& screen, Demo& demo) {
  const Built<Image> panel =
      screen.AddPanel("Formats").At(Anchor::TopRight, {-Inset, -64}, FormatsSize);
  const UiBuilder rows = panel.AddColumn("Rows", RowGap).Stretched(Margins::All(Inset));
  const float room = FormatsSize.x - 2 * Inset - RowTitleWidth;
  // Three gaps for three buttons, as one also follows the title: (460 - 36) / 3 is about 141. With
  // four buttons it is (460 - 48) / 4 = 103. Either way a full row takes 580 of the 592 units.
  const float buttonWidth = (room - 3 * ButtonGap) / 3;
  const float narrowWidth = (room - MostButtonsInARow * ButtonGap) / MostButtonsInARow;

  // Eight rows with seven gaps of 10 share 628 - 40 = 588 units of height, which leaves at most
  // 64.75 for Theme::ControlHeight.
  for (const FormatRow& format : FormatRows) {
    const Built<StackList> row =
        rows.AddRow(format.Name, ButtonGap).Sized({0, Theme::ControlHeight});
    row->Alignment = Anchor::Left;
    row.AddLabel("Title", format.Title, Theme::Aligned(Theme::Caption, Anchor::Left))
        .Sized({RowTitleWidth - ButtonGap, Theme::ControlHeight});
    // Spotlight has two buttons and still gets the width for three, so its buttons line up with
    // the rows of three.
    const float width = format.Buttons.size() > 3 ? narrowWidth : buttonWidth;
    for (const DemoButton& button : format.Buttons) {
      demo.*button.Field =
          AddSmallButton(row, button.Name, button.Label, {width, Theme::ControlHeight});
    }
  }
}

void AddRewardPanel(const UiBuilder& screen, Demo& demo) {
  const UiBuilder room = screen.AddDialog("RewardPanel", "Reward", RewardSize);
  // AddDialog returns the inner content, two levels below the object that is switched off as a
  // whole. If the nesting in AddDialog changes, this climb must change with it.
  demo.RewardPanel = room.Object().Parent()->Parent();
  demo.RewardAmount = room.AddLabel("RewardAmount", "").Stretched({.Bottom = 88});
  const Built<Button> close = room.AddButton("CloseRewardPanel", "Close", Emphasis::Primary)
                                  .At(Anchor::Bottom, {}, Theme::ButtonSize);
  // Escape is bound to the same button, so both ways out run this handler.
  close->OnClick.Wire(*demo.RewardPanel, [](SceneObject& panel) { panel.SetActive(false); });
  KeyShortcut::Bind(*close, Key::Escape);
}

}  // namespace

void BuildMediationDemoScene() {
  const UiBuilder screen = UiBuilder::NewScreen("MediationDemo");
  AddBackdrop(screen);

  // Added before the controls exist, because the helpers below write straight into its fields.
  Demo& demo = screen.Object().Add<Demo>();
  demo.ProjectId = TRNSettings::GetProjectID();
  demo.Platform = TRNSettings::GetPlatform();
  demo.Version = Application::Version;
  demo.Signature = TRNSettings::GetSignature();

  AddHeader(screen, demo);
  AddFormats(screen, demo);
  AddRewardPanel(screen, demo);
}

}  // namespace Kerbside
