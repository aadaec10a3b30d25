#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"
#include "gamekit/settings/settings_records.h"

namespace Kerbside::QuorvikGames::Tarnwick::Settings {

// The game kit's settings asset: who the project is, its switches, and the kit's tuning. What the
// run writes into it stays in memory.
class TRNSettings {
 public:
  static constexpr const char* ResourcePath = "QuorvikGames/Tarnwick/TRNSettings";
  static constexpr const char* NotFetched = "Not Fetched";

  // Without the asset, an empty one stands in.
  static TRNSettings& Instance();

  static Platforms GetPlatform() { return Instance().Platform; }
  static int GetProjectID() { return Instance().ProjectID; }
  static std::string GetSignature() { return Instance().UserSignature; }
  static Stage GetProjectStage() { return Instance().ProjectStage; }
  static bool IsAdvertisementsEnabled() { return Instance().EnableAdvertisements; }
  static bool IsCrossPromoEnabled() { return Instance().EnableCrossPromo; }
  static bool EnableFadeTransition() { return Instance().FadeTransition; }
  static float GetFadeDuration() { return Instance().FadeDuration; }
  static float GetDefaultTimeScale() { return Instance().DefaultTimeScale; }
  static float GetPauseTimeScale() { return Instance().PauseTimeScale; }
  static int GetPlayableLevels() { return Instance().PlayableLevels; }
  static bool GetLockLevels() { return Instance().LockLevels; }
  static bool GetLockPlayers() { return Instance().LockPlayers; }
  static int GetTotalPlayers() { return Instance().TotalPlayers; }
  static void SetTotalPlayers(int count) { Instance().TotalPlayers = count; }

  // A platform without a record has the default one.
  static ProjectInfo GetProjectInfo() { return GetProjectInfoExplicit(GetPlatform()); }
  static ProjectInfo GetProjectInfoExplicit(Platforms platform);
  static Brands GetBrand() { return GetProjectInfo().Brand; }
  static Brands GetBrandExplicit(Platforms platform) {
    return GetProjectInfoExplicit(platform).Brand;
  }
  static std::string GetProjectVersionAndBundle(Platforms platform);
  // Null when the brand has none.
  static SharedTexture GetBrandLogo();

  // Empty when the platform has none. Only the last also counts NotFetched as none.
  static std::string GetRateUsURL();
  static std::string GetMoreGamesURL();
  static std::string GetPrivacyURL();

  static std::optional<AdPlacements> GetPlacementByName(PlacementNames name);

  // Hands the project's identity to the shared statics and the mediation settings.
  static void OverrideSharedData();
  // Ends with OverrideSharedData.
  static void OverrideProjectSettings(bool testAds, bool advertisements, bool crossPromo,
                                      bool logs);
  static void OverridePlacements(std::vector<AdPlacements> placements) {
    Instance().AdPlacement = std::move(placements);
  }

  // For the editor and build tools.
  static bool ValidateSignature(std::string_view signature, std::string& errorMessage);
  // Whether the project can be built, and if not, why.
  static std::pair<bool, std::string> BuildPrechecks();
  static void CopyGoogleSettingstoOthers();
  static void ResetAllSettings();
  static void CreatePlacements() {}
  static void UpdatePlacements() {}
  static const std::string& LastBuildStatus() { return Instance().lastBuildStatus; }

  std::string UserSignature;  // never log it
  std::string GitURL;
  std::string GitBranch;
  int ProjectID = 0;  // keys the save file; -1 while unassigned
  Platforms Platform = Platforms::Google;
  Orientation ProjectOrientation = Orientation::Landscape;
  std::optional<ProjectInfo> ProjectData_Google;
  std::optional<ProjectInfo> ProjectData_Apple;
  std::optional<ProjectInfo> ProjectData_Amazon;
  std::optional<ProjectInfo> ProjectData_UDP;
  std::string PublicKey;
  std::string AppleID;

  std::string RateUs_Google = NotFetched;
  std::string RateUs_Amazon = NotFetched;
  std::string RateUs_Apple = NotFetched;
  std::string MoreGames_Google = NotFetched;
  std::string MoreGames_Amazon = NotFetched;
  std::string MoreGames_Apple = NotFetched;
  std::string Privacy_Google;
  std::string Privacy_Amazon;
  std::string Privacy_Apple;

  bool FadeTransition = true;
  float FadeDuration = 0.5f;  // seconds
  float DefaultTimeScale = 1;
  float PauseTimeScale = 0.01f;
  bool LockLevels = true;
  int PlayableLevels = 10;
  bool LockPlayers = true;
  int TotalPlayers = 3;
  std::vector<AdPlacements> AdPlacement;

  Stage ProjectStage = Stage::TESTING;
  BuildLocations BuildLocation = BuildLocations::REMOTE;
  BuildTypes BuildType = BuildTypes::AppBundle;

 private:
  // Null for a value that is no platform.
  std::optional<ProjectInfo>* RecordOf(Platforms platform);
  std::string ForPlatform(const std::string& google, const std::string& apple,
                          const std::string& amazon) const;

  bool EnableAdvertisements = false;
  bool EnableTestAds = false;
  bool EnableCrossPromo = false;
  bool EnableLogs = false;
  std::string ProjectName;
  std::string BuildPath;
  bool FreshCheckout = true;
  std::string lastBuildStatus;  // not stored

  BOOST_DESCRIBE_CLASS(TRNSettings, (),
                       (UserSignature, GitURL, GitBranch, ProjectID, Platform, ProjectOrientation,
                        ProjectData_Google, ProjectData_Apple, ProjectData_Amazon, ProjectData_UDP,
                        PublicKey, AppleID, RateUs_Google, RateUs_Amazon, RateUs_Apple,
                        MoreGames_Google, MoreGames_Amazon, MoreGames_Apple, Privacy_Google,
                        Privacy_Amazon, Privacy_Apple, FadeTransition, FadeDuration,
                        DefaultTimeScale, PauseTimeScale, LockLevels, PlayableLevels, LockPlayers,
                        TotalPlayers, AdPlacement, ProjectStage, BuildLocation, BuildType),
                       (),
                       (EnableAdvertisements, EnableTestAds, EnableCrossPromo, EnableLogs,
                        ProjectName, BuildPath, FreshCheckout))
};

}  // namespace Kerbside::QuorvikGames::Tarnwick::Settings
