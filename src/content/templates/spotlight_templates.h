#pragma once

#include "engine/scene/catalog.h"

namespace Kerbside {

// The cross-promotion's spotlight view, for both orientations.
void AddSpotlightTemplates(Catalog& catalog);

}  // namespace Kerbside
