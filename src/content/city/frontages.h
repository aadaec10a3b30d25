#pragma once

#include "content/city/building.h"

// What a building shows to someone on the pavement.
namespace Kerbside::Frontages {

// Of a floor of shops, or a lobby.
constexpr float StoreyHeight = 4.4f;

void Add(Site& site, const Building& building, const Face& wall);

}  // namespace Kerbside::Frontages
