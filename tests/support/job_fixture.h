#pragma once

#include "gameplay/interaction/camera_raycast.h"
#include "gameplay/jobs/job_controller.h"
#include "packages/vehicle/enter_exit.h"
#include "support/game_fixture.h"

namespace Kerbside {

// The shipped level with its ads switched off. It has had no frame yet when Begin returns.
class JobTest : public GameTest {
 protected:
  // The shipped jobs of each kind, and one with a chase.
  enum { HotWireJob = 0, BatteryJob = 1, HackJob = 2, ChasedBatteryJob = 4 };

  JobTest();

  void Begin(int jobNumber = 0, bool hasTutorial = false);
  // On to where that job is running.
  void Take(int jobNumber);

  static LM_GameController& Jobs() { return *LM_GameController::Instance; }
  static CameraRaycast& Gaze() { return *Jobs().PlayerCamera->Object().Find<CameraRaycast>(); }
  static SceneObject& JobCar();
  static bool IsDriving(const SceneObject& car) {
    return Jobs().Player->Parent() == Ref<const SceneObject>(car);
  }

  // Puts the player somewhere with the crosshair on `aim`, both in the car's space.
  void Look(const SceneObject& car, Vec3 feet, Vec3 aim);
  static void Park(SceneObject& car, Vec3 position);
  // The one-shots that are being heard, by the name of their field.
  Lines Heard();
};

}  // namespace Kerbside
