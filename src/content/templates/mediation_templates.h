#pragma once

#include "engine/scene/catalog.h"

namespace Kerbside {

// The ad loader, for both orientations, and the ad break.
void AddMediationTemplates(Catalog& catalog);

}  // namespace Kerbside
