#pragma once

#include "content/city/site.h"

namespace Kerbside {

// The player's workshop.
struct Garage {
  // A trigger over the workshop and the way to it. Its first child is the door, for a GarageDoor
  // to move.
  Ref<SceneObject> Doorway;
  // A trigger in the middle of the workshop's floor.
  Ref<SceneObject> Bay;
};

// With its neighbours, which fill the rest of the lot. It opens to the south.
Garage AddGarage(Site& site, const Rect& lot);

}  // namespace Kerbside
