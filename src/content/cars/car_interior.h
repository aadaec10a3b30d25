#pragma once

#include "content/cars/car_design.h"
#include "engine/core/space_geometry.h"
#include "engine/render/mesh_builder.h"

// What is inside a car, in the car's space.
namespace Kerbside::CarInterior {

// Floor, seats, dashboard and steering wheel.
MeshBuilder Cabin(const CarDesign& car);
MeshBuilder Driver(const CarDesign& car, Color clothes);
// The middle of the panel under the steering wheel, which faces backwards.
Vec3 KneePanel(const CarDesign& car);
// Metres from there to where a camera has it in view.
constexpr float CloseUpDistance = 0.58f;

// All but the battery.
MeshBuilder EngineBay(const CarDesign& car);
// About its middle.
MeshBuilder Battery();
Vec3 BatteryPlace(const CarDesign& car);

}  // namespace Kerbside::CarInterior
