/*
 * Adds the controls and panels of a job to the player's screen and hands them to the objects that
 * use them. AddJobScreens makes the ray and the offer first, because the offer's Accept button is
 * later wired to switch the job's objective and timer chips on and the older chips off. The wire
 * screen, the phone and the ad countdown are added to the same screen. Much of it starts hidden,
 * disabled or not interactable.
 */
#include "content/screens/job_screens.h"

#include "content/player/touch_layout.h"
#include "content/screens/hack_phone.h"
#include "content/screens/level_screens.h"
#include "content/screens/screen_parts.h"
#include "content/screens/tutorial_screen.h"
#include "content/while_active.h"
#include "engine/ui/icons.h"
#include "gamekit/optional_widgets.h"
#include "gameplay/ads/ad_interval_manager.h"
#include "gameplay/ui/screen_companions.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

// A button in the accent colour, so that it leaps out when there is something to do.
Button& MakeActionButton(const Built<Image>& icon, Key key) {
  // The builder points at the icon; its parent is the pad that has the face, and the Button goes
  // there so that the whole pad takes the press.
  SceneObject& pad = *icon.Object().Parent();
  Image& face = *pad.Find<Image>();
  face.Tint = WithOpacity(Theme::Panel, 0.85f);
  face.BorderWidth = 4;
  face.BorderColor = icon->Tint = Theme::Accent;
  Button& button = pad.Add<Button>();
  // Off at first; the object that receives the button has to turn it on.
  button.IsInteractable = false;
  KeyShortcut::Bind(button, key);
  return button;
}

CameraRaycast& AddRay(const PlayerRig& rig) {
  const UiBuilder panel(*rig.WalkingControls);
  // The ray sits on the object of the rig's Eyes, but its crosshair, hint and button hang from the
  // walking controls and disappear with them.
  CameraRaycast& ray = rig.Eyes->Object().Add<CameraRaycast>();
  // Set first, as the crosshair below is created in this colour.
  ray.NormalColor = WithOpacity(Theme::Ink, 0.8f);
  ray.DetectedColor = Theme::Accent;
  ray.Crosshair = panel.AddBox("Crosshair", ray.NormalColor, 6).Sized({12, 12});
  ray.Crosshair->BorderWidth = 2;
  ray.Crosshair->BorderColor = WithOpacity(Theme::Well, 0.7f);

  const Built<Image> hint = panel.AddBox("Hint", WithOpacity(Theme::Panel, 0.9f), 24)
                                .At(Anchor::Centre, {0, -64}, {232, 48});
  // Both lie near the middle of the view and must let touches through to what is behind them.
  hint->CatchesPointer = ray.Crosshair->CatchesPointer = false;
  ray.Hint = hint.Object();
  ray.HintText = hint.AddLabel("Text", "", Theme::Action, Theme::Accent);
  ray.InteractBtn = MakeActionButton(
      AddThumbPad(panel, "Interact", Icons::Hand, "E", 132).At(Anchor::BottomRight, {-36, 36}),
      Key::E);
  return ray;
}

void AddEnterExitButton(const UiBuilder& screen, LM_GameController& jobs) {
  jobs.EnterCarSprite = {.Icon = Icons::Car};
  jobs.ExitCarSprite = {.Icon = Icons::Walk};
  // Placed on the screen and not among the walking controls, as it also serves to leave the car.
  // The Interact pad ends at 36 + 132 = 168, so this one, starting at 196, is 28 clear of it.
  const Built<Image> icon =
      AddThumbPad(screen, "EnterExit", Icons::Car, "F", 96).At(Anchor::BottomRight, {-40, 196});
  jobs.EnterExitCarImage = icon;
  jobs.EnterExitButton = MakeActionButton(icon, Key::F);
  jobs.EnterExitButton->OnClick.Wire(jobs, &LM_GameController::EnterExitVehicle);
}

