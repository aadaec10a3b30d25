#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shared/backend_records.h"

namespace Kerbside::QuorvikGames::Zelvora {

// The folder of campaign videos in the data folder: one subfolder for each campaign, named by its
// ProjectId, holding the video under the file name of its address. Every file operation logs its
// own failure as a warning and goes on.
class VideoCache {
 public:
  static constexpr std::string_view CacheDirectoryName = "quorvikads";
  // A video on its way in; never counted, never evicted.
  static constexpr std::string_view DownloadSuffix = ".download";
  static constexpr uint64_t MaxVideoBytes = 52428800;   // 50 MiB
  static constexpr uint64_t MaxCacheBytes = 157286400;  // 150 MiB
  // Compared without regard to letter case.
  static constexpr std::array<std::string_view, 4> AllowedVideoExtensions = {".mp4", ".m4v", ".mov",
                                                                             ".webm"};

  VideoCache() = delete;

  static std::filesystem::path Root();
  static std::filesystem::path GetCampaignCacheDirectory(const CampaignData& campaign);

  // The name of the video's file in its campaign's folder: one plain name, never a path, nor "."
  // or "..", however the address encodes it. Nothing, with the reason in `error`, for an address
  // that may not be downloaded.
  static std::optional<std::string> TryGetAllowedVideoUri(std::string_view url, std::string& error);

  // False when the file could not be deleted; a missing file is no failure.
  static bool TryDeleteFile(const std::filesystem::path& path);
  // The video that the campaign's present address names, and any download of it.
  static void DeleteCachedVideo(const CampaignData& campaign);
  // Every campaign folder that none of `remote` owns, with its contents.
  static void DeleteObsoleteCampaignCaches(const std::vector<CampaignData>& remote);
  // Deletes the oldest videos until the cache holds at most MaxCacheBytes, sparing `kept`.
  static void EnforceCacheQuota(std::span<const std::filesystem::path> kept);
};

}  // namespace Kerbside::QuorvikGames::Zelvora
