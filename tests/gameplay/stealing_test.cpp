/*
 * Plays the car-theft jobs as a player would and checks hot-wiring, hacking and taking a battery,
 * including jobs that are lost halfway. A test takes a job, aims the player with Look, presses
 * keys or moves the mouse, and lets time pass between the stages. The stages depend on each other:
 * the door has to be looked at before the key does anything, and the wiring view has to be reached
 * before the wire is clicked. Several waits stop short of a stage's end on purpose, to show that
 * it has not come early or to lose the job inside it.
 */
#include "engine/physics/rigid_body.h"
#include "gameplay/interaction/car_interact.h"
#include "gameplay/interaction/car_wire.h"
#include "gameplay/interaction/wire_cutter.h"
#include "gameplay/jobs/tap_to_hack.h"
#include "gameplay/world/headlight_controller.h"
#include "packages/hud/map_marker.h"
#include "support/job_fixture.h"
#include "support/near.h"

namespace Kerbside {
namespace {

using LM::TapToHack;

class StealingTest : public JobTest {
 protected:
  // The hint, with the keys of the buttons that are lit.
  static std::string Offered() {
    // Folds three widgets into one text, so that a single comparison also catches a button that
    // should be dark. "HACK CAR E" is a hint with the interact button lit; a hidden hint with that
    // button still lit would read "- E", not "-".
    return (Gaze().Hint->IsActive() ? Gaze().HintText->Text() : "-") +
           (Gaze().InteractBtn->IsInteractable ? " E" : "") +
           (Jobs().EnterExitButton->IsInteractable ? " F" : "");
  }
  // From 2.2 the door is within reach. The first test uses the same aim from 4.5 and is offered
  // nothing.
  void LookAtDoor(const SceneObject& car) { Look(car, {-2.2f, 0, 0}, {-0.8f, 0.8f, 0}); }

  Vec2 OnScreen(Vec3 point) { return Camera::Main()->ScreenPointOf(point).value(); }
  void CutTheWire() {
    // The click goes through the current main camera, so this works once that camera shows the
    // wire, after the break-in has moved it to the panel.
    Click(OnScreen(Find<WireCutter>().Object().Find<Collider>()->WorldBounds().Centre()));
  }
  void DragTheEndOntoTheContact() {
    const Vec2 from = OnScreen(Find<CarWire>().Object().Position());
    const Vec2 to = OnScreen(FindObjectByTag("Connect")->Position());
    PressMouse(from);
    // The pointer travels in ten moves, to 0.1, 0.2 and so on up to 1.0 of the way. The cast keeps
    // the division from being done in integers, which would give 0 for the first nine.
    for (int step = 1; step <= 10; ++step)
      MoveMouse(glm::mix(from, to, static_cast<float>(step) / 10));
    ReleaseMouse();
  }

