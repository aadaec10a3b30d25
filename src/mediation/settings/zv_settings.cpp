/*
 * Loads the settings asset on first use and keeps one copy in memory, which all static getters and
 * setters work on. The project's ad policy lives beside that copy, so it can be set and read
 * without the asset. Ad permission also takes in the plugged host's answer. Keys go from the
 * per-store records into one common record, and from there into the ad service's own settings.
 */
#include "mediation/settings/zv_settings.h"

#include "engine/core/static_reset.h"
#include "engine/io/config.h"
#include "engine/scene/settings_asset.h"
#include "mediation/ports/mediation_ports.h"
#include "mediation/settings/zv_settings_helper.h"
#include "services/ads/ad_service_settings.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

// Stays empty after a failed load, so the next call to Instance() tries again.
std::optional<ZVSettings> instance;
bool projectAdvertisementsEnabled = true;
bool projectCrossPromoEnabled = true;
const StaticReset resetSettings(instance, projectAdvertisementsEnabled, projectCrossPromoEnabled);

// The iOS members are left empty, which ApplyYodo1AdSettings takes as nothing to copy.
Yodo1MasIDs IdsOf(const Yodo1MasIDs_Android& ids) {
  return {.AndroidAppKey = ids.AndroidAppKey, .AndroidAdmobAppID = ids.AndroidAdmobAppID};
}

Yodo1MasIDs IdsOf(const Yodo1MasIDs_Apple& ids) {
  return {.iOSAppKey = ids.iOSAppKey, .iOSAdmobAppID = ids.iOSAdmobAppID};
}

template <class T>
Yodo1MasIDs IdsOf(const std::optional<T>& ids) {
  // A store without keys gives a record of empty strings, so mirroring it changes nothing.
  return ids ? IdsOf(*ids) : Yodo1MasIDs();
}

void ReplaceUnlessEmpty(std::string& setting, const std::string& value) {
  if (!value.empty()) setting = value;
}

}  // namespace

ZVSettings* ZVSettings::Instance() {
  if (instance) return &*instance;
  instance = LoadSettingsAsset<ZVSettings>(ResourcePath);
  if (!instance) {
    ZVLog::Error("ZVSettings failed to load from Resources. Plugin may not function correctly.");
    return nullptr;
  }
  // Starts the three lists as present but empty. SetProjectData later replaces the whole record,
  // so a project without a list brings back the absent state that readers must check for.
  instance->projectData.AdPlacements.emplace();
  instance->projectData.AdConfigs.emplace();
  instance->projectData.CampaignsData.emplace();
  return &*instance;
}

void ZVSettings::SetProjectAdPolicy(bool advertisementsEnabled, bool crossPromoEnabled) {
  projectAdvertisementsEnabled = advertisementsEnabled;
  projectCrossPromoEnabled = crossPromoEnabled;
}

bool ZVSettings::IsAdvertisementsEnabled() {
  const auto& host = MediationPorts::Plugged.Host;
  // Either side can veto. The host is asked only when the project allows ads, and a missing host
  // does not object.
  return projectAdvertisementsEnabled && (!host || host->IsAdvertisementsEnabled());
}

bool ZVSettings::IsCrossPromoEnabled() { return projectCrossPromoEnabled; }

bool ZVSettings::IsRemoveAdsPurchased() {
  const auto& host = MediationPorts::Plugged.Host;
  return host && host->IsRemoveAdsPurchased();
}

void ZVSettings::SetProjectData(const std::optional<Project>& project) {
  if (!project) return ZVLog::Warning("Project data is null. Please provide a valid project data.");
  Set(&ZVSettings::projectData, *project);
}

std::optional<AdPlacement> ZVSettings::GetPlacementDataByName(PlacementNames placementName) {
  const ZVSettings* asset = Instance();
  if (!asset) {
    ZVLog::Warning("ZVSettings instance is null!");
    return std::nullopt;
  }
  if (!asset->projectData.AdPlacements) return std::nullopt;
  const std::string name = EnumName(placementName);
  for (const AdPlacement& placement : *asset->projectData.AdPlacements) {
    // Returns a copy, so later changes to the project data do not reach the caller.
    if (SameText(placement.PlacementName, name, LetterCase::Ignored)) return placement;
  }
  return std::nullopt;
}

std::optional<Yodo1MasIDs> ZVSettings::GetYodo1Ids() {
  const ZVSettings* asset = Instance();
  if (!asset) return std::nullopt;
  switch (asset->platform) {
    case Platforms::Google: return IdsOf(asset->yodo1MasIDs_Google);
    case Platforms::Amazon:
    // UDP has no keys of its own and shares Amazon's.
    case Platforms::UDP: return IdsOf(asset->yodo1MasIDs_Amazon);
    case Platforms::Apple: return IdsOf(asset->yodo1MasIDs_Apple);
  }
  return std::nullopt;
}

void ZVSettings::ApplyYodo1AdSettings(const std::optional<Yodo1MasIDs>& ids) {
  if (!ids) {
    return ZVLog::Warning("ApplyYodo1AdSettings called with null Yodo1MasIDs — skipping mirror.");
  }
  AdServiceSettings* service = AdServiceSettings::Instance();
  if (!service) {
    return ZVLog::Warning(
        "Yodo1AdSettings asset not found at Resources/Yodo1/Yodo1AdSettings — cannot mirror app "
        "keys.");
  }
  // The ids of one store leave the other system's keys as they were, since those members arrive
  // empty.
  ReplaceUnlessEmpty(service->AndroidAppKey, ids->AndroidAppKey);
  ReplaceUnlessEmpty(service->IosAppKey, ids->iOSAppKey);
  ReplaceUnlessEmpty(service->AndroidAdmobAppId, ids->AndroidAdmobAppID);
  ReplaceUnlessEmpty(service->IosAdmobAppId, ids->iOSAdmobAppID);
}

std::optional<LevelPlayIDs> ZVSettings::GetLevelPlayTestIds() {
  const Platforms store = Platform();
  if (!EnumFromNumber<Platforms>(static_cast<int>(store))) return std::nullopt;
  const auto read = [store](std::string_view name) {
    // Only Apple has its own section; every other store reads the Android one. On Amazon, the app
    // key comes from "LevelPlayTest.Android.AppKey".
    const char* system = store == Platforms::Apple ? "Apple" : "Android";
    return Config::Get(Format("LevelPlayTest.{0}.{1}", system, name));
  };
  const LevelPlayAdUnits units{read("BannerId"), read("MrecId"), read("InterstitialId"),
                               read("RewardedId")};
  // Primary and secondary get the same test units.
  return LevelPlayIDs{read("AppKey"), units, units};
}

void ZVSettings::SetMediationDataConfig() { ZVSettingsHelper::SetMediationData(std::nullopt); }

}  // namespace Kerbside
