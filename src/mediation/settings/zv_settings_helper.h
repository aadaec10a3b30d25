#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "mediation/settings/remote_config.h"
#include "shared/backend_records.h"

namespace Kerbside {

// Lays the backend's project record over the mediation settings. Whatever is wrong with it is a
// warning, and leaves the earlier values in place.
class ZVSettingsHelper {
 public:
  // The project record's cross-promotion campaigns; none when it had no list.
  static std::optional<std::vector<CampaignData>> _campaigns;

  // Without a configuration, advertisements and cross-promotion count as enabled.
  static void OverrideProjectData(const std::optional<ProjectConfig>& projectConfig);
  // Keeps every platform's keys, and the app-level values of the current platform alone. Without a
  // list it applies its own, which is empty.
  static void SetMediationData(const std::optional<std::vector<AdConfig>>& adConfigs);
  // Takes a JSON object, also one that is wrapped in a JSON string.
  static std::optional<RemoteData> DeserializeRemoteData(std::string_view remoteConfigJson);

 private:
  static inline const std::vector<AdConfig> _adconfigs;
};

}  // namespace Kerbside
