/*
 * Loads the ad settings on demand and shares one copy; a load that finds nothing is tried again at
 * the next call.
 */
#include "services/ads/ad_service_settings.h"

#include "engine/core/static_reset.h"
#include "engine/scene/settings_asset.h"

namespace Kerbside {
namespace {

std::optional<AdServiceSettings> loaded;
const StaticReset resetLoaded(loaded);

}  // namespace

AdServiceSettings* AdServiceSettings::Instance() {
  if (!loaded) loaded = LoadSettingsAsset<AdServiceSettings>(ResourcePath);
  return loaded ? &*loaded : nullptr;
}

}  // namespace Kerbside
