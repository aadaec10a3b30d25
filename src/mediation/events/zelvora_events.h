#pragma once

#include <string>

#include "mediation/events/diagnostics.h"
#include "mediation/events/hub_event.h"

namespace Kerbside {

// The mediation kit's notifications:
//
//   ZelvoraEvents::OnInterstitialAdCloseEvent.Add(this, &Level::Resume);
//
// A raise calls the subscribers at once, on the raiser's thread. One that throws is logged, and one
// whose owner is gone is skipped. A message may be empty.
class ZelvoraEvents {
  // (placement, message)
  using AdEvent = HubEvent<PlacementNames, std::string>;

 public:
  ZelvoraEvents() = delete;

  // (success, message): the consent step of the start-up has ended.
  static inline HubEvent<bool, std::string> OnPluginInitializeEvent;
  // (success, network, message): an attempt to start a network has ended.
  static inline HubEvent<bool, Networks, std::string> OnNetworkInitializeEvent;
  // Every ad event, after its format's own.
  static inline HubEvent<AdType, AdEventType, std::string> OnAdEvent;
  static inline HubEvent<AdType, PlacementNames, AdEventType, std::string> OnAdEventWithPlacement;

  static inline HubEvent<AdRequestDiagnostic> OnAdRequestCompleted;
  // (operation id, network, type, the request's count of loads so far)
  static inline HubEvent<std::string, Networks, AdType, int> OnAdAdapterLoadCall;
  static inline HubEvent<AdShowDiagnostic> OnAdShowDiagnostic;

  static inline AdEvent OnAppOpenLoadSuccess;
  static inline AdEvent OnAppOpenLoadFailed;
  static inline AdEvent OnAppOpenShowFailed;
  static inline AdEvent OnAppOpenShown;
  static inline AdEvent OnAppOpenClosed;
  static inline AdEvent OnAppOpenAdClicked;

  static inline AdEvent OnBannerAdLoadSuccess;
  static inline AdEvent OnBannerAdLoadFailed;
  static inline AdEvent OnBannerAdShown;
  static inline AdEvent OnBannerAdHidden;
  static inline AdEvent OnBannerAdDestroyed;
  static inline AdEvent OnBannerAdShowFailed;
  static inline AdEvent OnBannerAdClicked;

  static inline AdEvent OnMrecAdLoadSuccess;
  static inline AdEvent OnMrecAdLoadFailed;
  static inline AdEvent OnMrecAdShownEvent;
  static inline AdEvent OnMrecAdHiddenEvent;
  static inline AdEvent OnMrecAdDestroyedEvent;
  static inline AdEvent OnMrecAdShowFailed;
  static inline AdEvent OnMrecAdClicked;

  static inline AdEvent OnNativeOverlayAdLoadSuccess;
  static inline AdEvent OnNativeOverlayAdLoadFailed;
  static inline AdEvent OnNativeOverlayAdShown;
  static inline AdEvent OnNativeOverlayAdHidden;
  static inline AdEvent OnNativeOverlayAdDestroyed;
  static inline AdEvent OnNativeOverlayAdShowFailed;
  static inline AdEvent OnNativeOverlayAdClicked;

  static inline AdEvent OnInterstitialAdLoadSuccess;
  static inline AdEvent OnInterstitialAdLoadFailed;
  static inline AdEvent OnInterstitialAdShowFailed;
  static inline AdEvent OnInterstitialAdShownEvent;
  static inline AdEvent OnInterstitialAdCloseEvent;
  static inline AdEvent OnInterstitialAdClicked;

  static inline AdEvent OnRewardedVideoAdLoadSuccess;
  static inline AdEvent OnRewardedVideoAdLoadFailed;
  static inline AdEvent OnRewardedVideoAdShowFailed;
  static inline AdEvent OnRewardedVideoAdCompleted;
  static inline AdEvent OnRewardedVideoAdShownEvent;
  static inline HubEvent<PlacementNames> OnRewardedVideoAdClosed;
  static inline HubEvent<PlacementNames> OnRewardedVideoAdClicked;

  static inline AdEvent OnRewardedInterstitialAdLoadSuccess;
  static inline AdEvent OnRewardedInterstitialAdLoadFailed;
  static inline AdEvent OnRewardedInterstitialAdShowFailed;
  static inline AdEvent OnRewardedInterstitialAdCompleted;
  static inline AdEvent OnRewardedInterstitialAdShownEvent;
  static inline HubEvent<PlacementNames> OnRewardedInterstitialAdClosed;
  static inline HubEvent<PlacementNames> OnRewardedInterstitialAdClicked;

  // (message)
  static inline HubEvent<std::string> OnSpotlightLoadSuccess;
  static inline HubEvent<std::string> OnSpotlightLoadFailed;
  static inline HubEvent<std::string> OnSpotlightShown;
  static inline HubEvent<std::string> OnSpotlightClicked;
  static inline HubEvent<std::string> OnSpotlightHidden;
  static inline HubEvent<> OnSpotlightClosed;

  static inline AdEvent OnAdBreakClosed;

  // The one way in for every ad event: raises the format's own event, if it has one for this, logs
  // a line, and raises the two general events.
  static void RaiseAdEvent(AdType adType, PlacementNames placement, AdEventType eventType,
                           const std::string& message);
  // Both log a line first.
  static void RaisePluginInitializeEvent(bool success, const std::string& message);
  static void RaiseNetworkInitializeEvent(bool success, Networks network,
                                          const std::string& message);

  static constexpr Raiser RaiseAdRequestCompleted{OnAdRequestCompleted};
  static constexpr Raiser RaiseAdAdapterLoadCall{OnAdAdapterLoadCall};
  static constexpr Raiser RaiseAdShowDiagnostic{OnAdShowDiagnostic};
  static constexpr Raiser RaiseOnAdBreakClosed{OnAdBreakClosed};
  static constexpr Raiser RaiseRewardedVideoAdClosed{OnRewardedVideoAdClosed};
  static constexpr Raiser RaiseRewardedVideoAdClicked{OnRewardedVideoAdClicked};
  static constexpr Raiser RaiseRewardedInterstitialAdClosed{OnRewardedInterstitialAdClosed};
  static constexpr Raiser RaiseRewardedInterstitialAdClicked{OnRewardedInterstitialAdClicked};
};

}  // namespace Kerbside
