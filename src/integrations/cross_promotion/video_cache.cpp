/*
 * Decides which file a campaign's video may occupy and removes files that are no longer wanted. An
 * address is parsed, its last path segment decoded and checked, and the resulting name joined to
 * the campaign's folder. Deletion comes in three kinds: one campaign's video, whole folders of
 * campaigns no longer listed, and the oldest files once the cache is over its limit. There is no
 * state in memory; each call works from the disk as it finds it.
 */
#include "integrations/cross_promotion/video_cache.h"

#include <algorithm>
#include <ranges>

#include "engine/core/text.h"
#include "engine/io/folders.h"
#include "engine/io/url.h"
#include "integrations/cross_promotion/spotlight_report.h"

namespace Kerbside::QuorvikGames::Zelvora {
namespace {

namespace fs = std::filesystem;

bool IsPlainName(std::string_view name) {
  // The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 names, are not taken for
  // negative values below the space and refused.
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  return !IsBlank(name) && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos &&
         std::ranges::none_of(name, isControl);
}

bool HasAllowedExtension(std::string_view name) {
  // Only the text from the last dot counts: "clip.MP4" passes, "clip.mp4.exe" does not. A name
  // without a dot must leave here, because substr would throw on npos.
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  return std::ranges::any_of(VideoCache::AllowedVideoExtensions, [&](std::string_view allowed) {
    return SameText(name.substr(dot), allowed, LetterCase::Ignored);
  });
}

// Compares the paths as text without resolving them, so a kept path has to be spelled as the
// directory walk spells it, beginning with Root().
bool IsKept(const fs::path& path, std::span<const fs::path> kept) {
  return std::ranges::any_of(kept, [&](const fs::path& keptPath) {
    return SameText(path.string(), keptPath.string(), LetterCase::Ignored);
  });
}

// The last segment of an absolute address's path, decoded; nothing unless that is a plain name. The
// path is still escaped, so a name is whole only once decoded, and only then can it be judged:
// "..%2F..%2Fx.mp4" is three segments in disguise.
std::optional<std::string> PlainFileName(const Url& address) {
  const std::string_view path = address.Path;
  // In a path without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is
  // taken. A path that ends in a slash gives an empty name, which is refused.
  std::string name = Url::Unescape(path.substr(path.rfind('/') + 1));
  if (!IsPlainName(name)) return std::nullopt;
  return name;
}

struct CachedFile {
  fs::path Path;
  fs::file_time_type LastWrite;
  uint64_t Bytes = 0;
};

}  // namespace

fs::path VideoCache::Root() { return Folders::Data() / CacheDirectoryName; }

fs::path VideoCache::GetCampaignCacheDirectory(const CampaignData& campaign) {
  // DeleteObsoleteCampaignCaches compares folder names with this same decimal text. A change to
  // one without the other would make it delete the folders of current campaigns.
  return Root() / std::to_string(campaign.ProjectId);
}

std::optional<std::string> VideoCache::TryGetAllowedVideoUri(std::string_view url,
                                                             std::string& error) {
  const std::optional<Url> address = Url::Parse(url);
  // Checks the address alone and touches neither disk nor network. `error` is written only on
  // refusal.
  if (!address || address->Scheme != "https") {
    error = "only absolute HTTPS URLs are allowed";
    return std::nullopt;
  }
  const std::optional<std::string> name = PlainFileName(*address);
  if (!name || !HasAllowedExtension(*name)) {
    error = "URL must end with a supported video filename";
    return std::nullopt;
  }
  return name;
}

bool VideoCache::TryDeleteFile(const fs::path& path) {
  try {
    // symlink_status looks at a link itself, so a link whose target is gone still counts as
    // present and is removed. A folder that is not empty makes remove throw, which gives false.
    if (fs::exists(fs::symlink_status(path))) fs::remove(path);
    return true;
  } catch (const std::exception& error) {
    QuorvikLog::Warning("Failed to delete cached QuorvikAds file '{0}': {1}", path.string(),
                        error.what());
    return false;
  }
}

void VideoCache::DeleteCachedVideo(const CampaignData& campaign) {
  const std::optional<Url> address = Url::Parse(campaign.VideoURL.value_or(""));
  // Scheme and extension are not checked here, so a file can be deleted even when its address
  // would be refused for download. The name must still be plain, which keeps the deletion inside
  // the campaign's folder.
  const std::optional<std::string> name = address ? PlainFileName(*address) : std::nullopt;
  if (!name) return;
  const fs::path video = GetCampaignCacheDirectory(campaign) / *name;
  TryDeleteFile(video);
  // What a run that was killed left of its download, which no later one would finish.
  TryDeleteFile(video.string() + std::string(DownloadSuffix));
}

void VideoCache::DeleteObsoleteCampaignCaches(const std::vector<CampaignData>& remote) {
  std::error_code error;
  if (!fs::is_directory(Root(), error)) return;
  // Folders are gathered first and deleted afterwards, since deleting entries during a directory
  // walk leaves it unspecified what the walk still visits.
  std::vector<fs::path> folders;
  for (fs::directory_iterator entry(Root(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->is_directory(error)) folders.push_back(entry->path());
  }

  for (const fs::path& folder : folders) {
    const std::string name = folder.filename().string();
    const auto ownsFolder = [&](const CampaignData& it) {
      // The match is on text, so a folder whose name is no listed id, such as "tmp" or "007" for
      // id 7, is deleted too. An empty `remote` clears every folder.
      return std::to_string(it.ProjectId) == name;
    };
    if (std::ranges::any_of(remote, ownsFolder)) continue;
    try {
      fs::remove_all(folder);
    } catch (const std::exception& failure) {
      QuorvikLog::Warning("Failed to delete obsolete campaign cache '{0}': {1}", name,
                          failure.what());
    }
  }
}

void VideoCache::EnforceCacheQuota(std::span<const fs::path> kept) {
  try {
    if (!fs::is_directory(Root())) return;
    std::vector<CachedFile> files;
    uint64_t totalBytes = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Root())) {
      const std::string name = entry.path().filename().string();
      // The length is tested first because a shorter name would make the subtraction wrap and
      // substr throw: "a.mp4" has 5 characters, the suffix 9.
      const bool isDownload =
          name.size() >= DownloadSuffix.size() &&
          SameText(std::string_view(name).substr(name.size() - DownloadSuffix.size()),
                   DownloadSuffix, LetterCase::Ignored);
      if (!entry.is_regular_file() || isDownload) continue;
      files.push_back({entry.path(), entry.last_write_time(), entry.file_size()});
      totalBytes += files.back().Bytes;
    }
    // Oldest write first; files with equal times stay in the order in which the walk found them.
    std::ranges::stable_sort(files, std::less(), &CachedFile::LastWrite);

    for (const CachedFile& file : files) {
      // Four videos of 52428800 bytes make 209715200. Deleting the oldest leaves 157286400, which
      // equals the limit, so the loop stops there.
      if (totalBytes <= MaxCacheBytes) break;
      // Kept files still count towards the total, so the cache can stay above the limit when
      // little else is left to delete.
      if (IsKept(file.Path, kept)) continue;
      fs::remove(file.Path);
      totalBytes -= file.Bytes;
    }
  } catch (const std::exception& error) {
    // An exception at any step ends this pass; files already deleted stay deleted.
    QuorvikLog::Warning("Unable to enforce QuorvikAds cache quota: {0}", error.what());
  }
}

}  // namespace Kerbside::QuorvikGames::Zelvora
