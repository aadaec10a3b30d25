/*
 * Keeps the list of enabled markers, which the minimap reads at each camera step.
 */
#include "packages/hud/map_marker.h"

#include <vector>

namespace Kerbside {
namespace {

std::vector<const MapMarker*> inPlay;

}  // namespace

// A view of the live list: do not hold it while markers are enabled or disabled.
std::span<const MapMarker* const> MapMarker::All() { return inPlay; }

void MapMarker::OnEnable() { inPlay.push_back(this); }
void MapMarker::OnDisable() { std::erase(inPlay, this); }

}  // namespace Kerbside
