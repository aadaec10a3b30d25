#pragma once

#include "engine/scene/catalog.h"

namespace Kerbside {

// The stand-alone garage in which cars are built from parts and raced.
void AddCarConstructor(Catalog& catalog);

}  // namespace Kerbside