  TapToHack& StartHack(const std::optional<std::string>& text) {
    Take(HackJob);
    TapToHack& hack = *Gaze().Mobile->Find<TapToHack>();
    // Set before the key is pressed, because the hack takes up its text when it starts. An empty
    // optional stands for a text that is absent.
    hack.TextFile = text;
    LookAtDoor(JobCar());
    EXPECT_EQ(Offered(), "HACK CAR E");
    Strike(Key::E);
    EXPECT_FALSE(Jobs().PlayerControls->IsActive());
    // Long enough for the phone to come up, so the caller gets a hack that is ready to type.
    RunSeconds(0.55);
    return hack;
  }
  // For so many typing steps, which at this frame rate are two frames each.
  void HoldGauge(TapToHack& hack, float value, int steps) {
    for (int frame = 0; frame < 2 * steps; ++frame) {
      // The gauge falls by 0.2 a second, so a sixtieth of that is added in advance and the frame
      // ends near the wanted value. Setting it again each frame keeps it there; a value of 0.501
      // would otherwise slip out of the window at once.
      hack.SliderFill->SetValue(value + 0.2f / 60);
      RunFrame();
    }
  }
};

TEST_F(StealingTest, WhatWasDetectedStaysUntilTheRayHitsNothing) {
  Take(HotWireJob);
  Look(JobCar(), {-4.5f, 0, 0}, {-0.8f, 0.8f, 0});
  EXPECT_EQ(Offered(), "-");
  LookAtDoor(JobCar());
  EXPECT_EQ(Offered(), "BREAK GLASS E");
  EXPECT_EQ(Gaze().Crosshair->Tint, Gaze().DetectedColor);
  // This ray ends on the ground next to the player. It still hits something, so the door stays
  // detected; the next one goes up and away, meets nothing and clears it.
  Look(JobCar(), {-2.2f, 0, 0}, {-2.2f, 0, 0.5f});
  EXPECT_EQ(Offered(), "BREAK GLASS E");
  Look(JobCar(), {-2.2f, 0, 0}, {-9, 3, 0});
  EXPECT_EQ(Offered(), "-");
  EXPECT_FALSE(Gaze().DetectedObject);

  LookAtDoor(*Jobs().PlayerVehicle);
  EXPECT_EQ(Offered(), "ENTER CAR F");
  // The same key gets in on the first turn and out on the second, and the sprite, the controls and
  // the headlights have to follow both ways.
  for (const bool isSeated : {true, false}) {
    Strike(Key::F);
    EXPECT_EQ(IsDriving(*Jobs().PlayerVehicle), isSeated);
    EXPECT_EQ(Jobs().EnterExitCarImage->Shows,
              isSeated ? Jobs().ExitCarSprite : Jobs().EnterCarSprite);
    EXPECT_EQ(Jobs().CarControls->IsActive(), isSeated);
    EXPECT_EQ(Jobs().PlayerControls->IsActive(), !isSeated);
    RunSeconds(0.5);
    EXPECT_EQ(Jobs().PlayerVehicle->FindInChildren<HeadlightController>()->Anim->IsFlagSet("Open"),
              isSeated);
  }
  EXPECT_EQ(Offered(), "-");
}

TEST_F(StealingTest, ABreakInRunsFromTheWindowToTheEngine) {
  Take(HotWireJob);
  CarInteract& door = *JobCar().FindInChildren<CarInteract>();
  LookAtDoor(JobCar());
  Jobs().ToggleEnterExitButton(true);  // as after a look at the player's own car
  Strike(Key::E);
  EXPECT_THAT(Heard(), ElementsAre("GlassBreak", "CarAlarm"));
  // The hint text stays, but both buttons go dark, including the one lit by hand above, so the
  // break-in cannot be started twice.
  EXPECT_EQ(Offered(), "BREAK GLASS");
  EXPECT_FALSE(door.WindShield->IsActive());
  EXPECT_EQ(FindObjectByName("Hammer")->Position(), door.WindShield->Position());

  // The door opens between 0.9 and 1.4 seconds after the key, still seen through the player's
  // camera. At 3.4 seconds the wire box has not begun to move, and by 4.1 the view has arrived at
  // the panel.
  RunSeconds(0.9);
  EXPECT_FALSE(door.open);
  RunSeconds(0.5);
  EXPECT_TRUE(door.open);
  EXPECT_EQ(Camera::Main(), Jobs().PlayerCamera);
  RunSeconds(2);
  EXPECT_FALSE(door.WireBoxAnim->IsEnabled());
  RunSeconds(0.7);
  EXPECT_THAT(Camera::Main()->Object().Position(),
              IsNear(JobCar().Find<Enterable>()->CameraPosition->Position()));
  EXPECT_TRUE(IsOnScreen("CutTheWire"));
  EXPECT_FALSE(IsOnScreen("Hammer") || IsOnScreen("Walk") || IsOnScreen("EnterExit"));

  // A click beside the wire must not cut it; the next one is aimed at the wire's own collider.
  Click({640, 130});
  EXPECT_FALSE(IsOnScreen("WiresToConnect"));
  CutTheWire();
  EXPECT_THAT(Heard(), ElementsAre("WireCut"));
  EXPECT_TRUE(IsOnScreen("StartThisCar"));
  EXPECT_FALSE(IsOnScreen("CutTheWire") || IsOnScreen("Wire") || IsOnScreen("DragTheEnd"));
  Tap("StartCar");
  EXPECT_FALSE(IsOnScreen("StartThisCar"));
  EXPECT_TRUE(IsOnScreen("DragTheEnd"));

  // Held as a Ref because the object is destroyed during the test, and the reference can then be
  // asked whether it still exists.
  const Ref<CarWire> end = Find<CarWire>();
  DragTheEndOntoTheContact();
  // Touches the contact a second time by hand. One spark in the list shows that the connection is
  // made once.
  end->OnTriggerEnter(*FindObjectByTag("Connect")->Find<Collider>());
  EXPECT_THAT(Heard(), ElementsAre("SparkSound"));
  EXPECT_FALSE(IsDriving(JobCar()));
  RunSeconds(0.5);
  EXPECT_TRUE(IsDriving(JobCar()));
  EXPECT_EQ(Camera::Main(), Jobs().CarCamera);
  EXPECT_EQ(Gaze().WireCamera->Parent(), Ref(Gaze().Object()));
  EXPECT_EQ(Jobs().ObjectiveText->Text(), "Follow the map to Drive Car Back To Garage !");
  EXPECT_FALSE(end->WirePhysics->IsEnabled() || door.open || Gaze().IsEnabled());
  // Together with the half second above this is 3.2 seconds after the contact, when the rig is
  // still there; at 3.5 it has gone.
  RunSeconds(2.7);
  EXPECT_TRUE(end);
  RunSeconds(0.3);
  EXPECT_FALSE(IsOnScreen("WireRig"));
}

// Left touching another, as a car that coasted into it is, the car creeps while the two push
// apart, and may be shoved again by the player's.
TEST_F(StealingTest, TheHotWiringViewStaysOnThePanelOfACarThatIsPushed) {
  Take(HotWireJob);
  SceneObject& car = JobCar();
  // Places the player's car against the back of the job's car, slightly to one side, so that the
  // two push each other apart while the view is on the panel.
  Jobs().PlayerVehicle->SetPose(car.ToWorld({0.6f, 0.3f, -3.2f}), car.Rotation());
  LookAtDoor(car);
  Strike(Key::E);
  RunSeconds(3.6);
  const SceneObject& panel = *car.Find<Enterable>()->CameraPosition;
  // The view is compared with the panel every second, as the panel itself moves with the car. A
  // camera left at the place where the panel used to be would fall behind by more than the 0.01
  // allowed.
  for (int second = 0; second < 10; ++second) {
    RunSeconds(1);
    EXPECT_THAT(Camera::Main()->Object().Position(), IsNear(panel.Position(), 0.01f));
  }
  // A sideways shove moves the car much faster than the creeping does, and the direction of the
  // view is checked as well as its place.
  car.Find<RigidBody>()->SetVelocity(car.Right() * 3.0f);
  RunSeconds(1);
  EXPECT_THAT(Camera::Main()->Object().Position(), IsNear(panel.Position(), 0.01f));
  EXPECT_THAT(Camera::Main()->Object().Forward(), IsNear(panel.Forward(), 0.01f));
  EXPECT_TRUE(IsOnScreen("CutTheWire"));
}

TEST_F(StealingTest, TheBatteryIsWithinReachOnlyUnderAnOpenHood) {
  Take(BatteryJob);
  const Ref<SceneObject> battery = JobCar().FindChild("Battery");
  const Vec3 place = battery->LocalPosition();
  const auto lookAt = [&](Vec3 aim) {
    // The player stands 1.2 in front of the battery. The factor of (1, 0, 1) drops the battery's
    // height, so the feet stay at the car's own level.
    Look(JobCar(), place * Vec3(1, 0, 1) + Axis::Forward * 1.2f, aim);
  };
  const auto workHood = [&](Vec3 aim, const char* sound) {
    lookAt(aim);
    EXPECT_EQ(Offered(), "HOOD E");
    Strike(Key::E);
    EXPECT_THAT(Heard(), ElementsAre(sound));
    RunSeconds(1);
  };
  // With the hood down, a look at the battery meets the hood, so the same aim first opens it and
  // later finds the battery. The raised hood is met higher up, at 1.9. Closing it in between
  // proves that the battery is covered again.
  workHood(place, "DoorOpen");
  workHood({0, 1.9f, 1.4f}, "DoorClose");
  workHood(place, "DoorOpen");
  EXPECT_EQ(Offered(), "TAKE BATTERY E");

  Strike(Key::E);
  EXPECT_TRUE(Jobs().HasBattery);
  EXPECT_EQ(battery->Parent(), Jobs().Player);
  EXPECT_FALSE(battery->IsActive() || JobCar().Find<MapMarker>()->IsEnabled());
  EXPECT_EQ(Jobs().ObjectiveText->Text(), "Follow the map to Take Battery Back To Garage !");
  EXPECT_TRUE(Gaze().IsEnabled());
  // What was detected normally stays until a ray hits nothing, so time has to pass before checking
  // that the battery taken away is no longer offered.
  RunSeconds(0.5);
  EXPECT_EQ(Offered(), "-") << "the battery is still offered";
}

TEST_F(StealingTest, AClickActsOnlyWithoutTouchInput) {
  for (const bool isEditor : {false, true}) {
    // Chosen before the job is taken. With false the click is ignored and the gaze stays enabled;
    // with true it acts on the door like the key and the gaze is switched off.
    Options.IsEditor = isEditor;
    Take(HotWireJob);
    LookAtDoor(JobCar());
    Click({500, 300});
    EXPECT_EQ(Gaze().IsEnabled(), !isEditor);
  }
}

TEST_F(StealingTest, AHackTypesOnlyWithinItsWindowAndThenStartsTheCar) {
  TapToHack& hack = StartHack("aé€d");
  EXPECT_EQ(hack.TimerText->Text(), "01:00");
  // A press lifts the gauge by about 0.06 while it falls 0.2 a second. From 0.2 that gives 0.26
  // less 0.02 for some six frames, or 0.24; the click adds another 0.06, and 1.1 seconds take
  // 0.22, which leaves 0.08.
  hack.SliderFill->SetValue(0.2f);
  Strike(Key::Space);
  RunFrames(5);
  EXPECT_NEAR(hack.SliderFill->Value(), 0.24, 0.008);
  Click({640, 200});  // on the gauge itself
  RunSeconds(1.1);
  EXPECT_NEAR(hack.SliderFill->Value(), 0.08, 0.012);

  // The window runs from 0.5 to 0.8. Values just outside, 0.49 and 0.81, type nothing in five
  // steps, while 0.501 and 0.799 type one character a step. The letters take one, two, three and
  // one bytes, so typing by bytes would tear them apart.
  HoldGauge(hack, 0.49f, 5);
  HoldGauge(hack, 0.81f, 5);
  EXPECT_EQ(hack.ScreenText->Text(), "");
  HoldGauge(hack, 0.501f, 2);
  EXPECT_EQ(hack.ScreenText->Text(), "aé");
  HoldGauge(hack, 0.799f, 2);
  EXPECT_EQ(hack.ScreenText->Text(), "aé€d");
  EXPECT_EQ(hack.SliderValueText->Text(), "01");
  EXPECT_FALSE(hack.Stop);
  // Typing the last letter does not finish the hack; the step after it finds nothing left to type
  // and stops it.
  HoldGauge(hack, 0.6f, 1);
  EXPECT_TRUE(hack.Stop);

  const std::string stoppedAt = hack.TimerText->Text();
  // The car starts about two seconds after the stop, and the timer's text must not change in that
  // time.
  RunSeconds(1.9);
  EXPECT_FALSE(IsDriving(JobCar()));
  RunSeconds(0.2);
  EXPECT_TRUE(IsDriving(JobCar()));
  EXPECT_TRUE(Jobs().CarControls->IsActive());
  EXPECT_EQ(hack.Object().LocalPosition(), TapToHack::Hidden);
  EXPECT_EQ(hack.TimerText->Text(), stoppedAt);
}

TEST_F(StealingTest, AHackGivenAnotherTextTypesOnFromWhereItWas) {
  TapToHack& hack = StartHack("abcdefghijklmnopqrstuvwxyz0123");
  HoldGauge(hack, 0.6f, 2);
  // Longer than the first, so that it cannot be held where that one was.
  hack.WordToType = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  // Two letters are already typed, so the new text goes on at its third: "ab" is followed by "CD".
  HoldGauge(hack, 0.6f, 2);
  EXPECT_EQ(hack.ScreenText->Text(), "abCD");
  // Shorter than the four letters already typed, so the next step counts as the end and reads
  // nothing past the text.
  hack.WordToType = "xyz";
  HoldGauge(hack, 0.6f, 1);
  EXPECT_TRUE(hack.Stop);
  EXPECT_EQ(hack.ScreenText->Text(), "abCD");
}

TEST_F(StealingTest, AHackLeftAloneLosesTheJobAfterAMinute) {
  TapToHack& hack = StartHack("text");
  // With the 0.55 seconds of StartHack, 60.35 have passed since the key was pressed, yet a second
  // is still shown. The minute therefore does not count from the key.
  RunSeconds(59.8);
  EXPECT_EQ(hack.TimerText->Text(), "00:01");
  EXPECT_TRUE(Jobs().JobRunning);
  RunSeconds(0.8);
  EXPECT_EQ(hack.TimerText->Text(), "00:00");
  EXPECT_EQ(Manager().CurrentGameState, GameState::GameLoose);
  EXPECT_EQ(hack.Object().LocalPosition(), TapToHack::Hidden);
}

TEST_F(StealingTest, AHackWithoutTextSaysSoAndCanStillBeWon) {
  TapToHack& hack = StartHack(std::nullopt);
  EXPECT_THAT(TakeLog(), Contains(testing::StartsWith("E: The hack has no text")));
  // With nothing to type, the first step inside the window already finishes the hack.
  HoldGauge(hack, 0.6f, 1);
  RunSeconds(2.1);
  EXPECT_TRUE(IsDriving(JobCar()));
}

TEST_F(StealingTest, AHackGoesAwayWithTheJobThatWasLost) {
  TapToHack& hack = StartHack("abc");
  HoldGauge(hack, 0.6f, 1);
  Jobs().JobFail();
  // The gauge is held inside the window for three more steps, which would type "bc" if the lost
  // job had not stopped the hack.
  HoldGauge(hack, 0.6f, 3);
  EXPECT_EQ(hack.ScreenText->Text(), "a");
  EXPECT_TRUE(hack.Stop);
  RunSeconds(0.6);
  EXPECT_EQ(hack.Object().LocalPosition(), TapToHack::Hidden);
  const std::string stoppedAt = hack.TimerText->Text();
  RunSeconds(5);
  EXPECT_EQ(hack.TimerText->Text(), stoppedAt);

  // Lost while the phone was still coming up.
  Take(HackJob);
  LookAtDoor(JobCar());
  Strike(Key::E);
  // The job ends before the phone has finished rising. The checks at 0.6 and 1.2 seconds make sure
  // that the opening routine does not start the hack after all, and that the phone goes down
  // again.
  Jobs().JobFail();
  RunSeconds(0.6);
  const TapToHack& late = *Gaze().Mobile->Find<TapToHack>();
  EXPECT_TRUE(late.Stop);
  EXPECT_EQ(late.ScreenText->Text(), "");
  RunSeconds(0.6);
  EXPECT_EQ(late.Object().LocalPosition(), TapToHack::Hidden);
}

TEST_F(StealingTest, AHackOrAHotWiringThatFinishesAfterTheJobStartsNothing) {
  // One step types the single letter and the second ends the hack, so the job is lost during the
  // two seconds before the car would start.
  HoldGauge(StartHack("a"), 0.6f, 2);
  Jobs().JobFail();
  RunSeconds(2.2);
  EXPECT_FALSE(IsDriving(JobCar()));

  Take(HotWireJob);
  LookAtDoor(JobCar());
  Strike(Key::E);
  RunSeconds(4.2);
  CutTheWire();
  DragTheEndOntoTheContact();
  // Shows that the contact was made, so the failure falls within the half second between the spark
  // and driving off.
  EXPECT_FALSE(Find<CarWire>().CanRun);
  Jobs().JobFail();
  RunSeconds(1);
  EXPECT_FALSE(IsDriving(JobCar()));
}

}  // namespace
}  // namespace Kerbside
