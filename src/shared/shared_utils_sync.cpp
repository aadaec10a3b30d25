/*
 * Locates and reads the project's synchronisation notes, and looks up one kind of item on one
 * platform in them. Nothing is cached: each IsSynced call reads the file again through GetMeta.
 */
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json_records.h"
#include "shared/shared_utils.h"

namespace Kerbside::QuorvikGames::Shared {

std::filesystem::path SharedUtils::GetSavePath() {
  const std::filesystem::path& assets = Folders::Assets();
  // Assets in "/work/game/Assets" give "/work/game". A path with nothing below its root gives an
  // empty one, and the result is then relative to the working directory.
  const std::filesystem::path project = assets.has_relative_path() ? assets.parent_path() : "";
  return project / "ProjectSettings" / "ProjectMeta.asset";
}

std::optional<ProjectMeta> SharedUtils::GetMeta() {
  try {
    // A missing file is an ordinary case and is not logged, unlike a failed read.
    if (!std::filesystem::exists(GetSavePath())) return std::nullopt;
    return ReadRecord<std::optional<ProjectMeta>>(ReadJsonFile(GetSavePath()));
  } catch (const std::exception& error) {
    Log::Warning(Format("Failed to read ProjectMeta: {0}", error.what()));
    return std::nullopt;
  }
}

bool SharedUtils::IsSynced(SyncTypes syncType, std::string_view platform, bool isInterstitial) {
  const std::optional<ProjectMeta> meta = GetMeta();
  if (!meta || !meta->CheckList || !meta->AdCompleted) return false;

  const auto isSyncedIn = [&](const auto& entries) {
    for (const auto& entry : entries) {
      // The first entry that fits both decides, even if a later duplicate differs.
      if (entry.SyncType == EnumName(syncType) && entry.Platform == platform) return entry.IsSynced;
    }
    return false;
  };
  return isInterstitial ? isSyncedIn(*meta->AdCompleted) : isSyncedIn(*meta->CheckList);
}

}  // namespace Kerbside::QuorvikGames::Shared
