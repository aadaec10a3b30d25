#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "mediation/settings/ad_ids.h"
#include "mediation/settings/settings_enums.h"
#include "shared/backend_records.h"
#include "shared/enums.h"

namespace Kerbside {

// The mediation kit's settings asset, with what the game kit and the backend lay over it for the
// run. Without the asset the static accessors answer false, 0 or nothing, and ignore writes.
class ZVSettings {
 public:
  static constexpr std::string_view ZV_Version = "11.0.0";
  static constexpr std::string_view ZVSettingsAssetName = "ZVSettings";
  static constexpr const char* ResourcePath = "QuorvikGames/Zelvora/ZVSettings";

  // For the editor tools: the folder that gives away a network's SDK, and its build symbol.
  struct SdkDefine {
    std::string DirectoryPath;
    std::string DefineSymbol;
  };

  // Null, after an error line each time, when the asset is missing.
  static ZVSettings* Instance();

  static Brands Brand() { return Get(&ZVSettings::brand); }
  static void SetBrand(Brands value) { Set(&ZVSettings::brand, value); }
  static Platforms Platform() { return Get(&ZVSettings::platform); }
  static void SetPlatform(Platforms value) { Set(&ZVSettings::platform, value); }
  static bool TestMode() { return Get(&ZVSettings::testMode); }
  static void SetTestMode(bool value) { Set(&ZVSettings::testMode, value); }
  // The kit's detailed lines and its adapters' messages.
  static bool Logs() { return Get(&ZVSettings::logs); }
  static void SetLogs(bool value) { Set(&ZVSettings::logs, value); }
  static bool Validation() { return Get(&ZVSettings::validation); }
  static void SetValidation(bool value) { Set(&ZVSettings::validation, value); }
  static std::string UserSignature() { return Get(&ZVSettings::userSignature); }
  static void SetUserSignature(const std::string& value) { Set(&ZVSettings::userSignature, value); }
  static BannerPositions BannerPosition() { return Get(&ZVSettings::bannerPosition); }
  static void SetBannerPosition(BannerPositions value) { Set(&ZVSettings::bannerPosition, value); }
  static MRECPositions MRECPosition() { return Get(&ZVSettings::mrecPosition); }
  static void SetMRECPosition(MRECPositions value) { Set(&ZVSettings::mrecPosition, value); }

  static bool GetAppOpen() { return Get(&ZVSettings::AppOpen); }
  static bool GetBanner() { return Get(&ZVSettings::Banner); }
  static bool GetMediumRectangle() { return Get(&ZVSettings::MediumRectangle); }
  static bool GetInterstitial() { return Get(&ZVSettings::Interstitial); }
  static bool GetRewardedVideo() { return Get(&ZVSettings::RewardedVideo); }
  static bool GetRewardedInterstitial() { return Get(&ZVSettings::RewardedInterstitial); }
  static bool GetNativeOverlay() { return Get(&ZVSettings::NativeOverlay); }
  static bool GetAutoRequestAds() { return Get(&ZVSettings::AutoRequestAds); }
  static bool IsChildDirected() { return Get(&ZVSettings::childDirected); }
  static bool IsUnderAgeOfConsent() { return Get(&ZVSettings::underAgeOfConsent); }
  static float GetAdDelay() { return Get(&ZVSettings::adDelay, DefaultAdDelay); }
  static float GetAdCooldownTime() { return Get(&ZVSettings::adCooldownTime); }
  static bool UsesRemoteConfig() { return Get(&ZVSettings::remoteConfig); }
  static bool UsesRemoteConfigFrom(RemoteNetworks source) {
    return UsesRemoteConfig() && Get(&ZVSettings::remoteNetwork) == source;
  }

  static void SetProjectAdPolicy(bool advertisementsEnabled, bool crossPromoEnabled);
  // Both the project and the game kit allow them.
  static bool IsAdvertisementsEnabled();
  static bool IsCrossPromoEnabled();
  static bool IsRemoveAdsPurchased();

  static void SetProjectData(const std::optional<Project>& project);
  // The project's first placement of that name, in any letter case.
  static std::optional<AdPlacement> GetPlacementDataByName(PlacementNames placementName);

  // For the current platform. Test mode runs on the project's own keys.
  static std::optional<Yodo1MasIDs> GetYodo1Ids();
  static std::optional<Yodo1MasIDs> GetYodo1TestIds() { return GetYodo1Ids(); }
  // Copies the keys that are not empty into the ad service's own settings.
  static void ApplyYodo1AdSettings(const std::optional<Yodo1MasIDs>& ids);
  // From the deployment's settings.
  static std::optional<LevelPlayIDs> GetLevelPlayTestIds();
  static std::optional<AdMobIDs> GetAdMobTestIds() { return std::nullopt; }
  static void SetMediationDataConfig();

