#pragma once

#include "engine/scene/catalog.h"

namespace Kerbside {

// The kit's rating and feedback dialog, for both orientations.
void AddRateDialogTemplates(Catalog& catalog);

}  // namespace Kerbside
