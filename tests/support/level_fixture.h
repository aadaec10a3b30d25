#pragma once

#include "gamekit/level/game_controller.h"
#include "support/game_fixture.h"

namespace Kerbside {

// The level flow in a small scene: two levels and a survival level of two objectives each, three
// players, and bare panels named like their fields. The other scenes are empty, and no ad network
// is started.
class LevelTest : public GameTest {
 protected:
  using Change = std::function<void(TRN_GameController&)>;

  LevelTest();

  // A new run that starts in the level, after `change` to its description.
  void Begin(Change change = {});
  // The level's scene anew, as if entered from `from`.
  void Enter(Scenes from);
  void Win();

  static TRN_GameController& Flow() { return *Manager().GC; }
  // Those of the end, pause and briefing panels that are up.
  static Lines Panels();
  // Of those that the flow plays, the last.
  static bool HasPlayed(const SharedClip& effect) { return Audio().SFXAudioSource->Clip == effect; }

  // The markers of the objectives whose event was raised.
  Lines Completed;

 private:
  void Build();
  LevelData Describe(const std::string& name, float x);

  Change _change;
};

}  // namespace Kerbside