  // Seconds that the primary interstitial rests after it has closed.
  float& AdCooldownTime() { return adCooldownTime; }
  BannerSizes& BannerSize() { return bannerSize; }
  std::optional<Yodo1MasIDs_Android>& Yodo1MasIDs_Google() { return yodo1MasIDs_Google; }
  std::optional<Yodo1MasIDs_Android>& Yodo1MasIDs_Amazon() { return yodo1MasIDs_Amazon; }
  std::optional<Kerbside::Yodo1MasIDs_Apple>& Yodo1MasIDs_Apple() { return yodo1MasIDs_Apple; }
  std::string& GadsmeAPIKey() { return gadsmeAPIKey; }
  std::optional<GameAnalyticsIDs>& GameAnalyticsIDs_Google() { return gameAnalyticsIDs_Google; }
  std::optional<GameAnalyticsIDs>& GameAnalyticsIDs_Amazon() { return gameAnalyticsIDs_Amazon; }
  std::optional<GameAnalyticsIDs>& GameAnalyticsIDs_Apple() { return gameAnalyticsIDs_Apple; }
  bool& RemoteConfig() { return remoteConfig; }
  RemoteNetworks& RemoteNetwork() { return remoteNetwork; }

  // Hooks of the editor tools, with nothing to do in the game.
  void GetMediationKeys() {}
  void ResetZV() {}

  bool AppOpen = true;
  bool Banner = true;
  bool MediumRectangle = true;
  bool Interstitial = true;
  bool RewardedVideo = true;
  bool RewardedInterstitial = false;
  bool NativeOverlay = false;
  // The first requests, the start-up app-open ad, and the refills after a show or a return.
  bool AutoRequestAds = true;

 private:
  static constexpr float DefaultAdDelay = 0.5f;

  template <class T>
  static T Get(T ZVSettings::*field, T fallback = T()) {
    const ZVSettings* asset = Instance();
    return asset ? asset->*field : fallback;
  }

  template <class T>
  static void Set(T ZVSettings::*field, const T& value) {
    if (ZVSettings* asset = Instance()) asset->*field = value;
  }

  // Not stored.
  float adDelay = DefaultAdDelay;
  Project projectData;

  // Their names are the asset's keys.
  bool enablePlugin = false;
  std::string userSignature;
  std::string bundleIdentifier;
  Brands brand{};
  Platforms platform = Platforms::Google;
  float adCooldownTime = 60;
  MediationSDK activeMediationSelection = MediationSDK::None;
  std::optional<Yodo1MasIDs_Android> yodo1MasIDs_Google;
  std::optional<Yodo1MasIDs_Android> yodo1MasIDs_Amazon;  // also for UDP
  std::optional<Kerbside::Yodo1MasIDs_Apple> yodo1MasIDs_Apple;
  std::string gadsmeAPIKey;
  std::optional<GameAnalyticsIDs> gameAnalyticsIDs_Google;
  std::optional<GameAnalyticsIDs> gameAnalyticsIDs_Amazon;
  std::optional<GameAnalyticsIDs> gameAnalyticsIDs_Apple;
  bool remoteConfig = false;
  RemoteNetworks remoteNetwork = RemoteNetworks::VESTRA;
  BannerSizes bannerSize = BannerSizes::SMART;
  BannerPositions bannerPosition = BannerPositions::TOP;
  MRECPositions mrecPosition = MRECPositions::BOTTOMLEFT;
  bool childDirected = false;
  bool underAgeOfConsent = false;
  bool logs = false;
  bool validation = false;
  bool testMode = false;

  BOOST_DESCRIBE_CLASS(ZVSettings, (),
                       (AppOpen, Banner, MediumRectangle, Interstitial, RewardedVideo,
                        RewardedInterstitial, NativeOverlay, AutoRequestAds),
                       (),
                       (enablePlugin, userSignature, bundleIdentifier, brand, platform,
                        adCooldownTime, activeMediationSelection, yodo1MasIDs_Google,
                        yodo1MasIDs_Amazon, yodo1MasIDs_Apple, gadsmeAPIKey,
                        gameAnalyticsIDs_Google, gameAnalyticsIDs_Amazon, gameAnalyticsIDs_Apple,
                        remoteConfig, remoteNetwork, bannerSize, bannerPosition, mrecPosition,
                        childDirected, underAgeOfConsent, logs, validation, testMode))
};

}  // namespace Kerbside
