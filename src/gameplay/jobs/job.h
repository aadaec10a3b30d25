#pragma once

#include <functional>
#include <string>

#include "engine/scene/object_template.h"
#include "engine/ui/image.h"

namespace Kerbside::LM {

struct Job {
  std::string JobDescription;
  int JobTime = 0;  // minutes
  int JobReward = 0;
  // It is drawn only for the job that is offered. May be empty.
  std::function<Sprite()> VehicleImage;
  // May be empty, and then there is nothing to steal.
  ObjectTemplate Vehicle;
  Ref<SceneObject> SpawnPoint;
  Ref<SceneObject> ZonePrefabSpawnPoint;
  bool PoliceChase = false;
  // The objective from the arrival zone on.
  std::string NextInstruction;
};

}  // namespace Kerbside::LM
