#pragma once

#include "engine/scene/catalog.h"

namespace Kerbside {

// The kit's toast, which is put under a scene's canvas when it is first shown.
void AddToastTemplate(Catalog& catalog);

}  // namespace Kerbside
