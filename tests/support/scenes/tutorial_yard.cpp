/*
 * Builds a mock driving display and lays a three-card tutorial over it. AddHud makes the controls
 * and hands back references to them; BuildTutorialYard then pairs each with the card at the same
 * place in Cards, so the two orders must agree. Display and cards are placed from the same size
 * constants, which keeps a card clear of its control when a size changes. SpecifyIndex is called
 * last, once the instructions are in the list.
 */
#include <cmath>

#include "content/player/touch_layout.h"
#include "content/screens/screen_parts.h"
#include "engine/scripting.h"
#include "gamekit/tutorial/game_tutorial.h"
#include "packages/touch/key_shortcut.h"
#include "support/scenes/test_scenes.h"

namespace Kerbside {
namespace {

constexpr float Inset = 36;  // from the screen's edges
constexpr Vec2 SteeringSize{260, 120};
constexpr float ActSize = 120;
constexpr Vec2 TimerSize{164, 56};

// The time left of a job, in scaled time, so that it shows when the game stands still.
class JobClock : public Component {
 public:
  Ref<Label> Text;
  double Seconds = 300;

 private:
  void OnFrame() override {
    // Held at 0 once the time is up. While scaled time stands still the delta is 0, so nothing is
    // taken off.
    Seconds = std::max(0.0, Seconds - Clock::Delta());
    // Rounded up, so 00:00 shows only when no time is left: 299.2 shows as 05:00 and 0.3 as 00:01.
    const int whole = static_cast<int>(std::ceil(Seconds));
    Text->SetText(Format("{0:00}:{1:00}", whole / 60, whole % 60));
  }
};

struct Hud {
  SceneObject& Steering;
  SceneObject& Act;
  SceneObject& Timer;
};

Hud AddHud(const UiBuilder& screen) {
  const UiBuilder hud = screen.AddGroup("Hud");
  const UiBuilder steering =
      hud.AddGroup("Steering").At(Anchor::BottomLeft, {Inset, Inset}, SteeringSize);
  AddThumbPad(steering, "SteerLeft", Icons::Left, "A", 120).At(Anchor::Left, {});
  AddThumbPad(steering, "SteerRight", Icons::Right, "D", 120).At(Anchor::Right, {});

  const Built<Label> cash = AddCashChip(hud, Icons::Cash);
  cash->SetText("$0");
  Button& act = *hud.AddIconButton("Act", Icons::Hand, Emphasis::Primary)
                     .At(Anchor::BottomRight, {-Inset, Inset}, Vec2(ActSize));
  // The total lives in the handler itself, which is why it is mutable: presses show $100, $200 and
  // so on.
  act.OnClick.Wire(
      *cash, [count = 0](Label& label) mutable { label.SetText(Format("${0}", count += 100)); });
  KeyShortcut::Bind(act, Key::E);

  const Built<Label> time =
      AddChip(hud, "Timer", Icons::Timer, {.Size = 32, .Weight = FontWeight::Bold})
          .At(Anchor::Top, {0, -ScreenMargin}, TimerSize);
  // The chip's label is what AddChip returns, so its parent is taken as the object that carries
  // the clock and that the tutorial points at.
  SceneObject& timer = *time.Object().Parent();
  timer.Add<JobClock>().Text = time;
  return {steering.Object(), act.Object(), timer};
}

struct Card {
  const char* Icon;
  const char* Title;
  const char* Text;
  Vec2 Anchor;  // of the card and of the screen
  Vec2 Offset;
  const char* Pointer;
  Vec2 PointerOffset;  // of its far end, from the middle of the card's edge that faces the target
};

constexpr Vec2 CardSize{440, 236};
// For the steering card, 36 + 120 + 48 = 204 puts its lower edge 48 above the pad. Its middle is
// at X 36 + 220 = 256, and the pointer's offset of (260 - 440) / 2 = -90 brings the chevron to
// 166, the middle of the pad.
constexpr float Clearance = 48;  // between a card and its target, where the chevron goes
constexpr float ChevronSize = 56;

// Each stands just clear of the control it talks about, with a chevron over the control's middle.
constexpr Card Cards[] = {
    {Icons::Car,
     "Steer",
     "Hold an arrow to turn. Let go, and the wheels come straight.",
     Anchor::BottomLeft,
     {Inset, Inset + SteeringSize.y + Clearance},
     Icons::Down,
     {(SteeringSize.x - CardSize.x) / 2, -Clearance}},
    {Icons::Hand,
     "Break in",
     "Close to a car, the hand smashes a window. Try it now.",
     Anchor::BottomRight,
     {-Inset, Inset + ActSize + Clearance},
     Icons::Down,
     {(CardSize.x - ActSize) / 2, -Clearance}},
    {Icons::Timer,
     "Beat the clock",
     "The buyer waits five minutes. The clock stops while you read.",
     Anchor::Top,
     {0, -ScreenMargin - TimerSize.y - Clearance},
     Icons::Up,
     {0, Clearance}},
};

SceneObject& AddCard(const UiBuilder& panel, const Card& card) {
  // Worked out from the card's address, so the argument must be an element of Cards and not a
  // copy; the second element gives 2.
  const auto number = &card - Cards + 1;
  const Built<Image> face =
      panel.AddPanel(Format("Step {0}", number)).At(card.Anchor, card.Offset, CardSize);
  // A card anchored at the top of the screen hangs below its control, so its pointer goes on its
  // upper edge; the others point down from their lower edge.
  face.AddPicture("Pointer", {.Icon = card.Pointer}, Theme::Accent)
      .At(card.Anchor.y > 0.5f ? Anchor::Top : Anchor::Bottom, card.PointerOffset,
          Vec2(ChevronSize));
  face.AddPicture("Icon", {.Icon = card.Icon}, Theme::Accent)
      .At(Anchor::TopLeft, {28, -26}, {40, 40});
  face.AddLabel("Title", card.Title, Theme::Aligned(Theme::Heading, Anchor::Left))
      .At(Anchor::TopLeft, {82, -20}, {CardSize.x - 110, 52});
  face.AddLabel("Text", card.Text, Theme::Aligned(Theme::Body, Anchor::TopLeft), Theme::MutedInk)
      .At(Anchor::TopLeft, {28, -80}, {CardSize.x - 56, 64});
  face.AddLabel("Count", Format("{0} of {1}", number, std::size(Cards)),
                Theme::Aligned(Theme::Caption, Anchor::Left), Theme::MutedInk)
      .At(Anchor::BottomLeft, {28, 24}, {120, 56});
  KeyShortcut::Bind(*face.AddButton("Next", "Next", Emphasis::Primary)
                         .At(Anchor::BottomRight, {-24, 24}, {160, 56}),
                    Key::Enter);
  return face.Object();
}

}  // namespace

void BuildTutorialYard() {
  const UiBuilder screen = UiBuilder::NewScreen("Yard");
  AddBackdrop(screen);
  const Hud hud = AddHud(screen);

  const Built<Canvas> overlay = UiBuilder::NewScreen("TutorialOverlay", 1);
  GameTutorial& tutorial = overlay.Object().Add<GameTutorial>();
  const UiBuilder panel = overlay.AddBox("TutorialPanel", Theme::Scrim);
  tutorial.TutorialPanel = panel.Object();
  tutorial.TimeScale = 0;
  for (SceneObject* target : {&hud.Steering, &hud.Act, &hud.Timer}) {
    // The number of instructions so far picks the card: 0 for the steering, 1 for the action
    // button, 2 for the timer. A further target needs a further card, or the index runs past the
    // array.
    const Card& card = Cards[tutorial.Instructions.size()];
    tutorial.Instructions.push_back({.Instruction = AddCard(panel, card), .TargetObject = *target});
  }
  tutorial.SpecifyIndex();
}

}  // namespace Kerbside
