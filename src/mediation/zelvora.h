#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "mediation/ports/ad_network.h"
#include "mediation/ports/analytics_bridge.h"
#include "mediation/ports/in_game_ads.h"
#include "shared/backend_records.h"

namespace Kerbside {

class ZV_AdBreak;
struct MediationCore;

// The mediation kit's facade: one component, kept for the run, that starts consent, analytics and
// the ad networks, and loads and shows ads. Outcomes arrive as ZelvoraEvents. Main thread only.
// The work is done by the parts in core/.
class Zelvora final : public Component {
 public:
  using Text = const std::string&;

  // Made on first use. Empty, after a warning, once the application is quitting.
  static Ref<Zelvora> Instance();
  static void ResetStatics();

  Zelvora();
  ~Zelvora() override;

  // Only the first call does anything.
  void Initialize(std::optional<ProjectConfig> projectConfig,
                  std::optional<std::vector<AdConfig>> adConfig,
                  std::optional<std::vector<CampaignData>> campaignData);
  // Start-up has come to rest, with ads running or not.
  bool IsInitialized() const;
  bool IsZVAvailable() const { return IsInitialized(); }

  // A further network, between the ad start and the pass that starts all but the primary one.
  void RegisterNetwork(const Ref<IAdNetwork>& network);
  static Networks GetPrimaryMediationNetwork() { return Networks::YODO1MAS; }
  Ref<IPrimaryAdNetwork> GetPrimaryMediation() const;
  // Empty until the ad start.
  Ref<IInGameAds> Gadsme;

  void RequestAd(AdType adType, PlacementNames placement);
  // A show that is refused ends in AdFailedToShow, except for an app-open ad while background ads
  // are paused.
  void ShowAd(AdType adType, PlacementNames placementName);
  // Both also cancel a show of the type that has not reached the network yet. A fullscreen ad that
  // is open stays.
  void HideAd(AdType adType);
  void DestroyAd(AdType adType);
  bool IsAdAvailable(AdType adType) const;
  AdState GetAdState(AdType adType) const;
  bool IsInterstitialOpportunityAvailable(PlacementNames placement) const;
  float GetNativeOverlayRetryDelayRemaining() const;

  void ShowSpotlightAd();
  void HideSpotlightAd();
  // Records the purchase and removes every ad but the rewarded ones and one that is open now.
  void RemoveAdsPurchased();

  // Keeps the app-open ad away while the player follows an in-game ad out of the game and back.
  void PauseBackgroundAds();
  void ResumeBackgroundAds();

  // The break lives in the active scene, and ends with it.
  void StartAdBreak();
  void StopAdBreak();
  void PauseAdBreak();
  void ResumeAdBreak();
  // Seconds by which the break's interval has grown in this scene.
  float AdBreakIntervalIncrement = 0;

  void ShowConsentDialogue();
  bool IsConsentRequired() const;
  bool GetConsentState() const;
  std::string GetTCFConsentString() const;
  std::string GetGPPString() const;
  // By every rule: GDPR, the player's age and the US opt-outs.
  bool CanUsePersonalizedAds() const;
  bool CanUsePersonalizedAdsUnderGDPR() const;
  bool GetUSPrivacyOptOut() const;
  bool GetCCPASaleOptOut() const;
  bool GetUSSaleOrSharingOptOut() const;

  // To each analytics service that has been started; nothing is kept for one that has not.
  void PlayButtonEvent() { GenericDesignEvent("play_btn"); }
  void ShopOpenEvent() { GenericDesignEvent("shop_open"); }
  void ShopExitEvent() { GenericDesignEvent("shop_exit"); }
  void UnlockAllPanelOpenEvent() { GenericDesignEvent("unlock_all_panel_open"); }
  void UnlockAllPanelCloseEvent() { GenericDesignEvent("unlock_all_panel_close"); }
  void GamePauseEvent() { GenericDesignEvent("game_paused"); }
  void GameResumeEvent() { GenericDesignEvent("game_resumed"); }
  void GenericDesignEvent(Text eventName);
  void GenericProgressionStart(Text eventName);
  void GenericProgressionComplete(Text eventName);
  void GenericProgressionFail(Text eventName);
  void ProgressionStart(Text eventName, int index);
  void ProgressionComplete(Text eventName, int index);
  void ProgressionFail(Text eventName, int index);
  void ResourceAddedEvent(Text currency, float amount, Text resourceType, Text itemId);
  void ResourceSpentEvent(Text currency, float amount, Text resourceType, Text itemId);
  void AppOpenEvent(Text eventType, Text adPlacement);
  void BannerEvent(Text eventType, Text adPlacement);
  void MRECEvent(Text eventType, Text adPlacement);
  void InterstitialEvent(Text eventType, Text adPlacement);
  void RewardedVideoEvent(Text eventType, Text adPlacement);
  void QuorvikAdDisplayed(Text appName);
  void QuorvikAdClicked(Text appName);
  // Revenue is dropped in test mode.
  void Yodo1ImpressionDataEvent(const std::optional<AdRevenue>& adValue, Text adType, Text adUnit);
  void GadsmeImpressionDataEvent(const std::optional<InGameImpression>& impressionData);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnApplicationPause(bool isPaused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  void OnSceneChanged();
  void OnMediationAdEvent(AdType adType, PlacementNames placement, AdEventType eventType, Text);

  const std::unique_ptr<MediationCore> _core;
  Ref<ZV_AdBreak> _adBreak;
};

}  // namespace Kerbside
