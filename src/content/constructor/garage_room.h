#pragma once

#include "content/city/site.h"

namespace Kerbside {

// The workshop in which cars are built: a lit room about the origin with a turn plate in the
// middle, benches, shelves and tools about the walls, and a wide door on the side of Z, which
// looks out over the race track.
struct GarageRoom {
  Pose CarStand;  // the middle of the turn plate, facing the door
  Rect Area;      // of the whole building, on the ground
};

// Draws it, lights it and makes its walls solid. The ground under it is the site's to pave.
GarageRoom AddGarageRoom(Site& site);

}  // namespace Kerbside
