#pragma once

#include "content/cars/car_body.h"

// What is fixed to a car's body, in the car's space.
namespace Kerbside::CarFittings {

// Bumpers, grille, plates, mirrors, unlit lamps, and the design's extra.
void AddOutside(const CarDesign& car, CarBody& body, CarBody::Detail detail);

// A set of lamps as they look when they are on.
struct LitLamps {
  MeshBuilder Lenses;
  MeshBuilder Halos;
};
LitLamps DrivingLamps(const CarDesign& car);
LitLamps BrakeLamps(const CarDesign& car);
LitLamps ReversingLamps(const CarDesign& car);
// The half of a police car's light bar on the left, -1, or the right.
LitLamps Beacon(const CarDesign& car, float side);

// About the origin, with its rim towards X.
MeshBuilder Wheel(const CarDesign& car, CarBody::Detail detail);

}  // namespace Kerbside::CarFittings
