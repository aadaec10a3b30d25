#pragma once

#include "content/cars/car_design.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

// The rigid body, the wheels and the controller, tuned as the model is in the assets.
VehicleController& AddCarMechanics(SceneObject& root, CarModel model);
// One for the body and one for the cabin.
std::vector<Ref<SceneObject>> AddCarColliders(SceneObject& root, const CarDesign& design,
                                              const std::string& tag);

}  // namespace Kerbside
