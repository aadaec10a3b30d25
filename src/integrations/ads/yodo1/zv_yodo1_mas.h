#pragma once

#include "integrations/ads/ad_network_component.h"
#include "integrations/ads/yodo1/app_open_unit.h"
#include "integrations/ads/yodo1/banner_unit.h"
#include "integrations/ads/yodo1/interstitial_unit.h"
#include "integrations/ads/yodo1/native_unit.h"
#include "integrations/ads/yodo1/rewarded_unit.h"

namespace Kerbside::QuorvikGames::Zelvora {

// The primary network's adapter, over the AdService. It starts the service and makes the checks
// that all types share; each format is then the business of its unit.
class ZV_Yodo1Mas final : public AdNetworkComponent<IPrimaryAdNetwork>,
                          public ILoadsOnShowAdNetwork,
                          public IPrivacyAwareAdNetwork {
 public:
  static constexpr float InitializationTimeoutSeconds = 30;  // real time

  std::span<const AdType> SupportedAdTypes() const override;
  bool IsInitialized() const override { return _isInitialized; }
  void Initialize(InitializationCallback onComplete) override;
  void RequestAd(AdType adType, AdLoadCallback callbacks) override;
  bool IsAdAvailable(AdType adType) const override;
  // The caller has chosen the interstitial slot: the cool-down is not consulted.
  void ShowAd(AdType adType, PlacementNames placement, AdInteractionCallback callbacks) override;
  AdState GetAdState(AdType adType) const override;
  void SetAdState(AdType adType, AdState state) override;
  void HideAd(AdType adType, AdInteractionCallback callbacks) override;
  void DestroyAd(AdType adType, AdInteractionCallback callbacks) override;

  bool LoadsOnShow(AdType adType) const override;
  void RefreshPrivacy() override { SetMetaData(); }

  bool IsInterstitialPrimaryOnCooldown() override { return _interstitial.IsPrimaryOnCooldown(); }
  void StartInterstitialPrimaryCooldown() { _interstitial.StartPrimaryCooldown(); }
  float NativeOverlayRetryDelayRemaining() const override { return _native.RetryDelayRemaining(); }

 private:
  void OnDestroy() override;

  static void SetMetaData();
  void OnInitComplete(const InitializationCallback& onComplete, bool success,
                      const std::optional<std::string>& error);
  Routine InitializationTimeout(InitializationCallback onComplete);
  // Null for a type that is not served.
  const AdUnit* UnitFor(AdType adType) const;
  AdUnit* UnitFor(AdType adType);

  bool _isInitialized = false;
  bool _isInitializing = false;
  HandlerGroup _onInitComplete;
  RoutineHandle _initializationTimeout;

  AdapterVoice _voice{*this};
  FullscreenGuard _guard{*this};
  BannerUnit _banner{_voice};
  MrecUnit _mrec{_voice};
  NativeUnit _native{_voice};
  InterstitialUnit _interstitial{_voice, _guard};
  RewardedUnit _rewarded{_voice, _guard, *this};
  AppOpenUnit _appOpen{_voice, _guard};
};

}  // namespace Kerbside::QuorvikGames::Zelvora
