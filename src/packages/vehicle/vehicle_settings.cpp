/*
 * Loads the vehicle settings on the first call and keeps the result. A missing asset is remembered
 * too, so a failed load isn't tried again.
 */
#include "packages/vehicle/vehicle_settings.h"

#include "engine/core/static_reset.h"
#include "engine/scene/settings_asset.h"

namespace Kerbside {
namespace {

bool hasBeenRead = false;
std::optional<VehicleSettings> asset;
const StaticReset resetAsset(hasBeenRead, asset);

}  // namespace

VehicleSettings* VehicleSettings::Instance() {
  if (!std::exchange(hasBeenRead, true)) asset = LoadSettingsAsset<VehicleSettings>(ResourcePath);
  return asset ? &*asset : nullptr;
}

}  // namespace Kerbside
