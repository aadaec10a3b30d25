/*
 * Builds the panels, chips and buttons that several screens have in common, which keeps their
 * place and look the same. Each function adds its objects under the builder it is given, and most
 * return handles to the parts that the caller still has to fill, wire or place. Sheets and waiting
 * cards are built on the same side panel, so they line up at the right edge.
 */
#include "content/screens/screen_parts.h"

#include "content/art/pictures.h"
#include "content/art/skyline.h"
#include "content/art/stars.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

Built<Image> AddSidePanel(const UiBuilder& parent, float height) {
  return parent.AddPanel("Panel").At(Anchor::Right, {-ScreenMargin, 0}, {Sheet::Width, height});
}

}  // namespace

Sheet Sheet::AddTo(const UiBuilder& screen, std::string name, std::string_view title,
                   const char* icon, float height) {
  constexpr float Inset = Theme::Padding;
  // The name goes to the scrim, which is also what the caller gets as Whole, so activating that
  // one object shows the scrim and the panel together.
  const UiBuilder scrim = screen.AddBox(std::move(name), Theme::Scrim);
  scrim.Object().SetActive(false);
  const UiBuilder panel = AddSidePanel(scrim, height);
  panel.AddPicture("Icon", {.Icon = icon}, Theme::Accent)
      .At(Anchor::TopLeft, {Inset, -32}, {40, 40});
  // The title starts 54 after the inset, 40 for the icon and 14 of space, and gives up the same 54
  // in width, so that it ends at the inset on the right.
  panel.AddLabel("Title", title, Theme::Aligned(Theme::Heading, Anchor::Left))
      .At(Anchor::TopLeft, {Inset + 54, -26}, {Width - 2 * Inset - 54, 52});

  // The top margin of 96 clears the title, which ends at 26 + 52 = 78.
  const Built<StackList> content = panel.AddColumn("Content").Stretched({Inset, 96, Inset, Inset});
  content->Alignment = Anchor::Bottom;
  return {scrim.Object(), content};
}

void AddBackdrop(const UiBuilder& screen) {
  screen.Add<Skyline>("Skyline");
  screen.Add<Stars>("Stars", 1);
  screen.AddPicture("Car", {.Picture = Pictures::ParkedCar()})
      .At(Anchor::Bottom, {-236, 60}, {206, 60});
}

void AddScreenTitle(const UiBuilder& screen, std::string_view title) {
  screen.AddLabel("Title", title, {.Size = 48, .Weight = FontWeight::Black, .Tracking = 0.02f})
      .At(Anchor::Centre, {0, 246}, {800, 64})
      ->Shadow = Theme::Scrim;
}

Built<Label> AddChip(const UiBuilder& parent, std::string name, const char* icon, TextStyle style) {
  const Built<Image> chip = parent.AddBox(std::move(name), Theme::Panel, 28);
  chip->BorderWidth = 1;
  chip->BorderColor = Theme::Edge;
  // The pill is for show, so it must not take presses meant for what lies under it.
  chip->CatchesPointer = false;
  chip.AddPicture("Icon", {.Icon = icon}, Theme::Accent).At(Anchor::Left, {14, 0}, {32, 32});
  // The label is paired with the chip's object instead of its own, so a later At() moves the whole
  // pill while the arrow still reaches the text. The left margin of 56 clears the icon, which ends
  // at 14 + 32 = 46.
  return {*chip.AddLabel("Text", "", Theme::Aligned(style, Anchor::Left)).Stretched({56, 4, 18, 4}),
          chip.Object()};
}

Built<Label> AddCashChip(const UiBuilder& screen, const char* icon) {
  return AddChip(screen, "Cash", icon)
      .At(Anchor::TopLeft, {ScreenMargin, -ScreenMargin}, {180, 56});
}

StepButtons StepButtons::AddTo(const UiBuilder& screen, std::string_view nextText) {
  constexpr Vec2 Size{220, 72};
  Button& back = *screen.AddButton("Back", "Back").At(Anchor::BottomLeft, Vec2(ScreenMargin), Size);
  Button& next = *screen.AddButton("Next", nextText, Emphasis::Primary)
                      .At(Anchor::BottomRight, {-ScreenMargin, ScreenMargin}, Size);
  KeyShortcut::Bind(back, Key::Escape);
  KeyShortcut::Bind(next, Key::Enter);
  return {back, next};
}

WaitingCard WaitingCard::AddTo(const UiBuilder& screen, std::string_view hint) {
  constexpr float Room = Sheet::Width - 2 * Theme::Padding;
  TextStyle logoStyle = Theme::Title;
  logoStyle.Size = 58;

  // Measured from the top of the 300, the logo takes 32 to 104, the indicator 124 to 180 and the
  // hint 204 to 270. A taller part needs a taller panel.
  const UiBuilder panel = AddSidePanel(screen, 300);
  const Built<CanvasGroup> logo =
      panel.Add<CanvasGroup>("Logo").At(Anchor::Top, {0, -32}, {Room, 72});
  logo.AddLabel("Name", "KERBSIDE", logoStyle);
  panel.AddLabel("Hint", hint, {.Size = 22}, Theme::MutedInk)
      .At(Anchor::Bottom, {0, 30}, {Room, 66});
  return {*logo, panel.AddGroup("Indicator").At(Anchor::Centre, {0, -2}, {Room, 56})};
}

}  // namespace Kerbside
