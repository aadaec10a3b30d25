#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "gamekit/level/job_controller.h"
#include "gameplay/jobs/job.h"

namespace Kerbside {

class GarageDetector;
class MapMarker;

namespace LM {

// Offers one job for each time that the scene is loaded, counts it down, and ends it as paid or
// lost. It sits beside the kit's level flow, and holds what the other scripts need of the scene. A
// second one destroys its object.
class LM_GameController final : public Component, public IJobController {
 public:
  static inline Ref<LM_GameController> Instance;

  // Only in the editor.
  static void PrintMessage(std::string_view message);

  // The job loop, in job_controller.cpp. A job ends once: from VehicleTaken on, these do nothing
  // unless one is running.
  void StartGame();
  void OfferJob();
  void SelectJob(int index);
  void AcceptJob();
  void GameTimer();
  void VehicleTaken();
  void BatteryTaken();
  void JobComplete();
  void JobFail();
  void TurnOffEverything();

  std::optional<int> CompletedJobReward() const override;

  // The scene, in job_controller_scene.cpp.
  void ToggleEnterExitButton(bool toggle);
  void TogglePlayerControls(bool toggle);
  void ToggleCarControls(bool toggle);
  void InstantiateSpark(const Transform& place);
  void EnterExitVehicle();
  void ToggleCarSpriteImage();
  void Replay();
  void DelayAds();
  Ref<SceneObject> GetPlayer() const { return Player; }
  static void ToggleCanvasGroup(CanvasGroup& group, bool toggle);

  void DestroyAdBreak() override;

  // Set by the scene.
  bool UseMobileInput = false;  // always, outside the editor
  std::vector<Job> Jobs;
  Ref<SceneObject> Player;
  Ref<SceneObject> PlayerVehicle;
  Ref<Camera> PlayerCamera;
  Ref<Camera> CarCamera;
  Ref<Button> EnterExitButton;
  Ref<Image> EnterExitCarImage;
  Sprite EnterCarSprite;
  Sprite ExitCarSprite;
  Ref<SceneObject> PlayerControls;
  Ref<SceneObject> CarControls;
  ObjectTemplate SparkParticle;
  ObjectTemplate Zoneprefab;
  std::vector<Ref<SceneObject>> PoliceCars;
  Ref<CanvasGroup> JobPanel;
  Ref<Label> JobText;
  Ref<Label> DueTimeText;
  Ref<Label> RewardText;
  Ref<Image> VehicleImage;
  Ref<Label> ObjectiveText;
  Ref<Label> GameTimerText;
  Ref<MapMarker> HomeMM;  // may be empty
  Ref<SceneObject> adBreak;
  // These are looked up at the start, the last two only if they are empty.
  Ref<Button> AcceptJobBtn;
  Ref<GarageDetector> garage;
  Ref<MapMarker> PlayerCarMM;

  // The state of play, for others to read.
  int CurrentJob = 0;  // once that is completed, the next one, which may be past the end
  bool JobRunning = false;
  int GameTime = 0;  // seconds left
  int minutes = 0;
  int seconds = 0;
  bool HasBattery = false;
  bool isSit = false;

 private:
  void OnCreate() override;
  void OnStart() override;

  void HeadForGarage(std::string_view objective);
  void StopJob();

  bool _hasCompletedJob = false;
};

}  // namespace LM

using LM::LM_GameController;

}  // namespace Kerbside
