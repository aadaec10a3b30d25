#pragma once

#include <array>

namespace Kerbside {

// The levels, named after the streets that they start in.
inline constexpr std::array LevelNames{
    "Garage Lane",  "Canal Street", "Market Row", "Foundry Road", "Park Terrace",
    "Station Road", "Harbour Way",  "Tower Hill", "Mill Yard",    "Crown Avenue"};

constexpr const char* PlayerName = "The Driver";

}  // namespace Kerbside
