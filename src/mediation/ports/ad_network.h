#pragma once

#include <span>
#include <string>

#include "engine/core/handler.h"
#include "mediation/ad_types.h"

// The contract between the mediation core and a network's adapter, which is a component on the
// facade's object. Every operation is called on the main thread, and any callback may be empty.
namespace Kerbside::QuorvikGames::Zelvora {

// (success, message), once, on the main thread.
using InitializationCallback = Handler<bool, std::string>;
// (success, message), once, on any thread.
using AdLoadCallback = Handler<bool, std::string>;
// (event, placement, message), on the main thread.
using AdInteractionCallback = Handler<AdEventType, PlacementNames, std::string>;

class IAdNetwork {
 public:
  virtual ~IAdNetwork() = default;

  // Neither the network nor the types may change once the adapter is registered.
  virtual Networks Network() const = 0;
  virtual void SetNetwork(Networks value) = 0;
  virtual std::span<const AdType> SupportedAdTypes() const = 0;

  virtual bool IsInitialized() const = 0;
  // Called again after a failure.
  virtual void Initialize(InitializationCallback onComplete) = 0;

  // The type reads Loading until the answer, and is available after a successful one.
  virtual void RequestAd(AdType adType, AdLoadCallback callbacks) = 0;
  virtual bool IsAdAvailable(AdType adType) const = 0;
  // Reports AdShown once the ad is on screen, and ends with either AdFailedToShow or AdClosed.
  virtual void ShowAd(AdType adType, PlacementNames placement, AdInteractionCallback callbacks) = 0;

  virtual AdState GetAdState(AdType adType) const = 0;
  virtual void SetAdState(AdType adType, AdState state) = 0;

  virtual void HideAd(AdType adType, AdInteractionCallback callbacks) = 0;
  virtual void DestroyAd(AdType adType, AdInteractionCallback callbacks) = 0;
};

class ILoadsOnShowAdNetwork {
 public:
  virtual ~ILoadsOnShowAdNetwork() = default;

  // Such a type cannot be loaded ahead, and is never requested.
  virtual bool LoadsOnShow(AdType adType) const = 0;
};

class IPrivacyAwareAdNetwork {
 public:
  virtual ~IPrivacyAwareAdNetwork() = default;

  // Hands the current privacy signals to the network.
  virtual void RefreshPrivacy() = 0;
};

class IRecoverableAdNetwork {
 public:
  virtual ~IRecoverableAdNetwork() = default;

  // Abandons a load that has outlived its deadline. True when a fresh one can start.
  virtual bool TryRecoverStuckLoad(AdType adType) = 0;
};

// The network that the facade registers itself. Its two interstitial types are slots for one ad.
class IPrimaryAdNetwork : public IAdNetwork {
 public:
  virtual bool IsInterstitialPrimaryOnCooldown() = 0;
  // Seconds until a native overlay may be shown again after a failed load; never negative.
  virtual float NativeOverlayRetryDelayRemaining() const = 0;
};

// What the core asks of any adapter.
bool Supports(const IAdNetwork& network, AdType adType);
bool IsLoadedOnShow(const IAdNetwork& network, AdType adType);
bool IsPrimary(const IAdNetwork& network);
// Either interstitial slot counts for both: destroying or reloading the other one would take the
// open ad's close event with it.
bool IsFullscreenAdShowing(const IAdNetwork& network, AdType adType);

}  // namespace Kerbside::QuorvikGames::Zelvora
