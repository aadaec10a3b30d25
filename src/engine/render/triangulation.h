#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Kerbside {

// Points to the side from which the polygon runs clockwise, and is twice its area long.
Vec3 AreaVector(std::span<const Vec3> polygon);

// Cuts a roughly flat polygon, which may be concave but must not cross itself, into triangles that
// run the same way round. They are given as indexes of its corners.
std::vector<std::array<uint32_t, 3>> Triangulate(std::span<const Vec3> polygon);

}  // namespace Kerbside
