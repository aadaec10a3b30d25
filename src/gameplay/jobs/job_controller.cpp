/*
 * Runs a job from its offer to its pay or loss. StartGame leads to the offer of the job whose
 * number is saved, AcceptJob places its car, if it has one, and starts the one-second GameTimer,
 * and VehicleTaken or BatteryTaken sends the player home. JobComplete and JobFail both pass
 * through StopJob, which clears JobRunning, so whichever comes first shuts out the other.
 * CurrentJob is the running job's index until that is paid, and the next one's from then on.
 */
#include "gameplay/jobs/job_controller.h"

#include "engine/audio/sound_source.h"
#include "engine/scripting.h"
#include "engine/tween/tween.h"
#include "gamekit/audio/kit_audio.h"
#include "gamekit/game_time_scale.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gameplay/jobs/countdown.h"
#include "gameplay/world/garage_detector.h"
#include "packages/hud/map_marker.h"
#include "packages/vehicle/chase_driver.h"

namespace Kerbside::LM {
namespace {

constexpr double OfferDelay = 5;
constexpr double PanelFadeSeconds = 1;
constexpr double TurnOffDelay = 0.5;
constexpr int UrgentSeconds = 15;
constexpr Color UrgentInk{1, 0, 0, 1};

// Input switches at once while the opacity takes its second, so a panel that is fading out can't
// be pressed again.
void FadePanel(CanvasGroup& panel, bool isShown) {
  Tween::Fade(panel, isShown ? 1 : 0, PanelFadeSeconds);
  panel.BlocksPointer = panel.IsInteractable = isShown;
}

void Immobilise(VehicleController& car) { car.CanControl = car.IsEngineRunning = false; }

}  // namespace

void LM_GameController::StartGame() {
  PrintMessage("Game Started");
  CallAfter("OfferJob", OfferDelay, [this] { OfferJob(); });
}

// The saved number may be one past the end after the last job is paid. With three jobs, finishing
// index 2 saves 3, and the next offer turns that into 0 and saves it, so the list starts over.
void LM_GameController::OfferJob() {
  PrintMessage("Job Offered");
  if (Jobs.empty()) return Log::Error("There is no job to offer: the list of jobs is empty.");
  CurrentJob = SaveData::Instance().JobNum;
  if (CurrentJob < 0 || CurrentJob >= std::ssize(Jobs)) {
    CurrentJob = SaveData::Instance().JobNum = 0;
    TRN_SaveSystem::SaveProgress();
  }
  SelectJob(CurrentJob);
}

void LM_GameController::SelectJob(int index) {
  // An offer can fall due behind the pause screen, and must not set the game going again there.
  if (!IsGamePaused()) SetTimeScaleUnlessHeld(1);
  const Job& job = Jobs.at(index);
  JobText->SetText(job.JobDescription);
  DueTimeText->SetText(ClockText(job.JobTime, 0));
  RewardText->SetText(std::to_string(job.JobReward));
  if (job.VehicleImage) {
    VehicleImage->Shows = job.VehicleImage();
  } else {
    Log::Info(Format("Vehicle Image of Job {0}not available!", index));
  }
  FadePanel(*JobPanel, true);
}

void LM_GameController::AcceptJob() {
  const Job& job = Jobs.at(CurrentJob);
  if (job.Vehicle) {
    job.Vehicle.SpawnAt(job.SpawnPoint->Position(), job.SpawnPoint->Rotation());
    Zoneprefab.SpawnAt(job.ZonePrefabSpawnPoint->Position(), job.SpawnPoint->Rotation());
  } else {
    PrintMessage(Format("Vehicle Object of Job {0}not available!", CurrentJob));
  }
  EnterExitButton->Object().SetActive(true);
  JobRunning = true;
  // Minutes become seconds here: a JobTime of 2 gives 120, and as GameTimer counts down before it
  // writes, the first text is 01:59.
  GameTime = job.JobTime * 60;
  CallEvery("GameTimer", 0, 1, [this] { GameTimer(); });
  FadePanel(*JobPanel, false);
  ObjectiveText->SetText("Follow the map to drive to the vehicle. !");
  GameManager::Instance().GC->ButtonPressedSFX();
  if (HomeMM) HomeMM->SetEnabled(false);
  PrintMessage("Job Accepted");
}

void LM_GameController::GameTimer() {
  if (IsGamePaused()) return;
  --GameTime;
  minutes = GameTime / 60;
  seconds = GameTime % 60;
  GameTimerText->SetText(ClockText(minutes, seconds));
  // The last fifteen seconds, 15 down to 1, turn the text red and play a sound each. Zero is left
  // out, as it belongs to JobFail.
  if (GameTime >= 1 && GameTime <= UrgentSeconds) {
    GameTimerText->Ink = UrgentInk;
    PlayEffect(SoundType::CountDown);
  }
  if (GameTime == 0) JobFail();
}

void LM_GameController::VehicleTaken() {
  if (!JobRunning) return;
  HeadForGarage("Follow the map to Drive Car Back To Garage !");
  if (PlayerCarMM) PlayerCarMM->SetEnabled(false);
  PrintMessage("Vehicle Taken");
}

void LM_GameController::BatteryTaken() {
  if (!JobRunning) return;
  // Set only after the test above, so a battery picked up outside a job doesn't count.
  HasBattery = true;
  HeadForGarage("Follow the map to Take Battery Back To Garage !");
  PrintMessage("Battery Taken");
}

void LM_GameController::HeadForGarage(std::string_view objective) {
  ObjectiveText->SetText(objective);
  garage->TurnOnMarker();
  // Undoes what AcceptJob did to this marker: home is off the map only while the player is on the
  // way out.
  if (HomeMM) HomeMM->SetEnabled(true);
  if (!Jobs.at(CurrentJob).PoliceChase) return;

  // A battery is taken on foot, and goes home in the player's own car.
  const Ref<VehicleController> driven = Player->FindInParents<VehicleController>();
  // The target is set before the car is activated, so a chaser already has someone to follow when
  // it wakes. Police without a ChaseDriver are only made visible.
  for (const Ref<SceneObject>& police : PoliceCars) {
    if (const Ref<ChaseDriver> driver = police->Find<ChaseDriver>()) {
      driver->Target = driven ? driven : PlayerVehicle->Find<VehicleController>();
    }
    police->SetActive(true);
  }
}

void LM_GameController::JobComplete() {
  if (!JobRunning) return;
  Log::Info("Job Completed");
  // This must come before the reward is paid: it clears JobRunning, so a second call stops at the
  // test above and can't pay twice.
  StopJob();
  // Reads the reward at the old index and then moves on. Finishing index 1 pays that job and
  // leaves CurrentJob at 2, which is saved as the next offer.
  const int reward = Jobs.at(CurrentJob++).JobReward;
  _hasCompletedJob = true;
  SaveData& saved = SaveData::Instance();
  saved.JobNum = CurrentJob;
  saved.Cash = SaveData::Credited(saved.Cash, reward);
  TRN_SaveSystem::SaveProgress();
  GameManager::Instance().GC->UpdateCash();
  GameManager::Instance().ObjectiveComplete();
  PrintMessage("Job Completed");
}

// Neither CurrentJob nor the save changes, so a lost job is the one offered again when the scene
// is next loaded.
void LM_GameController::JobFail() {
  if (!JobRunning) return;
  StopJob();
  GameManager::Instance().GameLoose(0);
  PrintMessage("Job Failed");
}

// The flag and the clock stop at once, but cars and police go on for half a second more before
// they are turned off.
void LM_GameController::StopJob() {
  JobRunning = false;
  CancelCalls("GameTimer");
  CallAfter("TurnOffEverything", TurnOffDelay, [this] { TurnOffEverything(); });
}

void LM_GameController::TurnOffEverything() {
  // The player's object sits beneath a car's only while they are in it. On foot nothing is found,
  // and just the police are dealt with.
  if (const Ref<VehicleController> driven = Player->FindInParents<VehicleController>()) {
    Immobilise(*driven);
    for (const Ref<SoundSource>& source : driven->Object().FindAllInChildren<SoundSource>()) {
      source->SetEnabled(false);
    }
  }
  for (const Ref<SceneObject>& police : PoliceCars) {
    const Ref<ChaseDriver> driver = police->Find<ChaseDriver>();
    if (!driver) {
      police->SetActive(false);
      continue;
    }
    driver->SetEnabled(false);
    // Read without a test, so a police object that has a ChaseDriver must carry a
    // VehicleController too. Such cars stay in view, standing still and silent.
    VehicleController& car = *police->Find<VehicleController>();
    Immobilise(car);
    car.Audio = AudioMode::Off;
    car.SetEnabled(false);
  }
}

// JobComplete has already moved CurrentJob on, so the paid job is one back. The flag guards
// against a reward being read before any job is paid, when CurrentJob - 1 could be -1.
std::optional<int> LM_GameController::CompletedJobReward() const {
  if (!_hasCompletedJob) return std::nullopt;
  return Jobs.at(CurrentJob - 1).JobReward;
}

}  // namespace Kerbside::LM
