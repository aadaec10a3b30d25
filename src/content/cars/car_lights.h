#pragma once

#include "content/cars/car_design.h"
#include "packages/vehicle/car_appearance.h"

namespace Kerbside {

// All of a car's lamps, with a police car's flashing bar.  `appearance` must have its shadow.
void AddCarLights(SceneObject& root, const CarDesign& design, CarAppearance& appearance);

}  // namespace Kerbside