// Two chips of 164 and the gap of 2 fill the terms row of 330. The tint goes on the label's
// parent, which is the chip itself.
Ref<Label> AddTerm(const UiBuilder& row, const char* name, const char* icon) {
  const Built<Label> chip =
      AddChip(row, name, icon, {.Size = 28, .Weight = FontWeight::Bold}).Sized({164, 56});
  chip.Object().Parent()->Find<Image>()->Tint = Theme::Well;
  return chip;
}

// With no scrim: the player may go on walking or driving while thinking it over.
Button& AddOffer(LM_GameController& jobs) {
  // The offer has a screen of its own, so JobPanel can be shown or hidden without touching the
  // player's controls.
  const Built<CanvasGroup> offer =
      UiBuilder::NewScreen("JobOffer", ScreenOrder::Offer).Add<CanvasGroup>("JobPanel");
  jobs.JobPanel = offer;
  const UiBuilder panel = offer.AddPanel("Panel").At(Anchor::Centre, {0, -20}, {760, 344});
  const Built<Image> stage = panel.AddBox("Stage", Rgb(0x4A3C68), Theme::ControlRadius)
                                 .At(Anchor::TopLeft, {28, -28}, {330, 204});
  stage->BottomTint = Rgb(0xB87878);
  jobs.VehicleImage = stage.AddPicture("Vehicle", {}).Stretched(Margins::All(14));
  jobs.VehicleImage->KeepsProportions = true;

  panel.AddLabel("Title", "Job offer", Theme::Aligned(Theme::Heading, Anchor::Left), Theme::Accent)
      .At(Anchor::TopRight, {-28, -22}, {348, 48});
  // Ends at 76 + 156 = 232, level with the stage's lower edge at 28 + 204.
  jobs.JobText = panel.AddLabel("Description", "", {.Size = 22, .Alignment = Anchor::TopLeft})
                     .At(Anchor::TopRight, {-28, -76}, {348, 156});
  const UiBuilder terms = panel.AddRow("Terms", 2).At(Anchor::BottomLeft, {28, 32}, {330, 56});
  jobs.DueTimeText = AddTerm(terms, "DueTime", Icons::Timer);
  jobs.RewardText = AddTerm(terms, "Reward", Icons::Cash);
  Button& accept = *panel.AddButton("Accept", "Accept", Emphasis::Primary)
                        .At(Anchor::BottomRight, {-28, 28}, {348, Theme::ControlHeight});
  KeyShortcut::Bind(accept, Key::Enter);
  return accept;
}

// Both come with the job.
void AddJobStatus(const UiBuilder& screen, const UiBuilder& objectiveBar, Button& accept,
                  LM_GameController& jobs) {
  // Taken before AddObjectiveChip adds the job's chip to the same bar. Otherwise that chip would
  // be in the list too, and Accept would both show it and hide it.
  const std::vector<Ref<SceneObject>> before = objectiveBar.Object().Children();
  jobs.ObjectiveText = AddObjectiveChip(objectiveBar, "JobObjective");
  jobs.GameTimerText =
      AddChip(screen, "JobTimer", Icons::Timer, {.Size = 30, .Weight = FontWeight::Bold})
          .At(Anchor::TopLeft, {ScreenMargin + 192, -ScreenMargin}, {160, 56});
  for (const Ref<Label>& label : {jobs.ObjectiveText, jobs.GameTimerText}) {
    Hide(label->Object().Parent());
    // The chip is captured by value, since the loop variable is gone when the click comes.
    accept.OnClick.Wire([chip = label->Object().Parent()] { Show(chip); });
  }
  for (const Ref<SceneObject>& chip : before) accept.OnClick.Wire([chip] { Hide(chip); });
}

UiBuilder AddWireNote(const UiBuilder& screen, const char* name, const char* icon, const char* text,
                      float width) {
  // AddChip returns the label, so its parent is the chip, which is what has to be hidden and what
  // callers may add to.
  const Built<Label> label = AddChip(screen, name, icon).At(Anchor::Bottom, {0, 36}, {width, 72});
  label->SetText(text);
  Hide(label.Object().Parent());
  return UiBuilder(*label.Object().Parent());
}

