#pragma once

#include "content/city/building.h"
#include "content/city/city_plan.h"

namespace Kerbside {

// One house of a district, but for where it stands.
Building HouseOf(Site& site, District district);

// Houses wall to wall, behind the whole length of `front`.
void AddRow(Site& site, District district, const Face& front, float depth);

// The blocks that the city has many of.
void AddHouses(Site& site, const Rect& lot, District district);
void AddTowers(Site& site, const Rect& lot);
void AddWorks(Site& site, const Rect& lot);

}  // namespace Kerbside
