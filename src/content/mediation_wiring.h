#pragma once

#include "engine/scene/catalog.h"

namespace Kerbside {

// The kits' settings and templates, and the start-up hooks that plug everything into mediation.
void AddMediation(Catalog& catalog);

}  // namespace Kerbside
