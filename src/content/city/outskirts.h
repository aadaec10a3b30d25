#pragma once

#include "content/city/site.h"

namespace Kerbside {

// What closes the city in: houses to the north and east, the canal to the west and the harbour to
// the south.
void AddOutskirts(Site& site);

}  // namespace Kerbside