void AddWireScreen(const UiBuilder& parent, JobScreens& screens) {
  const UiBuilder screen = parent.AddGroup("WireScreen");
  screen.Object().SetActive(false);
  screens.WireScreen = screen.Object();
  screens.WireTouchpad = screen.Add<Touchpad>("WireTouchpad");
  screens.WireTouchpad->KeyStrength = 0.45f;
  // Disabled on its own as well, so showing the wire screen does not by itself make it take input.
  screens.WireTouchpad->SetEnabled(false);

  const UiBuilder cut =
      AddWireNote(screen, "CutTheWire", Icons::Cut, "Tap the red wire to cut it", 370);
  const UiBuilder connect =
      AddWireNote(screen, "StartThisCar", Icons::Bolt,
                  "Drag the loose end onto the green ring,\nor steer it with W, A, S and D", 610);
  // Once the note has been put away, a short one stays, for a player who took OK to mean go.
  const UiBuilder reminder =
      AddWireNote(screen, "DragTheEnd", Icons::Bolt, "Drag the loose end onto the green ring", 540);
  screens.Guide = {cut.Object(), connect.Object(),
                   connect.AddButton("StartCar", "OK").At(Anchor::Right, {-10, 0}, {84, 52})};
  // The three notes share one place at the bottom. When the connect note appears, the cut note
  // goes; when the connect note goes, the reminder takes its place.
  connect.Object().Add<WhileActive>().OnChanged.Wire(
      [cutNote = screens.Guide.CutTheWire, reminder = Ref(reminder.Object())](bool isShown) {
        isShown ? Hide(cutNote) : Show(reminder);
      });
}

// The kit's ad break covers the same placement, so this one is left switched off.
SceneObject& AddAdCountdown(const UiBuilder& screen) {
  const UiBuilder group = screen.AddGroup("adBreak");
  AdIntervalManager& manager = group.Object().Add<AdIntervalManager>();
  manager.isTesting = true;
  const UiBuilder popup = group.AddPanel("AdPopup").At(Anchor::Top, {0, -160}, {260, 64});
  popup.AddLabel("Caption", "Ad break in", Theme::Aligned(Theme::Action, Anchor::Left))
      .Stretched({.Left = 28});
  manager.adTimerText =
      popup.AddLabel("Seconds", "", Theme::Aligned(Theme::Heading, Anchor::Right), Theme::Accent)
          .Stretched({.Right = 28});
  manager.adPopup = popup.Object();
  Hide(manager.adPopup);

  const RemoveAdsOffer offer = AddRemoveAdsOffer(group);
  manager.RemoveAdsPanal = offer.Panel;
  manager.CloseRemoveAdsByCross = offer.Close.Object();
  // Buying and closing both end in the same call, so either answer is dealt with by the manager.
  for (Button* answer : {&offer.Buy, &offer.Close})
    answer->OnClick.Wire(manager, &AdIntervalManager::ClosRemoveAdsPanal);
  return group.Object();
}

}  // namespace

JobScreens AddJobScreens(const PlayerRig& rig, LM_GameController& jobs,
                         const UiBuilder& objectiveBar) {
  const UiBuilder screen(rig.Screen->Object());
  JobScreens screens{.Ray = AddRay(rig), .Accept = AddOffer(jobs)};
  AddWireScreen(screen, screens);
  // Has to follow AddWireScreen, which fills in WireScreen.
  screens.WireScreen->Add<Objectivebardisable>().ObjectiveBar = objectiveBar.Object();
  AddEnterExitButton(screen, jobs);
  AddJobStatus(screen, objectiveBar, *screens.Accept, jobs);
  screens.Ray->Mobile = AddHackPhone(screen);
  jobs.adBreak = AddAdCountdown(screen);
  BuildTutorial(objectiveBar.Object());
  return screens;
}

}  // namespace Kerbside
