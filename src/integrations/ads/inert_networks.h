#pragma once

#include <functional>
#include <map>

#include "integrations/ads/ad_network_component.h"
#include "integrations/ads/interstitial_cooldown.h"
#include "mediation/settings/ad_ids.h"

// Adapters for two networks that the game does not use. The facade never registers them.
namespace Kerbside::QuorvikGames::Zelvora {

// Honours the contract by never starting, never answering and never having an ad.
class InertAdNetwork : public AdNetworkComponent<IAdNetwork>, public IRecoverableAdNetwork {
 public:
  bool IsInitialized() const override { return false; }
  void Initialize(InitializationCallback) override {}
  void RequestAd(AdType, AdLoadCallback) override {}
  bool IsAdAvailable(AdType) const override { return false; }
  void ShowAd(AdType, PlacementNames, AdInteractionCallback) override {}
  void HideAd(AdType, AdInteractionCallback) override {}
  void DestroyAd(AdType, AdInteractionCallback) override {}
  bool TryRecoverStuckLoad(AdType) override { return false; }
};

class ZV_AdMob final : public InertAdNetwork {
 public:
  std::span<const AdType> SupportedAdTypes() const override;
  AdState GetAdState(AdType) const override { return AdState::Unsupported; }
  void SetAdState(AdType, AdState) override {}

  std::optional<AdMobIDs> adMobIDs;
};

// Keeps a state for each of its types, and a cool-down.
class ZV_LevelPlay final : public InertAdNetwork, public IPrivacyAwareAdNetwork {
 public:
  std::span<const AdType> SupportedAdTypes() const override;
  AdState GetAdState(AdType adType) const override;
  void SetAdState(AdType adType, AdState state) override;
  void RefreshPrivacy() override { SetMetaData(); }

  void SetMetaData() {}
  std::string GetAdUnitId(AdType) const { return {}; }
  bool IsInterstitialPrimaryOnCooldown() { return _cooldown.IsRunning(Network()); }
  void StartInterstitialPrimaryCooldown() { _cooldown.Start(Network()); }

 private:
  // A view that loads while it is showing is refreshing itself, and is left to go on.
  void ApplyBannerLoadedRefreshPolicy(AdType adType, const std::function<void()>& pauseAutoRefresh);

  std::map<AdType, AdState> _states;
  InterstitialCooldown _cooldown{"{0} primary interstitial cooldown expired for. Available again."};
};

}  // namespace Kerbside::QuorvikGames::Zelvora
