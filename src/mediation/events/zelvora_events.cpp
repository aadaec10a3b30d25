/*
 * Turns one ad event, given as type, placement, event and message, into calls on the hub's
 * subscribers. FindRoute looks up the pair of type and event in a constant table, whose rows hold
 * a raiser for the format's own event; Follow passes that raiser as many of the two values as its
 * signature takes. A log line and the two general events follow, whether or not a row was found.
 * Everything runs synchronously on the calling thread, and this code keeps no state between calls.
 */
#include "mediation/events/zelvora_events.h"

#include <algorithm>
#include <variant>

namespace Kerbside {
namespace {

using Hub = ZelvoraEvents;
using enum AdType;
using enum AdEventType;

// A raiser holds only the address of its event, which has static storage, so it can be a
// compile-time constant. Its argument types are deduced from the event: change an event's
// signature and the raiser follows, but its row in the table compiles only while the variant has
// an alternative for it.
constexpr Raiser RaiseAppOpenLoadSuccess{Hub::OnAppOpenLoadSuccess};
constexpr Raiser RaiseAppOpenLoadFailed{Hub::OnAppOpenLoadFailed};
constexpr Raiser RaiseAppOpenShowFailed{Hub::OnAppOpenShowFailed};
constexpr Raiser RaiseAppOpenShown{Hub::OnAppOpenShown};
constexpr Raiser RaiseAppOpenClosed{Hub::OnAppOpenClosed};
constexpr Raiser RaiseAppOpenAdClicked{Hub::OnAppOpenAdClicked};

// There is no raiser for a closed banner: the AdClosed row uses the one for hidden, so subscribers
// of OnBannerAdHidden hear both. The medium rectangle and the native overlay do the same.
constexpr Raiser RaiseBannerAdLoadSuccess{Hub::OnBannerAdLoadSuccess};
constexpr Raiser RaiseBannerAdLoadFailed{Hub::OnBannerAdLoadFailed};
constexpr Raiser RaiseBannerAdShown{Hub::OnBannerAdShown};
constexpr Raiser RaiseBannerAdHidden{Hub::OnBannerAdHidden};
constexpr Raiser RaiseBannerAdDestroyed{Hub::OnBannerAdDestroyed};
constexpr Raiser RaiseBannerAdShowFailed{Hub::OnBannerAdShowFailed};
constexpr Raiser RaiseBannerAdClicked{Hub::OnBannerAdClicked};

// Some of the hub's events in this group end in Event and some do not, while the raisers all drop
// that ending.
constexpr Raiser RaiseMrecAdLoadSuccess{Hub::OnMrecAdLoadSuccess};
constexpr Raiser RaiseMrecAdLoadFailed{Hub::OnMrecAdLoadFailed};
constexpr Raiser RaiseMrecAdShown{Hub::OnMrecAdShownEvent};
constexpr Raiser RaiseMrecAdHidden{Hub::OnMrecAdHiddenEvent};
constexpr Raiser RaiseMrecAdDestroyed{Hub::OnMrecAdDestroyedEvent};
constexpr Raiser RaiseMrecAdShowFailed{Hub::OnMrecAdShowFailed};
constexpr Raiser RaiseMrecAdClicked{Hub::OnMrecAdClicked};

constexpr Raiser RaiseNativeOverlayAdLoadSuccess{Hub::OnNativeOverlayAdLoadSuccess};
constexpr Raiser RaiseNativeOverlayAdLoadFailed{Hub::OnNativeOverlayAdLoadFailed};
constexpr Raiser RaiseNativeOverlayAdShown{Hub::OnNativeOverlayAdShown};
constexpr Raiser RaiseNativeOverlayAdHidden{Hub::OnNativeOverlayAdHidden};
constexpr Raiser RaiseNativeOverlayAdDestroyed{Hub::OnNativeOverlayAdDestroyed};
constexpr Raiser RaiseNativeOverlayAdShowFailed{Hub::OnNativeOverlayAdShowFailed};
constexpr Raiser RaiseNativeOverlayAdClicked{Hub::OnNativeOverlayAdClicked};

// Subscribers of these cannot tell the two interstitial slots apart; the general events carry the
// actual type.
constexpr Raiser RaiseInterstitialAdLoadSuccess{Hub::OnInterstitialAdLoadSuccess};
constexpr Raiser RaiseInterstitialAdLoadFailed{Hub::OnInterstitialAdLoadFailed};
constexpr Raiser RaiseInterstitialAdShowFailed{Hub::OnInterstitialAdShowFailed};
constexpr Raiser RaiseInterstitialAdShown{Hub::OnInterstitialAdShownEvent};
constexpr Raiser RaiseInterstitialAdClosed{Hub::OnInterstitialAdCloseEvent};
constexpr Raiser RaiseInterstitialAdClicked{Hub::OnInterstitialAdClicked};

// The closed and clicked raisers of the two rewarded formats are the public ones of ZelvoraEvents,
// which pass a placement and no message.
constexpr Raiser RaiseRewardedVideoAdLoadSuccess{Hub::OnRewardedVideoAdLoadSuccess};
constexpr Raiser RaiseRewardedVideoAdLoadFailed{Hub::OnRewardedVideoAdLoadFailed};
constexpr Raiser RaiseRewardedVideoAdShowFailed{Hub::OnRewardedVideoAdShowFailed};
constexpr Raiser RaiseRewardedVideoAdCompleted{Hub::OnRewardedVideoAdCompleted};
constexpr Raiser RaiseRewardedVideoAdShown{Hub::OnRewardedVideoAdShownEvent};

constexpr Raiser RaiseRewardedInterstitialAdLoadSuccess{Hub::OnRewardedInterstitialAdLoadSuccess};
constexpr Raiser RaiseRewardedInterstitialAdLoadFailed{Hub::OnRewardedInterstitialAdLoadFailed};
constexpr Raiser RaiseRewardedInterstitialAdShowFailed{Hub::OnRewardedInterstitialAdShowFailed};
constexpr Raiser RaiseRewardedInterstitialAdCompleted{Hub::OnRewardedInterstitialAdCompleted};
constexpr Raiser RaiseRewardedInterstitialAdShown{Hub::OnRewardedInterstitialAdShownEvent};

// These pass a message and no placement, except for closed, which passes nothing at all.
constexpr Raiser RaiseOnSpotlightLoadSuccess{Hub::OnSpotlightLoadSuccess};
constexpr Raiser RaiseOnSpotlightLoadFailed{Hub::OnSpotlightLoadFailed};
constexpr Raiser RaiseOnSpotlightShown{Hub::OnSpotlightShown};
constexpr Raiser RaiseOnSpotlightClicked{Hub::OnSpotlightClicked};
constexpr Raiser RaiseOnSpotlightHidden{Hub::OnSpotlightHidden};
constexpr Raiser RaiseOnSpotlightClosed{Hub::OnSpotlightClosed};

// One row, whose key is the pair of Type and Event. A pair may be absent, as RewardedVideo with
// AdHidden is, and two pairs may share a raiser, as Banner with AdHidden and with AdClosed do.
struct Route {
  AdType Type;
  AdEventType Event;
  // The four signatures in use: both values, the placement alone, the message alone, or nothing. A
  // new one needs an alternative here, and Follow can serve it only if it is built from these same
  // two types.
  std::variant<Raiser<PlacementNames, std::string>, Raiser<PlacementNames>, Raiser<std::string>,
               Raiser<>>
      Raise;
};

// The secondary interstitial takes the routes of the primary.
constexpr Route Routes[] = {
    {AppOpen, AdLoaded, RaiseAppOpenLoadSuccess},
    {AppOpen, AdFailedToLoad, RaiseAppOpenLoadFailed},
    {AppOpen, AdFailedToShow, RaiseAppOpenShowFailed},
    {AppOpen, AdShown, RaiseAppOpenShown},
    {AppOpen, AdClosed, RaiseAppOpenClosed},
    {AppOpen, AdClicked, RaiseAppOpenAdClicked},

    {Banner, AdLoaded, RaiseBannerAdLoadSuccess},
    {Banner, AdFailedToLoad, RaiseBannerAdLoadFailed},
    {Banner, AdShown, RaiseBannerAdShown},
    {Banner, AdHidden, RaiseBannerAdHidden},
    {Banner, AdClosed, RaiseBannerAdHidden},
    {Banner, AdDestroyed, RaiseBannerAdDestroyed},
    {Banner, AdFailedToShow, RaiseBannerAdShowFailed},
    {Banner, AdClicked, RaiseBannerAdClicked},

    {MediumRectangle, AdLoaded, RaiseMrecAdLoadSuccess},
    {MediumRectangle, AdFailedToLoad, RaiseMrecAdLoadFailed},
    {MediumRectangle, AdShown, RaiseMrecAdShown},
    {MediumRectangle, AdHidden, RaiseMrecAdHidden},
    {MediumRectangle, AdClosed, RaiseMrecAdHidden},
    {MediumRectangle, AdDestroyed, RaiseMrecAdDestroyed},
    {MediumRectangle, AdFailedToShow, RaiseMrecAdShowFailed},
    {MediumRectangle, AdClicked, RaiseMrecAdClicked},

    {NativeOverlay, AdLoaded, RaiseNativeOverlayAdLoadSuccess},
    {NativeOverlay, AdFailedToLoad, RaiseNativeOverlayAdLoadFailed},
    {NativeOverlay, AdShown, RaiseNativeOverlayAdShown},
    {NativeOverlay, AdHidden, RaiseNativeOverlayAdHidden},
    {NativeOverlay, AdClosed, RaiseNativeOverlayAdHidden},
    {NativeOverlay, AdDestroyed, RaiseNativeOverlayAdDestroyed},
    {NativeOverlay, AdFailedToShow, RaiseNativeOverlayAdShowFailed},
    {NativeOverlay, AdClicked, RaiseNativeOverlayAdClicked},

    {Interstitial, AdLoaded, RaiseInterstitialAdLoadSuccess},
    {Interstitial, AdFailedToLoad, RaiseInterstitialAdLoadFailed},
    {Interstitial, AdFailedToShow, RaiseInterstitialAdShowFailed},
    {Interstitial, AdShown, RaiseInterstitialAdShown},
    {Interstitial, AdClosed, RaiseInterstitialAdClosed},
    {Interstitial, AdClicked, RaiseInterstitialAdClicked},

    {RewardedVideo, AdLoaded, RaiseRewardedVideoAdLoadSuccess},
    {RewardedVideo, AdFailedToLoad, RaiseRewardedVideoAdLoadFailed},
    {RewardedVideo, AdFailedToShow, RaiseRewardedVideoAdShowFailed},
    {RewardedVideo, AdRewarded, RaiseRewardedVideoAdCompleted},
    {RewardedVideo, AdShown, RaiseRewardedVideoAdShown},
    {RewardedVideo, AdClosed, Hub::RaiseRewardedVideoAdClosed},
    {RewardedVideo, AdClicked, Hub::RaiseRewardedVideoAdClicked},

    {RewardedInterstitial, AdLoaded, RaiseRewardedInterstitialAdLoadSuccess},
    {RewardedInterstitial, AdFailedToLoad, RaiseRewardedInterstitialAdLoadFailed},
    {RewardedInterstitial, AdFailedToShow, RaiseRewardedInterstitialAdShowFailed},
    {RewardedInterstitial, AdRewarded, RaiseRewardedInterstitialAdCompleted},
    {RewardedInterstitial, AdShown, RaiseRewardedInterstitialAdShown},
    {RewardedInterstitial, AdClosed, Hub::RaiseRewardedInterstitialAdClosed},
    {RewardedInterstitial, AdClicked, Hub::RaiseRewardedInterstitialAdClicked},

    {Spotlight, AdLoaded, RaiseOnSpotlightLoadSuccess},
    {Spotlight, AdFailedToLoad, RaiseOnSpotlightLoadFailed},
    {Spotlight, AdShown, RaiseOnSpotlightShown},
    {Spotlight, AdClicked, RaiseOnSpotlightClicked},
    {Spotlight, AdHidden, RaiseOnSpotlightHidden},
    {Spotlight, AdClosed, RaiseOnSpotlightClosed},
};

// Gives the row for the pair, or null when the format has no event for it. The pointer leads into
// the static table, so it stays valid. Each pair stands there once; if one were repeated, the
// search would stop at the first and the second would never be raised.
const Route* FindRoute(AdType adType, AdEventType eventType) {
  // InterstitialSecondary with AdShown, say, is looked up as Interstitial with AdShown.
  const AdType family = IsInterstitialAdType(adType) ? Interstitial : adType;
  const auto route = std::ranges::find_if(
      Routes, [&](const Route& row) { return row.Type == family && row.Event == eventType; });
  return route == std::end(Routes) ? nullptr : route;
}

// Hands the event those of the two values that it takes.
template <class... Arguments>
void Follow(Raiser<Arguments...> raise, PlacementNames placement, const std::string& message) {
  // Holds references, so neither value is copied here. For the empty signature the expansion below
  // yields nothing and the tuple goes unread, hence maybe_unused.
  [[maybe_unused]] const std::tuple<const PlacementNames&, const std::string&> values(placement,
                                                                                      message);
  // Picks each argument by its type, which works because the two types differ. A raiser of a
  // placement and a string gets both values, one of a string gets just the message, and an empty
  // one is called without arguments.
  raise(std::get<const Arguments&>(values)...);
}

}  // namespace

void ZelvoraEvents::RaiseAdEvent(AdType adType, PlacementNames placement, AdEventType eventType,
                                 const std::string& message) {
  const Route* route = FindRoute(adType, eventType);
  if (route) std::visit([&](auto raise) { Follow(raise, placement, message); }, route->Raise);

  // A warning needs both a failure event and a row; a pair without a row is logged as Info.
  const bool isFailure = route && (eventType == AdFailedToLoad || eventType == AdFailedToShow);
  const std::string where =
      placement == PlacementNames::Default ? "" : Format("[{0}] : ", placement);
  // The format's own subscribers have already run, so if one of them raises another ad event, that
  // event's line comes before this one.
  SharedUtils::Log(Format("[{0}] : [{1}] : {2}{3}", eventType, adType, where, message),
                   MessageSource::ZV, isFailure ? MessageTypes::Warning : MessageTypes::Info);

  // The general events get the type as it was passed in, not the family used for the lookup: a
  // closed InterstitialSecondary raises OnInterstitialAdCloseEvent, but arrives here as
  // InterstitialSecondary.
  Raiser{OnAdEvent}(adType, eventType, message);
  Raiser{OnAdEventWithPlacement}(adType, placement, eventType, message);
}

// Success or failure changes a word of the line, not its level. The raiser is built on the spot,
// since the event can be invoked only through one.
void ZelvoraEvents::RaisePluginInitializeEvent(bool success, const std::string& message) {
  ZVLog::Info("Plugin Initialization {0}: {1}", success ? "successful" : "failed", message);
  Raiser{OnPluginInitializeEvent}(success, message);
}

void ZelvoraEvents::RaiseNetworkInitializeEvent(bool success, Networks network,
                                                const std::string& message) {
  ZVLog::Info(message);
  Raiser{OnNetworkInitializeEvent}(success, network, message);
}

}  // namespace Kerbside
