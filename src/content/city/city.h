#pragma once

#include "content/city/garage.h"

namespace Kerbside {

// How far a camera in the city must see, in metres.
constexpr float CityViewDistance = 640;

struct City {
  StreetMap Map;
  Garage Home;
};

// The whole city at dusk, the same on every run.
City BuildCity();

}  // namespace Kerbside
