#pragma once

#include "content/city/site.h"

namespace Kerbside {

struct RaceTrack {
  Pose Start;  // behind the start line, facing along the main straight
};

// A closed loop of road to the side of Z of a building that stands in its paddock: a long main
// straight, bends both ways with kerbs and barriers, a grandstand, lamps, trees and boards along
// the way, and a town on the horizon. It paves the ground under all of it, the building included.
RaceTrack AddRaceTrack(Site& site, const Rect& paddockBuilding);

}  // namespace Kerbside
