#pragma once

#include "engine/scene/component.h"

namespace Kerbside {

// Marks the car that is to be stolen, on the objects of its colliders.
class Theft final : public Component {};

}  // namespace Kerbside
