#pragma once

#include "content/city/site.h"

// The places that a player finds the way by. Each fills the lot of one block.
namespace Kerbside::Landmarks {

void AddCrownTower(Site& site, const Rect& lot);
void AddStation(Site& site, const Rect& lot);
void AddMarket(Site& site, const Rect& lot);
void AddPark(Site& site, const Rect& lot);
void AddCarPark(Site& site, const Rect& lot);
void AddFoundry(Site& site, const Rect& lot);
void AddMill(Site& site, const Rect& lot);
void AddDocks(Site& site, const Rect& lot);

}  // namespace Kerbside::Landmarks
