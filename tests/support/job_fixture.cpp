/*
 * Plays the jobs of the shipped level up to a chosen point and gives tests the means to aim, park
 * and listen there. Begin starts the level and stores the job, Take goes on to accept it, and Look
 * then places the player and the crosshair relative to a car.
 */
#include "support/job_fixture.h"

#include "content/jobs/job_car.h"
#include "engine/audio/sound_output.h"
#include "gamekit/save/save_system.h"
#include "gameplay/world/sfx_controller.h"

namespace Kerbside {

JobTest::JobTest() {
  UseConfig(R"({"LocalProjectFile": "../tests/play/project_without_ads.json"})");
}

void JobTest::Begin(int jobNumber, bool hasTutorial) {
  StartIn(Scenes::GamePlay);
  SaveData& saved = SaveData::Instance();
  saved.JobNum = jobNumber;
  saved.Tutorial = hasTutorial;
  saved.Cash = 0;
  // Set and saved before the first frame, so that the frames to come find this job, this tutorial
  // flag and no cash.
  TRN_SaveSystem::SaveProgress();
}

void JobTest::Take(int jobNumber) {
  Begin(jobNumber);
  RunSeconds(5.1);
  Tap("Accept");
  RunSeconds(1);
  // A failure here ends only Take; the calling test runs on.
  ASSERT_TRUE(Jobs().JobRunning);
}

SceneObject& JobTest::JobCar() { return *FindObjectByName(JobCarName); }

void JobTest::Look(const SceneObject& car, Vec3 feet, Vec3 aim) {
  Jobs().Player->SetPosition(car.ToWorld(feet));
  RunFrames(3);
  // The aim is worked out after the frames above, so a car that moved during them is still hit.
  Gaze().Object().TurnTowards(car.ToWorld(aim));
  RunFrames(3);
}

void JobTest::Park(SceneObject& car, Vec3 position) { car.SetPose(position, Quat()); }

Lines JobTest::Heard() {
  struct Ear final : SoundOutput {
    void Play(std::span<const Voice> voices) override {
      const SFX_Controller& sfx = *SFX_Controller::Instance;
      const std::pair<const char*, SharedClip> clips[] = {
          {"WireCut", sfx.WireCut},        {"SparkSound", sfx.SparkSound},
          {"DoorOpen", sfx.DoorOpen},      {"DoorClose", sfx.DoorClose},
          {"CarAlarm", sfx.CarAlarm},      {"GlassBreak", sfx.GlassBreak},
          {"GarageOpen", sfx.GarageOpen},  {"GarageClose", sfx.GarageClose},
          {"CountDown", Audio().CountDown}};
      for (const Voice& voice : voices) {
        for (const auto& [name, clip] : clips) {
          // Clips are matched by identity. Two voices of one clip give its name twice, and voices
          // of other clips are left out.
          if (voice.Clip == clip) Names.push_back(name);
        }
      }
    }
    Lines Names;
  } ear;
  Game->RunFrame(FrameSeconds, nullptr, &ear);
  return ear.Names;
}

}  // namespace Kerbside
