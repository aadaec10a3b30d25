/*
 * Builds the phone on which the hacking game is played. AddHackPhone puts TapToHack and HackCoach
 * on one panel, then creates the display and hands them its labels; AddGauge gives both the same
 * level bar, one through a slider and the other directly. Nothing is started here: the panel is
 * returned with TapToHack disabled.
 */
#include "content/screens/hack_phone.h"

#include "gameplay/jobs/hack_coach.h"
#include "gameplay/jobs/tap_to_hack.h"
#include "packages/touch/key_press.h"

namespace Kerbside {
namespace {

using LM::TapToHack;

// Shared by the script, the value, the window's frame and HackCoach's Within colour, so that they
// change together.
constexpr Color Terminal = Rgb(0x6CF0A0);
constexpr const char* Script =
    "> scan keyless\n"
    "  found 1 vehicle, signal good\n"
    "> relay owner.fob\n"
    "  rolling code 7F3A-91C4 copied\n"
    "> bypass immobiliser ... done\n"
    "> unlock doors ... done\n"
    "> start motor ... done\n"
    "ACCESS GRANTED";

// The slider only shows the gauge: nothing of it may take a tap from the phone.
void AddGauge(const UiBuilder& display, TapToHack& hack, HackCoach& coach) {
  const Built<Image> track =
      display.AddBox("Gauge", Theme::Raised, 8).At(Anchor::Bottom, {0, 84}, {316, 36});
  Slider& slider = track.Object().Add<Slider>();
  const Built<Image> level = track.AddBox("Level", Theme::Accent, 8);
  // The slider fills this rectangle, and HackCoach gets the same bar below, so the two work on one
  // gauge.
  slider.Fill = level.Object().Find<UiRect>();
  // Anchored from WindowLow to WindowHigh as fractions of the track, so the frame marks the very
  // range that TapToHack defines. The negative margins let it stand out 8 units above and below.
  const Built<Image> window = track.AddBox("Window", WithOpacity(Terminal, 0.2f), 6)
                                  .Stretched({.Top = -8, .Bottom = -8}, {TapToHack::WindowLow, 0},
                                             {TapToHack::WindowHigh, 1});
  window->BorderWidth = 3;
  window->BorderColor = Terminal;
  slider.CatchesPointer = track->CatchesPointer = level->CatchesPointer = window->CatchesPointer =
      false;
  hack.SliderFill = slider;
  coach.Level = level;
}

}  // namespace

SceneObject& AddHackPhone(const UiBuilder& screen) {
  const UiBuilder panel = screen.AddBox("Mobile", Colors::Clear).Stretched();
  TapToHack& hack = panel.Object().Add<TapToHack>();
  // Disabled at once, before the fields it uses are filled in below.
  hack.SetEnabled(false);
  hack.TextFile = Script;
  panel.Object().Add<KeyPress>(Key::Space);
  HackCoach& coach = panel.Object().Add<HackCoach>();
  coach.Within = Terminal;

  // Low enough to be clear of the banner, the survival timer and the objective.
  const Built<Image> phone =
      panel.AddBox("Phone", Rgb(0x2A2C3C), 40).At(Anchor::Centre, {20, -68}, {376, 552});
  phone->BorderWidth = 3;
  phone->BorderColor = Rgb(0x6A6E88);
  // 352 by 528 units inside the frame. Counted from the bottom, the help takes 16 to 68, the
  // gauge's frame 76 to 128, the advice 138 to 178, and the script starts at 190, so nothing
  // overlaps.
  const UiBuilder display = phone.AddBox("Display", Rgb(0x0A1014), 30).Stretched(Margins::All(12));
  constexpr TextStyle Small{
      .Size = 16, .Weight = FontWeight::Bold, .Alignment = Anchor::Left, .Tracking = 0.08f};
  display.AddLabel("Link", "LINK", Small, Theme::MutedInk).At(Anchor::TopLeft, {22, -22}, {50, 36});
  hack.SliderValueText =
      display.AddLabel("Value", "00", Small, Terminal).At(Anchor::TopLeft, {70, -22}, {50, 36});
  hack.TimerText =
      display
          .AddLabel("Timer", "",
                    {.Size = 32, .Weight = FontWeight::Bold, .Alignment = Anchor::Right})
          .At(Anchor::TopRight, {-22, -20}, {140, 40});
  hack.ScreenText = display
                        .AddLabel("Text", "",
                                  {.Size = 20,
                                   .Weight = FontWeight::Medium,
                                   .Alignment = Anchor::TopLeft,
                                   .LineHeight = 1.5f},
                                  Terminal)
                        .Stretched({22, 80, 12, 190});
  coach.Advice = display.AddLabel("Advice", "", {.Size = 28, .Weight = FontWeight::Bold})
                     .At(Anchor::Bottom, {0, 138}, {316, 40});
  AddGauge(display, hack, coach);
  display
      .AddLabel("Help", "Tap the screen, or Space, to keep\nthe bar inside the green frame.",
                Theme::Caption, Theme::MutedInk)
      .At(Anchor::Bottom, {0, 16}, {316, 52});
  return panel.Object();
}

}  // namespace Kerbside
