#pragma once

#include <boost/describe/class.hpp>
#include <filesystem>
#include <string>
#include <vector>

#include "shared/backend_records.h"

namespace Kerbside::QuorvikGames::Zelvora {

// The whole of the campaign cache file.
struct CampaignDataList {
  std::vector<Shared::CampaignData> CampaignData;
};
BOOST_DESCRIBE_STRUCT(CampaignDataList, (), (CampaignData))

// The campaigns as last known, kept in the data folder so that their videos outlive a run, and the
// turn that they take on screen.
class CampaignCache {
 public:
  std::string dataFileName = "CampaignsData.json";

  // Reads the file, lays the backend's list over it and writes it back. A file that cannot be read
  // is rebuilt from `remoteData`.
  void LoadOrCreateData(const std::vector<CampaignData>& remoteData);

  const std::vector<CampaignData>& Campaigns() const { return _campaigns.CampaignData; }
  // The next campaign in turn, beginning with the first. Not for an empty list.
  CampaignData ChooseNext();

 private:
  // Takes new addresses and campaigns, drops what the backend no longer lists and saves.
  void MergeRemoteData(const std::vector<CampaignData>& remote);
  void SaveData() const;

  std::filesystem::path _dataFilePath;
  CampaignDataList _campaigns;
  int _spotlightIndex = -1;  // of the campaign chosen last
};

}  // namespace Kerbside::QuorvikGames::Zelvora
