#pragma once

#include "content/city/site.h"

namespace Kerbside {

// Boards on two legs, where drivers look: at the ends of streets and across corners. Each carries a
// placement of the in-game ad service.
void AddBillboards(Site& site);

}  // namespace Kerbside
