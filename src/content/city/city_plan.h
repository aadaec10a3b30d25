#pragma once

#include <memory>
#include <vector>

#include "content/art/face.h"
#include "packages/vehicle/road_network.h"

namespace Kerbside {

enum class District {
  Terraces,
  OldTown,
  Downtown,
  Works,
  Docks,
  // There is one of each of these.
  Park,
  Market,
  Station,
  Crown,
  Foundry,
  Mill,
  CarPark,
  Garage,
};

// What lies between streets.
struct Block {
  // Within the pavement.
  Rect Lot() const;

  District Kind;
  Rect Kerb;
};

// A parking place that is kept free: in the middle of one side of a square of the street grid. The
// squares are counted from 0 in the south-west.
struct Address {
  int Column = 0;
  int Row = 0;
  Side Street = Side::South;
};

// Where the streets run, in metres. X is east and Z north.
namespace CityPlan {

constexpr int Squares = 6;  // each way
constexpr float RoadWidth = 13;
constexpr float ParkingWidth = 2.4f;  // of that, on each side
// From the middle of the road to that of a parked car.
constexpr float ParkedOffCentre = (RoadWidth - ParkingWidth) / 2 - 0.1f;
constexpr float PavementWidth = 4.5f;
constexpr float KerbHeight = 0.12f;
// Along a kerb, on either side of an address.
constexpr float KeptFree = 9.5f;

const std::vector<Block>& Blocks();
// The outer kerb of the outermost streets.
Rect Outline();
// Each stretch of road between two junctions, and each junction.
std::vector<Rect> Stretches();
std::vector<Rect> Junctions();
std::shared_ptr<const RoadNetwork> Roads();

bool Exists(const Address& address);
// Of a car that is parked there, with the kerb on its right. Throws std::out_of_range for an
// address that does not exist.
Pose ParkedAt(const Address& address);
// The same at any distance along a kerb.
Pose ParkedAt(const Face& kerb, float along);
bool IsKeptFree(Vec2 place);

}  // namespace CityPlan
}  // namespace Kerbside
