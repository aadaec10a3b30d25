#pragma once

#include <gmock/gmock.h>

#include <glm/gtx/io.hpp>

#include "engine/core/math.h"

namespace Kerbside {

// Matches a vector within `tolerance` of `expected`.
template <class Vector = Vec3>
auto IsNear(Vector expected, float tolerance = 1e-3f) {
  return testing::ResultOf([=](Vector actual) { return glm::distance(actual, expected); },
                           testing::Le(tolerance));
}

}  // namespace Kerbside
