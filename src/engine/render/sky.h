#pragma once

#include "engine/render/lighting.h"
#include "engine/render/mesh.h"

namespace Kerbside {

// A dome of radius 1 over the horizon, seen from inside, with the sky's colours and the sun painted
// on its vertices.
Geometry BuildSky(const Atmosphere& air);

}  // namespace Kerbside
