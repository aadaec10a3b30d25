#pragma once

#include "content/city/site.h"
#include "content/city/surfaces.h"

namespace Kerbside {

enum class Roof {
  Flat,
  Pitched,  // its eaves are to the street
  Gabled,   // its gable is
  Sawtooth,
};

enum class GroundFloor {
  Windows,  // like the floors above, and nothing more
  Homes,
  Shops,
  Lobby,
  Gates,
};

struct Building {
  Rect Footprint;
  // The sides that are on a street, the main one first.
  std::vector<Side> Fronts{Side::South};
  // With windows, so not counting shops or a lobby.
  int Floors = 3;
  Surfaces::Windows Windows = Surfaces::Windows::Sash;
  Color Walls = Colors::White;
  Roof Top = Roof::Flat;
  GroundFloor Entrance = GroundFloor::Windows;
  // For a storey that is set back on another: the height at which it begins.
  float Base = 0;
};

// Returns the height of its eaves.
float AddBuilding(Site& site, const Building& building);

// Letters that glow, with the haze around them.
void AddNeonSign(Site& site, const Face& wall, std::string_view text, const Rect& room, Color light,
                 Range range = Range::Far);

}  // namespace Kerbside
