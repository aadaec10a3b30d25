#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/namespace.h"

// What the backend sends. A field is optional where its absence means something; any other text
// that is absent or null is empty.
namespace Kerbside::QuorvikGames::Shared {

struct ProjectConfig {
  bool IsTestAdsEnabled = false;
  bool IsShowAdsEnabled = false;
  bool IsShowCrossPromoEnabled = false;
  bool IsLogsEnabled = false;
  bool IsUniversalCampaignPoolActive = false;
  int CampaignTypeToRunInProject = 0;
};
BOOST_DESCRIBE_STRUCT(ProjectConfig, (),
                      (IsTestAdsEnabled, IsShowAdsEnabled, IsShowCrossPromoEnabled, IsLogsEnabled,
                       IsUniversalCampaignPoolActive, CampaignTypeToRunInProject))

struct AdPlacement {
  bool IsEnabled = false;
  std::string PlacementName;  // a PlacementNames member name
  int PlacementNetwork = 0;
};
BOOST_DESCRIBE_STRUCT(AdPlacement, (), (IsEnabled, PlacementName, PlacementNetwork))

struct ConfigData {
  float AdTimer = 0;  // seconds of cool-down of the primary interstitial
  std::string NetworkPriority;
  int BannerSize = 0;
  int BannerPosition = 0;
  int MRECPosition = 0;                     // one lower than the mediation settings' own numbering
  std::optional<std::string> RemoteConfig;  // JSON text of the remote tuning values
};
BOOST_DESCRIBE_STRUCT(ConfigData, (),
                      (AdTimer, NetworkPriority, BannerSize, BannerPosition, MRECPosition,
                       RemoteConfig))

// Keys and ad unit ids. Never log them.
struct AdIds {
  std::string ISKey;
  std::string ISBannerIdPrimary;
  std::string ISMrecIdPrimary;
  std::string ISInterstitialIdPrimary;
  std::string ISRewardedIdPrimary;
  std::string ISBannerIdSecondary;
  std::string ISMrecIdSecondary;
  std::string ISInterstitialIdSecondary;
  std::string ISRewardedIdSecondary;
  std::string AdmobAppId;
  std::string AdmobAppOpenid;
  std::string AdmobBannerId;
  std::string AdmobMrecid;
  std::string AdmobNativeid;
  std::string AdmobInterstitialid;
  std::string AdmobRewardedid;
  std::string AdmobRewardedInterid;
  std::string FacebookAppId;
  std::string FacebookClientToken;
  std::string GAGameKey;
  std::string GASecretKey;
  std::string GadsmeAPIKey;
  std::string TenjinSDKKey;
  std::string Yodo1AppKey;
  std::string Yodo1AdmobAppId;
};
BOOST_DESCRIBE_STRUCT(AdIds, (),
                      (ISKey, ISBannerIdPrimary, ISMrecIdPrimary, ISInterstitialIdPrimary,
                       ISRewardedIdPrimary, ISBannerIdSecondary, ISMrecIdSecondary,
                       ISInterstitialIdSecondary, ISRewardedIdSecondary, AdmobAppId, AdmobAppOpenid,
                       AdmobBannerId, AdmobMrecid, AdmobNativeid, AdmobInterstitialid,
                       AdmobRewardedid, AdmobRewardedInterid, FacebookAppId, FacebookClientToken,
                       GAGameKey, GASecretKey, GadsmeAPIKey, TenjinSDKKey, Yodo1AppKey,
                       Yodo1AdmobAppId))

struct AdConfig {
  std::string Platform;  // a Platforms member name
  std::optional<Shared::ConfigData> ConfigData;
  std::optional<Shared::AdIds> AdIds;
};
BOOST_DESCRIBE_STRUCT(AdConfig, (), (Platform, ConfigData, AdIds))

// One cross-promotion campaign. The campaign cache writes an absent text back as null.
struct CampaignData {
  int ProjectId = 0;
  std::optional<std::string> ProjectName;
  std::optional<std::string> DownloadURL;
  std::optional<std::string> VideoURL;
};
BOOST_DESCRIBE_STRUCT(CampaignData, (), (ProjectId, ProjectName, DownloadURL, VideoURL))

// The answer to the project request.
struct Project {
  // Keys match whatever their letter case. Throws JsonError for anything but a fitting object.
  static Project Parse(std::string_view json);

  std::optional<Shared::ProjectConfig> ProjectConfig;
  std::optional<std::vector<AdPlacement>> AdPlacements;
  std::optional<std::vector<AdConfig>> AdConfigs;
  std::optional<std::vector<CampaignData>> CampaignsData;
};
BOOST_DESCRIBE_STRUCT(Project, (), (ProjectConfig, AdPlacements, AdConfigs, CampaignsData))

struct ErrorResponse {
  // The key must match exactly. Throws JsonError for anything but a fitting object.
  static ErrorResponse Parse(std::string_view json);

  std::string detail;
};
BOOST_DESCRIBE_STRUCT(ErrorResponse, (), (detail))

struct MessageResponse {
  std::string message;
  std::string detail;
};
BOOST_DESCRIBE_STRUCT(MessageResponse, (), (message, detail))

struct AdConfigsData {
  std::optional<std::vector<AdConfig>> AdConfigs;
};
BOOST_DESCRIBE_STRUCT(AdConfigsData, (), (AdConfigs))

}  // namespace Kerbside::QuorvikGames::Shared
