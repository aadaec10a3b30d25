/*
 * Takes the backend's records apart and writes them into the shared ZVSettings copy, the analytics
 * service's settings and the remote-config component. SetMediationData turns each platform name
 * into a Platforms value; ApplyConfig then stores the keys and, for the current platform, the
 * app-level values. Remote pacing data arrives as text inside those values and is parsed and
 * validated before it is stored. The current platform must therefore be set before the
 * configurations are applied.
 */
#include "mediation/settings/zv_settings_helper.h"

#include "engine/core/static_reset.h"
#include "mediation/settings/zv_settings.h"
#include "services/analytics/play_analytics_settings.h"
#include "shared/kit_log.h"

namespace Kerbside {

// Starts as a present, empty list; an absent value would mean that the project record had none.
std::optional<std::vector<CampaignData>> ZVSettingsHelper::_campaigns(std::in_place);

namespace {

const StaticReset resetCampaigns(ZVSettingsHelper::_campaigns);

std::string Trimmed(std::string_view text) { return std::string(Trim(text)); }

void ApplyNetworkKeys(ZVSettings& settings, const AdIds& ids, Platforms platform) {
  // One key serves all platforms, so the last configuration that carries one wins.
  if (!ids.GadsmeAPIKey.empty()) settings.GadsmeAPIKey() = ids.GadsmeAPIKey;

  const std::string appKey = Trimmed(ids.Yodo1AppKey);
  const std::string admobAppId = Trimmed(ids.Yodo1AdmobAppId);
  // Replaces the platform's pair as a whole, empty strings included.
  if (platform == Platforms::Google) settings.Yodo1MasIDs_Google() = {appKey, admobAppId};
  if (platform == Platforms::Amazon) settings.Yodo1MasIDs_Amazon() = {appKey, admobAppId};
  if (platform == Platforms::Apple) settings.Yodo1MasIDs_Apple() = {appKey, admobAppId};
}

void ApplyAnalyticsKeys(ZVSettings& settings, const AdIds& ids, Platforms platform) {
  using Entry = PlayAnalyticsSettings::Platform;
  PlayAnalyticsSettings& service = PlayAnalyticsSettings::Instance;
  // A list of up to two entries is reset to Android and iOS in that order, because the keys below
  // are stored by position. A longer list is kept.
  if (service.Platforms.size() <= 2) service.Platforms = {Entry::Android, Entry::Ios};
  service.TakesBuildFromApplication = true;

  const GameAnalyticsIDs keys{Trimmed(ids.GAGameKey), Trimmed(ids.GASecretKey)};
  if (platform == Platforms::Google) settings.GameAnalyticsIDs_Google() = keys;
  if (platform == Platforms::Amazon) settings.GameAnalyticsIDs_Amazon() = keys;
  if (platform == Platforms::Apple) settings.GameAnalyticsIDs_Apple() = keys;

  const auto entry = static_cast<size_t>(platform);
  // The platform's number is the index. With the two default entries, only 0 and 1 pass the bound;
  // other platforms keep their keys in ZVSettings alone.
  if (entry < service.Platforms.size()) service.KeysByEntry[entry] = {keys.GameKey, keys.SecretKey};
}

void ApplyRemoteData(const std::string& text) {
  std::optional<RemoteData> data = ZVSettingsHelper::DeserializeRemoteData(text);
  if (!data) return;
  data->Validate();
  // The values are kept only if the component exists by now; the facade adds it in OnStart when
  // remote configuration is on.
  if (const Ref<ZV_RemoteConfig> holder = ZV_RemoteConfig::Instance()) holder->Data = *data;
  ZVLog::Info("Remote config data updated with: " + text);
}

// The casts keep numbers that name no member. The rectangle's position shifts by one: 0 becomes
// TOP and 6 becomes CENTER, while the largest int wraps round to the smallest instead of
// overflowing.
void ApplyAppValues(ZVSettings& settings, const ConfigData& data) {
  settings.AdCooldownTime() = data.AdTimer;
  settings.BannerSize() = static_cast<BannerSizes>(data.BannerSize);
  ZVSettings::SetBannerPosition(static_cast<BannerPositions>(data.BannerPosition));
  // The backend counts from 0. Unsigned, since it may send any int.
  ZVSettings::SetMRECPosition(static_cast<MRECPositions>(
      static_cast<int32_t>(static_cast<uint32_t>(data.MRECPosition) + 1)));
  if (data.RemoteConfig && ZVSettings::UsesRemoteConfigFrom(RemoteNetworks::VESTRA)) {
    ApplyRemoteData(*data.RemoteConfig);
  }
}

void ApplyConfig(const AdConfig& config, Platforms platform) {
  // Without ids the whole configuration is skipped, its app-level values too.
  if (!config.AdIds) return ZVLog::Warning("Config or AdIds is null — skipping platform config");
  ZVSettings* settings = ZVSettings::Instance();
  if (!settings) return;

  ApplyNetworkKeys(*settings, *config.AdIds, platform);
  ApplyAnalyticsKeys(*settings, *config.AdIds, platform);
  if (!config.ConfigData) {
    ZVLog::Info(
        "Config Data does not exist for platform ({0}); keys saved, skipping app-level config.",
        platform);
  } else if (platform == ZVSettings::Platform()) {
    // These settings hold one value for the whole app, so another store's record must not
    // overwrite them.
    ApplyAppValues(*settings, *config.ConfigData);
  }
}

std::optional<Json> ParseUnlessBlank(std::string_view text) {
  if (!IsBlank(text)) return Json::Parse(Trim(text));
  ZVLog::Warning("Remote config data is empty.");
  return std::nullopt;
}

}  // namespace

void ZVSettingsHelper::OverrideProjectData(const std::optional<ProjectConfig>& projectConfig) {
  // Test mode and logging keep their earlier values here.
  if (!projectConfig) return ZVSettings::SetProjectAdPolicy(true, true);
  ZVSettings::SetProjectAdPolicy(projectConfig->IsShowAdsEnabled,
                                 projectConfig->IsShowCrossPromoEnabled);
  ZVSettings::SetTestMode(projectConfig->IsTestAdsEnabled);
  ZVSettings::SetLogs(projectConfig->IsLogsEnabled);
}

void ZVSettingsHelper::SetMediationData(const std::optional<std::vector<AdConfig>>& adConfigs) {
  // Both choices are const lvalues of the same type, so the list is not copied.
  for (const AdConfig& config : adConfigs ? *adConfigs : _adconfigs) {
    const std::optional<Platforms> platform = EnumFromName<Platforms>(config.Platform);
    // Skips names that match no platform, and UDP, which reads Amazon's keys.
    if (platform && platform != Platforms::UDP) ApplyConfig(config, *platform);
  }
}

std::optional<RemoteData> ZVSettingsHelper::DeserializeRemoteData(
    std::string_view remoteConfigJson) {
  try {
    std::optional<Json> json = ParseUnlessBlank(remoteConfigJson);
    // Removes one layer of wrapping: a JSON string holding {"idleThreshold": 90} yields that
    // object, and the other fields keep their defaults. A second layer would end in the warning
    // below.
    if (json && json->Kind() == JsonKind::String) json = ParseUnlessBlank(json->AsText());
    if (!json) return std::nullopt;
    if (json->Kind() == JsonKind::Object) return RemoteData::FromJson(*json, LetterCase::Ignored);
    ZVLog::Warning("Remote config data must be a JSON object, but was {0}.", json->Kind());
  } catch (const JsonError& error) {
    // Also catches errors from the inner text and from FromJson, so a caller sees only an empty
    // result.
    ZVLog::Warning("Failed to parse remote config data: {0}", error.what());
  }
  return std::nullopt;
}

}  // namespace Kerbside
