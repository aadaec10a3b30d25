/*
 * Answers questions about the settings from one instance in memory, loaded on first use. What
 * depends on the platform goes through two pickers: RecordOf for the project records and
 * ForPlatform for the links. OverrideSharedData pushes identity and switches out to SharedUtils
 * and ZVSettings; after a direct change to the instance it has to be called again, as
 * OverrideProjectSettings does.
 */
#include "gamekit/settings/trn_settings.h"

#include "engine/core/static_reset.h"
#include "engine/scene/settings_asset.h"
#include "mediation/settings/zv_settings.h"
#include "shared/shared_utils.h"

namespace Kerbside::QuorvikGames::Tarnwick::Settings {
namespace {

// Empty until Instance is first called. References from Instance point into it, so none may be
// kept beyond a reset.
std::optional<TRNSettings> instance;
const StaticReset resetSettings(instance);

}  // namespace

TRNSettings& TRNSettings::Instance() {
  if (!instance) instance = LoadSettingsAsset<TRNSettings>(ResourcePath).value_or(TRNSettings());
  return *instance;
}

// Points at the optional and not at the record, so a caller can tell an unknown platform (null)
// from one without a record (empty), and can fill an empty one.
std::optional<ProjectInfo>* TRNSettings::RecordOf(Platforms platform) {
  switch (platform) {
    case Platforms::Google: return &ProjectData_Google;
    case Platforms::Apple: return &ProjectData_Apple;
    case Platforms::Amazon: return &ProjectData_Amazon;
    case Platforms::UDP: return &ProjectData_UDP;
  }
  // The switch has no default label, which lets a compiler warn about a platform that lacks a
  // case.
  return nullptr;
}

ProjectInfo TRNSettings::GetProjectInfoExplicit(Platforms platform) {
  const std::optional<ProjectInfo>* record = Instance().RecordOf(platform);
  // The pointer is tested first, then the optional behind it. The result is a copy, so changing it
  // leaves the settings alone.
  return record && *record ? **record : ProjectInfo();
}

std::string TRNSettings::GetProjectVersionAndBundle(Platforms platform) {
  const ProjectInfo info = GetProjectInfoExplicit(platform);
  // A platform without a record gives "1.0_1", from the defaults of ProjectInfo.
  return Format("{0}_{1}", info.Version, info.BuildCode);
}

SharedTexture TRNSettings::GetBrandLogo() {
  // File names are in lower case: Brindlemoor is looked up as
  // "QuorvikGames/BrandLogo/brindlemoor".
  return ResourceLibrary::FindTexture("QuorvikGames/BrandLogo/" + ToLower(EnumName(GetBrand())));
}

std::string TRNSettings::ForPlatform(const std::string& google, const std::string& apple,
                                     const std::string& amazon) const {
  switch (Platform) {
    case Platforms::Google: return google;
    case Platforms::Apple: return apple;
    case Platforms::Amazon: return amazon;
    // UDP ends up here, as it has no link fields of its own.
    default: return {};
  }
}

std::string TRNSettings::GetRateUsURL() {
  const TRNSettings& asset = Instance();
  if (asset.Platform == Platforms::UDP) return "UPD RateUs";
  return asset.ForPlatform(asset.RateUs_Google, asset.RateUs_Apple, asset.RateUs_Amazon);
}

std::string TRNSettings::GetMoreGamesURL() {
  const TRNSettings& asset = Instance();
  return asset.ForPlatform(asset.MoreGames_Google, asset.MoreGames_Apple, asset.MoreGames_Amazon);
}

std::string TRNSettings::GetPrivacyURL() {
  const TRNSettings& asset = Instance();
  const std::string link =
      asset.ForPlatform(asset.Privacy_Google, asset.Privacy_Apple, asset.Privacy_Amazon);
  return link == NotFetched ? "" : link;
}

std::optional<AdPlacements> TRNSettings::GetPlacementByName(PlacementNames name) {
  for (const AdPlacements& placement : Instance().AdPlacement) {
    // The first match wins, and `Use` is not looked at, so the caller has to check whether the
    // placement is switched on.
    if (placement.PlacementName == name) return placement;
  }
  return std::nullopt;
}

void TRNSettings::OverrideSharedData() {
  const TRNSettings& asset = Instance();
  const ProjectInfo info = GetProjectInfo();
  SharedUtils::ProjectID = asset.ProjectID;
  SharedUtils::Signature = asset.UserSignature;
  SharedUtils::EnableLogs = asset.EnableLogs;
  SharedUtils::TestAds = asset.EnableTestAds;
  SharedUtils::Brand = info.Brand;
  SharedUtils::GameOrientation = asset.ProjectOrientation;
  // The shared code is told Google for UDP, while the mediation settings below get the real
  // platform.
  SharedUtils::Platform = asset.Platform == Platforms::UDP ? Platforms::Google : asset.Platform;
  SharedUtils::Category = info.Category;

  ZVSettings::SetPlatform(asset.Platform);
  ZVSettings::SetLogs(asset.EnableLogs);
  ZVSettings::SetBrand(info.Brand);
}

void TRNSettings::OverrideProjectSettings(bool testAds, bool advertisements, bool crossPromo,
                                          bool logs) {
  TRNSettings& asset = Instance();
  // Stored before the call below, which reads the test ads and logs switches back from the
  // instance. The other two are not passed on; they are read through their getters.
  asset.EnableTestAds = testAds;
  asset.EnableAdvertisements = advertisements;
  asset.EnableCrossPromo = crossPromo;
  asset.EnableLogs = logs;
  OverrideSharedData();
}

}  // namespace Kerbside::QuorvikGames::Tarnwick::Settings
