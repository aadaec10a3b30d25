#pragma once

#include "engine/audio/sound_output.h"
#include "engine/scene/scene_loader.h"
#include "gamekit/audio/sfx_controller.h"
#include "gamekit/game_manager.h"
#include "gamekit/save/save_data.h"
#include "gamekit/settings/trn_settings.h"
#include "support/mediation_fixture.h"

namespace Kerbside {

// The game as it is shipped, though still in the scene "Empty".
class GameTest : public LiveKitTest {
 protected:
  GameTest();

  void StartIn(Scenes scene);
  // Fails the test when it does not come within `seconds`.
  void RunUntilScene(Scenes scene, double seconds = 10);
  // Started directly, with the start-up ad closed and the first ads loaded.
  void StartWithAdsIn(Scenes scene);

  static GameManager& Manager() { return GameManager::Instance(); }
  static TRN_SFXController& Audio() { return *TRN_SFXController::Instance; }
  // What the file holds, whatever is in memory.
  static SaveData SavedRecord();

  // The shows asked of the facade since the last take, each as "Interstitial PauseScreen".
  Lines TakeShows();
  // Runs a frame, and returns the gain of the music in it: 0 when none is playing.
  float ListenToMusic();
  // The same for the last sound playing once.
  float ListenToEffects();

 private:
  float Listen(bool toLoops);
};

}  // namespace Kerbside
