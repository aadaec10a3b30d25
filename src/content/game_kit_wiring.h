#pragma once

#include "engine/scene/catalog.h"

namespace Kerbside {

// The game kit's scenes and resources, and the services that it calls. It needs AddMediation too.
void AddGameKit(Catalog& catalog);

}  // namespace Kerbside
