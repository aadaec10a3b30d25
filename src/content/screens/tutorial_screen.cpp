/*
 * Builds the first-play lessons as a stack of cards over a dimmed screen. BuildTutorial makes the
 * screen and its backing panel, puts the controller and the component that takes the objective bar
 * on that panel, then adds one card for each entry of Lessons. The cards share one place, so their
 * order in the table is their order as children of the panel. Nothing here hides a card or gives
 * its button an action.
 */
#include "content/screens/tutorial_screen.h"

#include "content/screens/screen_parts.h"
#include "engine/scripting.h"
#include "engine/ui/icons.h"
#include "gameplay/jobs/tutorial_controller.h"
#include "gameplay/ui/screen_companions.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

struct Lesson {
  const char* Icon;
  const char* Title;
  const char* Text;
  const char* ByTouch;
  const char* ByKeys;
};

// The table alone decides how many cards there are: the "1 of 4" count and the last button's
// wording both follow from its size.
constexpr Lesson Lessons[] = {
    {Icons::Walk, "On foot", "You steal cars for a living. The red coupe is your own.",
     "Walk with the stick. Drag anywhere else to look around.",
     "Walk with W, A, S and D or the arrows. Drag with the mouse to look."},
    {Icons::Car, "Driving", "Walk up to your car and look at it to get in.",
     "The car button gets you in and out. Steer on the left; pedals on the right.",
     "F gets you in and out. W, A, S and D drive, and Space is the hand brake."},
    {Icons::Hand, "Stealing",
     "Follow the map to the marked car, and aim the dot at it from close by.",
     "The hand button breaks a window, starts a hack or opens a hood.",
     "E does the same. The screen tells you what comes next."},
    {Icons::Home, "Getting paid",
     "Drive into the garage, the green house on the map, before the time is up.",
     "The button at the top right pauses.", "Escape pauses, and Enter accepts a job."},
};

// Two boxes of 340 take 680 of the row's 696 units, which leaves 16 between them. The text starts
// at 74, 16 past the icon's right edge at 18 + 40.
void AddWay(const UiBuilder& row, const char* icon, const char* text) {
  const UiBuilder box = row.AddBox("Way", Theme::Well, Theme::ControlRadius).Sized({340, 0});
  box.AddPicture("Icon", {.Icon = icon}, Theme::MutedInk).At(Anchor::Left, {18, 0}, {40, 40});
  box.AddLabel("Text", text, {.Size = 20, .Alignment = Anchor::Left}).Stretched({74, 8, 14, 8});
}

void AddStep(const UiBuilder& panel, const Lesson& lesson) {
  // Found from the entry's address, so `lesson` must refer to an element of Lessons itself; a copy
  // would give a meaningless number. The third entry lies 2 after the first and becomes 3.
  const auto number = &lesson - Lessons + 1;
  const bool isLast = number == std::ssize(Lessons);
  const UiBuilder card = panel.AddPanel("Step").At(Anchor::Centre, {0, -10}, {760, 400});
  card.AddPicture("Icon", {.Icon = lesson.Icon}, Theme::Accent)
      .At(Anchor::TopLeft, {32, -30}, {48, 48});
  card.AddLabel("Title", lesson.Title, Theme::Aligned(Theme::Heading, Anchor::Left))
      .At(Anchor::TopLeft, {94, -28}, {500, 52});
  card.AddLabel("Text", lesson.Text, Theme::Aligned(Theme::Body, Anchor::Left))
      .At(Anchor::Top, {0, -88}, {696, 68});
  const UiBuilder ways = card.AddRow("Ways").At(Anchor::Top, {0, -166}, {696, 112});
  AddWay(ways, Icons::Touch, lesson.ByTouch);
  AddWay(ways, Icons::Keyboard, lesson.ByKeys);
  card.AddLabel("Count", Format("{0} of {1}", number, std::size(Lessons)),
                Theme::Aligned(Theme::Body, Anchor::Left), Theme::MutedInk)
      .At(Anchor::BottomLeft, {32, 32}, {200, Theme::ControlHeight});
  KeyShortcut::Bind(*card.AddButton("Next", isLast ? "Let's go" : "Next", Emphasis::Primary)
                         .At(Anchor::BottomRight, {-32, 32}),
                    Key::Enter);
}

}  // namespace

void BuildTutorial(SceneObject& objectiveBar) {
  const UiBuilder panel = UiBuilder::NewScreen("TutorialScreen", ScreenOrder::Tutorial)
                              .AddBox("Tutorial", WithOpacity(Theme::Scrim, 0.35f));
  panel.Object().Add<LM::TutorialController>();
  panel.Object().Add<Objectivebardisable>().ObjectiveBar = objectiveBar;
  // Taken by reference because AddStep works out the number from the address.
  for (const Lesson& lesson : Lessons) AddStep(panel, lesson);
}

}  // namespace Kerbside
