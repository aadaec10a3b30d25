#pragma once

#include "gamekit/level/level_records.h"

// For a game with a sandbox mode. The level flow runs none.
namespace Kerbside::QuorvikInteractive::Tarnwick::Controllers {

BOOST_DEFINE_FIXED_ENUM_CLASS(Sequences, int32_t, Sequential, Random)

struct Task {
  Ref<SceneObject> TaskObject;
  std::string TaskBrief;
};

struct SandboxData {
  Sequences TaskSequence = Sequences::Sequential;
  std::vector<Task> TaskData;
  float GameplayMinutes = 4;
  std::string GameTime;
  Ref<SceneObject> Sun;
  PlayerSpawn PrimaryPlayer;
  double totalGameSeconds = 0;
  double secondsPerSecond = 0;
  double seconds = 0;
  double minutes = 0;
  double hours = 0;
  double days = 0;
  double months = 0;
  double years = 0;
};

}  // namespace Kerbside::QuorvikInteractive::Tarnwick::Controllers
