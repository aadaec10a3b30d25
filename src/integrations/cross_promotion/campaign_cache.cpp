/*
 * Keeps the campaign list in memory and in a JSON file, and deals out campaigns in turn. A load
 * reads the file, merges the backend's list into it, deletes cached videos that the merge has made
 * useless, and saves the result. LoadOrCreateData has to run first, since it sets the path that
 * SaveData writes to and fills the list that ChooseNext walks.
 */
#include "integrations/cross_promotion/campaign_cache.h"

#include <algorithm>
#include <map>

#include "engine/core/text.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json_records.h"
#include "integrations/cross_promotion/spotlight_report.h"
#include "integrations/cross_promotion/video_cache.h"

namespace Kerbside::QuorvikGames::Zelvora {
namespace {

namespace fs = std::filesystem;

bool HasText(const std::optional<std::string>& text) { return text && !text->empty(); }

}  // namespace

void CampaignCache::LoadOrCreateData(const std::vector<CampaignData>& remoteData) {
  _dataFilePath = Folders::Data() / dataFileName;
  // With the error code, a path that cannot be examined counts as absent instead of throwing, and
  // the list is then built from `remoteData`.
  std::error_code error;
  if (fs::exists(_dataFilePath, error)) {
    try {
      const std::string text = ReadFile(_dataFilePath);
      _campaigns =
          IsBlank(text) ? CampaignDataList() : ReadRecord<CampaignDataList>(Json::Parse(text));
      MergeRemoteData(remoteData);
    } catch (const std::exception& failure) {
      // Reached by a failure in reading, parsing or merging alike. The whole list is replaced, so
      // nothing half merged remains.
      QuorvikLog::Warning("Campaign cache is invalid and will be rebuilt: {0}", failure.what());
      _campaigns.CampaignData = remoteData;
      SaveData();
    }
  } else {
    _campaigns.CampaignData = remoteData;
    SaveData();
  }

  const int count = static_cast<int>(Campaigns().size());
  // The list may have shrunk below the last turn. With index 4 and 3 campaigns left, the index
  // becomes 2 and the next turn is (2 + 1) % 3 = 0. An empty list goes back to -1, from which the
  // first turn is 0.
  _spotlightIndex = count == 0 ? -1 : std::min(_spotlightIndex, count - 1);
}

CampaignData CampaignCache::ChooseNext() {
  // An empty list would make this a division by zero, so callers check first.
  _spotlightIndex = (_spotlightIndex + 1) % static_cast<int>(Campaigns().size());
  return Campaigns()[static_cast<size_t>(_spotlightIndex)];
}

void CampaignCache::MergeRemoteData(const std::vector<CampaignData>& remote) {
  std::vector<CampaignData>& cached = _campaigns.CampaignData;
  // Places in `cached`, which grows below.
  std::map<int, size_t> firstOfId;
  std::optional<int> duplicate;
  for (size_t i = 0; i < cached.size(); ++i) {
    // try_emplace leaves an existing entry alone, so an id stands for its earliest place in the
    // list. Only the first repeated id is remembered for the warning.
    if (!firstOfId.try_emplace(cached[i].ProjectId, i).second && !duplicate) {
      duplicate = cached[i].ProjectId;
    }
  }
  if (duplicate) {
    QuorvikLog::Warning("Duplicate ProjectId detected in campaign data, deduplicating: {0}",
                        Format("ProjectId {0} is listed more than once.", *duplicate));
  }

  for (const CampaignData& campaign : remote) {
    const auto known = firstOfId.find(campaign.ProjectId);
    if (known == firstOfId.end()) {
      cached.push_back(campaign);
      continue;
    }
    CampaignData& kept = cached[known->second];
    // A missing or empty remote address leaves the cached one, and its video, as they are.
    if (HasText(campaign.VideoURL) && campaign.VideoURL != kept.VideoURL) {
      VideoCache::DeleteCachedVideo(kept);  // by the old address, which named the file
      kept.VideoURL = campaign.VideoURL;
    }
    if (HasText(campaign.DownloadURL) && HasText(kept.DownloadURL) &&
        campaign.DownloadURL != kept.DownloadURL) {
      kept.DownloadURL = campaign.DownloadURL;
    }
  }

  // Cached ids 1, 2, 3 against remote 2, 4 have grown to 1, 2, 3, 4 by now and end as 2, 4. An
  // empty remote list empties the cache.
  std::erase_if(cached, [&](const CampaignData& kept) {
    return std::ranges::none_of(
        remote, [&](const CampaignData& it) { return it.ProjectId == kept.ProjectId; });
  });
  VideoCache::DeleteObsoleteCampaignCaches(remote);
  SaveData();
}

void CampaignCache::SaveData() const {
  try {
    ReplaceFile(_dataFilePath, WriteRecord(_campaigns).ToText(JsonLayout::Indented));
  } catch (const std::exception& failure) {
    // A failed save costs only the file: the list in memory stays in use for this run.
    QuorvikLog::Warning("Failed to save campaigns: {0}", failure.what());
  }
}

}  // namespace Kerbside::QuorvikGames::Zelvora
