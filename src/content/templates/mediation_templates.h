#pragma once

#include "engine/scene/catalog.h"

namespace Kerbside {

// The ad loader, for both orientations, the ad break and the spotlight.
void AddMediationTemplates(Catalog& catalog);

}  // namespace Kerbside
