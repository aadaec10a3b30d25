#pragma once

#include "packages/vehicle/chase_driver.h"

namespace Kerbside {

// Three cars that wait, inactive, to be given a target.
std::vector<Ref<ChaseDriver>> BuildPolice();

// Puts them at junctions out of sight of a theft: most of them beyond it, to give chase, and the
// last on the way home.
void PostPolice(const std::vector<Ref<SceneObject>>& cars, Vec3 theft, Vec3 home);

}  // namespace Kerbside
