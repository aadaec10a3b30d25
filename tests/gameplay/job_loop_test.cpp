/*
 * Plays jobs from the offer to the payout or the loss, along with the parts of the city that serve
 * them: the zone, the garage and its door, the police and the tutorial. Begin starts a game at a
 * saved job number and Take brings a test straight to a running job; Park then puts cars where a
 * trigger should notice them. Most timings are bracketed, with one check shortly before the
 * expected moment and one shortly after. Progress and pay are read from the saved record, so a
 * reward that was not saved would fail.
 */
#include "content/jobs/job_list.h"
#include "engine/audio/sound_source.h"
#include "gamekit/level/game_controller.h"
#include "gameplay/jobs/tutorial_controller.h"
#include "gameplay/world/garage_detector.h"
#include "gameplay/world/garage_door.h"
#include "gameplay/world/zone_trigger.h"
#include "packages/hud/map_marker.h"
#include "packages/vehicle/chase_driver.h"
#include "support/job_fixture.h"
#include "support/near.h"

namespace Kerbside {
namespace {

using LM::TutorialController;

class JobLoopTest : public JobTest {
 protected:
  // Taken from whether the job panel accepts input, so a panel that is still being faded in or out
  // is judged by that flag and not by its looks.
  static bool IsOffered() { return Jobs().JobPanel->IsInteractable; }
  static Vec3 GarageBay() { return Jobs().garage->Object().Position(); }
  static bool IsLost() { return Manager().CurrentGameState == GameState::GameLoose; }
};

TEST_F(JobLoopTest, AJobIsOfferedAcceptedCountedDownAndLost) {
  Begin(3);
  LM::Job& job = Jobs().Jobs[3];
  // In minutes, as the due time of 01:00 below shows. The job is changed before its offer comes,
  // five seconds in.
  job.JobTime = 1;
  // Turned away from the car's spawn point so that the two directions differ: the zone takes its
  // position from this point but its heading from the car's.
  job.ZonePrefabSpawnPoint->Turn({0, 45, 0});
  RunSeconds(4.9);
  EXPECT_FALSE(IsOffered());
  EXPECT_EQ(Jobs().GameTimerText->Text(), "00:00");
  RunSeconds(0.2);
  EXPECT_TRUE(IsOffered());
  EXPECT_EQ(Jobs().JobText->Text(), job.JobDescription);
  EXPECT_EQ(Jobs().DueTimeText->Text() + " " + Jobs().RewardText->Text(), "01:00 600");
  EXPECT_TRUE(Jobs().VehicleImage->Shows);

  Tap("Accept");
  EXPECT_FALSE(IsOffered());
  EXPECT_EQ(Jobs().GameTimerText->Text(), "00:59");
  EXPECT_EQ(Jobs().ObjectiveText->Text(), "Follow the map to drive to the vehicle. !");
  EXPECT_FALSE(Jobs().HomeMM->IsEnabled());
  EXPECT_THAT(JobCar().Position(), IsNear(job.SpawnPoint->Position(), 0.01f));
  const SceneObject& zone = Find<ZoneTrigger>().Object();
  EXPECT_THAT(zone.Position(), IsNear(job.ZonePrefabSpawnPoint->Position()));
  EXPECT_THAT(zone.Forward(), IsNear(job.SpawnPoint->Forward()));

  // The timer reads 00:59 on accepting, so 44 s later it reads 00:15, where the ink turns red and
  // the countdown sounds. One second earlier neither has happened.
  RunSeconds(43);
  EXPECT_NE(Jobs().GameTimerText->Ink, Color(1, 0, 0, 1));
  EXPECT_THAT(Heard(), IsEmpty());
  RunSeconds(1);
  EXPECT_EQ(Jobs().GameTimerText->Text(), "00:15");
  EXPECT_EQ(Jobs().GameTimerText->Ink, Color(1, 0, 0, 1));
  EXPECT_THAT(Heard(), ElementsAre("CountDown"));
  // 43 + 1 + 14.9 = 58.9 s leave the job running, and the next 0.1 s loses it.
  RunSeconds(14.9);
  EXPECT_FALSE(IsLost());
  RunSeconds(0.1);
  EXPECT_TRUE(IsLost());
  RunSeconds(2);
  // The timer stops at zero instead of running below it, and the lost job keeps its number, so it
  // can be tried again.
  EXPECT_EQ(Jobs().GameTimerText->Text(), "00:00");
  EXPECT_EQ(SavedRecord().JobNum, 3);
}

TEST_F(JobLoopTest, ASavedNumberOutsideTheListStartsItOver) {
  // The list holds ten jobs, 0 to 9. So 9 is kept, while 10, which is what finishing the last job
  // saves, and -3 both become 0, in the record as well.
  for (const auto& [saved, offered] : {std::pair(9, 9), std::pair(10, 0), std::pair(-3, 0)}) {
    Begin(saved);
    RunSeconds(5.1);
    EXPECT_EQ(Jobs().CurrentJob, offered);
    EXPECT_EQ(SavedRecord().JobNum, offered);
  }
}

TEST_F(JobLoopTest, TheGaragePaysOnceForTheStolenCarOrForTheOwnOneWithABattery) {
  Take(9);
  // The player's own car waits beside the bay for well over the second that a delivery takes, and
  // the job for a stolen car goes on.
  Park(*Jobs().PlayerVehicle, GarageBay() + Axis::Right * 4.0f);
  RunSeconds(3);
  EXPECT_TRUE(Jobs().JobRunning);

  // Checked inside the handler because the reward must already be saved when the objective reports
  // that it is complete.
  Jobs().Object().Find<TRN_GameController>()->Levels[0].Objectives[0].OnObjectiveComplete.Wire(
      [] { EXPECT_EQ(SavedRecord().Cash, 3000); });
  Park(JobCar(), GarageBay());
  // The car has to stand in the garage for a second: nothing is paid at 0.9 s, and 3000 is at 1.1
  // s.
  RunSeconds(0.9);
  EXPECT_EQ(Jobs().CompletedJobReward(), std::nullopt);
  RunSeconds(0.2);
  EXPECT_EQ(Jobs().CompletedJobReward(), 3000);
  EXPECT_EQ(SavedRecord().JobNum, 10);

  // Neither a second ending nor the zone, whose job is now past the end of the list, does anything.
  Jobs().JobComplete();
  Jobs().JobFail();
  Park(*Jobs().PlayerVehicle, Find<ZoneTrigger>().Object().Position());
  RunSeconds(1.2);
  EXPECT_EQ(SavedRecord().Cash, 3000);
  EXPECT_TRUE(IsOnScreen("LevelComplete"));
  EXPECT_FALSE(IsLost());

  Take(BatteryJob);
  // Taking the battery is what makes the player's own car the one to deliver, and lights the
  // garage's marker. The 300 below is this job's pay alone, as Take does not carry over the 3000.
  Jobs().BatteryTaken();
  EXPECT_TRUE(Jobs().garage->FinishMarker->IsActive());
  Park(*Jobs().PlayerVehicle, GarageBay());
  RunSeconds(1.1);
  EXPECT_EQ(SavedRecord().Cash, 300);
}

TEST_F(JobLoopTest, AJobWhoseTimeRunsOutInTheGarageIsNotPaid) {
  Take(HotWireJob);
  RunSeconds(0.5);
  // The job's time and the garage's one-second wait now run side by side, and the loss has to win.
  // The garage's CanRun ends up false, so it cannot pay afterwards.
  Jobs().GameTime = 1;
  Park(JobCar(), GarageBay());
  RunSeconds(3);
  EXPECT_FALSE(Jobs().garage->CanRun);
  EXPECT_TRUE(IsLost());
  EXPECT_EQ(SavedRecord().Cash, 0);
  EXPECT_EQ(SavedRecord().JobNum, 0);
}

TEST_F(JobLoopTest, AnOfferThatComesInAPauseLeavesTheGamePaused) {
  Begin();
  RunSeconds(4.9);
  Tap("Pause");
  const double paused = Clock::Now();
  RunSeconds(20);
  EXPECT_TRUE(IsOffered());
  // 20 real seconds of pause move the game clock by 0.2 s, a hundredth of the pace. The offer, 0.1
  // s of game time away, therefore comes after about 10 of them.
  EXPECT_NEAR(Clock::Now() - paused, 0.2, 0.001);
  // Selecting a job must not put the clock back to full speed while the pause is on.
  Jobs().SelectJob(0);
  EXPECT_LT(Clock::Scale(), 0.1);
}

TEST_F(JobLoopTest, ThePoliceGoForThePlayersCarAndStopWithTheJob) {
  Take(BatteryJob);
  Jobs().BatteryTaken();
  EXPECT_FALSE(FindInScenes<ChaseDriver>());

  Take(ChasedBatteryJob);
  // One police car loses its driver before the chase begins. The chase has to pass over it, and
  // the car is still inactive at the end.
  DestroyImmediate(Jobs().PoliceCars[2]->Find<ChaseDriver>());
  Jobs().BatteryTaken();
  EXPECT_TRUE(Jobs().PlayerCarMM->IsEnabled() && Jobs().HomeMM->IsEnabled());
  VehicleController& own = *Jobs().PlayerVehicle->Find<VehicleController>();
  ChaseDriver& driver = *Jobs().PoliceCars[0]->Find<ChaseDriver>();
  VehicleController& police = *driver.Object().Find<VehicleController>();
  EXPECT_EQ(driver.Target, Ref(own));
  Jobs().EnterExitVehicle();
  RunSeconds(3);
  EXPECT_GT(police.Speed(), 5);

  Jobs().JobFail();
  // The cars stop about half a second after the job ends: the engine still runs at 0.4 s and is
  // off at 0.6 s.
  RunSeconds(0.4);
  EXPECT_TRUE(own.IsEngineRunning);
  RunSeconds(0.2);
  EXPECT_FALSE(own.IsEngineRunning || own.CanControl ||
               own.Object().Find<SoundSource>()->IsEnabled());
  EXPECT_FALSE(driver.IsEnabled() || police.IsEnabled() || police.IsEngineRunning);
  EXPECT_EQ(police.Audio, AudioMode::Off);
  EXPECT_FALSE(Jobs().PoliceCars[2]->IsActive());

  Take(9);
  // With the player in the stolen car, the chase aims at that car instead of the player's own, and
  // the map marker for the own car stays off.
  Jobs().Player->Find<Occupant>()->Enter(*JobCar().Find<Enterable>());
  Jobs().VehicleTaken();
  EXPECT_EQ(Find<ChaseDriver>().Target, JobCar().Find<VehicleController>());
  EXPECT_FALSE(Jobs().PlayerCarMM->IsEnabled());
}

TEST_F(JobLoopTest, TheZoneSpeaksOnceAndOnlyToThePlayersOwnCar) {
  Take(HackJob);
  // The reference is kept from the start, because the zone deactivates itself once it has spoken
  // and is still inspected after that.
  const Ref<ZoneTrigger> zone = Find<ZoneTrigger>();
  EXPECT_THAT(Jobs().ObjectiveText->Text(),
              HasSubstr("Follow the map"));  // with the job's car in it
  Park(*Jobs().PlayerVehicle, zone->Object().Position());
  RunFrames(3);
  EXPECT_EQ(Jobs().ObjectiveText->Text(), Jobs().Jobs[HackJob].NextInstruction);
  EXPECT_EQ(zone->GrandParent, Jobs().PlayerVehicle);
  EXPECT_FALSE(zone->Object().IsActive());
}

TEST_F(JobLoopTest, TheGarageDoorOpensForTheFirstCarClosesBehindItAndCrushesNone) {
  Take(HotWireJob);
  GarageDoor& door = Find<GarageDoor>();
  const Vec3 doorway = door.Object().Position() + Axis::Up * 0.15f;
  Park(*Jobs().PlayerVehicle, doorway - Axis::Forward * 9.0f);
  RunSeconds(0.5);
  Park(JobCar(), doorway + Vec3(5, 0, -9));
  // 1.1 s after the first car came the door is fully raised. The second car, arriving halfway,
  // must not start the opening again, which would sound twice.
  RunSeconds(0.6);
  EXPECT_EQ(door.Door->LocalPosition().y, 0.3f);
  EXPECT_THAT(Heard(), ElementsAre("GarageOpen"));

  // One car now stands under the door and the other is far away, so the door comes down onto an
  // occupied doorway. The car must not be pushed out of its place by it.
  Park(*Jobs().PlayerVehicle, doorway);
  Park(JobCar(), {});
  RunSeconds(1.1);
  EXPECT_EQ(door.Door->LocalPosition().y, 0);
  EXPECT_THAT(Heard(), ElementsAre("GarageClose"));
  RunSeconds(2);
  EXPECT_THAT(Jobs().PlayerVehicle->Position(), IsNear(doorway, 0.1f));
  Park(*Jobs().PlayerVehicle, {0, 0, 20});
  RunFrames(3);
  // Once the doorway is clear, the closed door has to be solid again.
  EXPECT_TRUE(door.Door->Find<Collider>()->IsEnabled());
}

TEST_F(JobLoopTest, AJobWithoutCarOrPictureIsPlayedOnAndTheEditorHearsOfIt) {
  Options.IsEditor = true;
  Begin(2);
  // Removed after the start but before the offer, so both the picture and the car are missing when
  // the job asks for them. Without a car no zone is made either.
  Jobs().Jobs[2].Vehicle = {};
  Jobs().Jobs[2].VehicleImage = nullptr;
  RunSeconds(5.1);
  Tap("Accept");
  EXPECT_TRUE(Jobs().JobRunning);
  EXPECT_FALSE(FindInScenes<ZoneTrigger>());
  const std::string debug = "<b><color=#FF0000>LM : </color></b>";
  EXPECT_THAT(TakeLog(),
              testing::IsSupersetOf(
                  Lines{debug + "Accept Job Button Assigned of Object -> Accept",
                        debug + "Tutorials Already Completed!  ~ Called by TutorialController",
                        "Vehicle Image of Job 2not available!",
                        debug + "Vehicle Object of Job 2not available!", debug + "Job Accepted"}));
}

TEST_F(JobLoopTest, ABrokenJobsFileIsNamedWithItsFaultAndLeavesTheCityToDriveIn) {
  const std::pair<const char*, const char*> filesAndFaults[] = {
      {R"({"Jobs": [)", "jobs.json"},
      {R"({"Jobs": [{"Minutes": 3}, {"Kind": "Arson"}]})",
       "'jobs.json' cannot be used. Jobs[1].Kind"},
      {R"({"Jobs": [{"Minutes": 0}]})", "'jobs.json' cannot be used. Jobs[0].Minutes"},
      {R"({"Jobs": [{"Minutes": 3, "Paint": [1]}]})", "Jobs[0].Paint"},
      {R"({"Jobs": [{"Minutes": 3, "Place": {"Column": 2, "Row": 3, "Street": "West"}}]})",
       "Jobs[0].Place"},
      {R"({"Jobs": []})", "the list of jobs is empty"}};
  for (const auto& [file, fault] : filesAndFaults) {
    // Has to precede Begin, which starts the game that reads the file.
    UseSettings(JobPlan::ResourcePath, file);
    Begin(4);
    RunSeconds(5.1);
    EXPECT_THAT(TakeLog(), Contains(testing::AllOf(testing::StartsWith("E: "), HasSubstr(fault))));
    EXPECT_FALSE(IsOffered());
    // With no jobs to compare it with, the saved number is left alone instead of being reset to 0,
    // so a broken file does not cost the player progress.
    EXPECT_EQ(SavedRecord().JobNum, 4);
    Tap("Pause");
    EXPECT_TRUE(IsOnScreen("PauseScreen"));
  }
}

TEST_F(JobLoopTest, TheTutorialFadesFromStepToStepAndItsEndStartsTheJobs) {
  Begin(0, /*hasTutorial=*/true);
  TutorialController& tutorial = Find<TutorialController>();
  // Four times the usual wait for an offer, to show that the jobs hold back until the tutorial has
  // ended.
  RunSeconds(20);
  EXPECT_FALSE(IsOffered());
  for (int step = 1; step < tutorial.ChildCount; ++step) {
    // The first press leaves the current step. The second falls within the fade and must be
    // ignored, or a step would be skipped.
    Strike(Key::Enter);
    Strike(Key::Enter);  // too soon
    // At 0.4 s the next step has not appeared yet; at 1.1 s it is fully opaque and the previous
    // one is gone.
    RunSeconds(0.4);
    EXPECT_FALSE(tutorial.Childs[step]->IsActive());
    RunSeconds(0.7);
    EXPECT_FALSE(tutorial.Childs[step - 1]->IsActive());
    EXPECT_EQ(tutorial.Childs[step]->Find<CanvasGroup>()->Opacity(), 1);
  }
  // The flag stays set through the last step, so a tutorial left halfway is still due. The press
  // that ends it clears the flag.
  EXPECT_TRUE(SavedRecord().Tutorial);
  Strike(Key::Enter);
  EXPECT_FALSE(SavedRecord().Tutorial);
  // The first offer follows about 6 s after the closing press, bracketed here by 5.9 and 6.1.
  RunSeconds(5.9);
  EXPECT_FALSE(tutorial.Object().IsActive() || IsOffered());
  RunSeconds(0.2);
  EXPECT_TRUE(IsOffered());
}

TEST_F(JobLoopTest, ATutorialOfOneStepWithoutFadesOrOfNoneEndsAtOnce) {
  for (const int steps : {1, 0}) {
    Begin(0, /*hasTutorial=*/true);
    TutorialController& tutorial = Find<TutorialController>();
    tutorial.UseFade = false;
    // Destroyed immediately, so that the count falls with each pass and the loop can end.
    while (tutorial.Object().ChildCount() > steps)
      DestroyImmediate(Ref(tutorial.Object().Child(0)));
    RunSeconds(1);
    Strike(Key::Enter);
    EXPECT_FALSE(tutorial.Object().IsActive());
    RunSeconds(5);
    EXPECT_TRUE(IsOffered());
    // Gives 0 for the tutorial with one step and 1 for the empty one, which must report itself
    // exactly once.
    EXPECT_EQ(std::ranges::count(TakeLog(), "E: The tutorial has no steps, and is skipped."),
              1 - steps);
  }
}

}  // namespace
}  // namespace Kerbside
