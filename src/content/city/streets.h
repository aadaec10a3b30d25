#pragma once

#include "content/city/city_plan.h"
#include "content/city/site.h"

namespace Kerbside {

// The roads with their markings, and the pavements on both sides with all that stands on them.
void AddStreets(Site& site);

// Slabs at the height of the pavement, as for a square.
void AddPaving(Site& site, const Rect& area, Color color = Rgb(0xA8A0A4));
// Tarmac at the same height, as for a yard.
void AddYard(Site& site, const Rect& area);

}  // namespace Kerbside
