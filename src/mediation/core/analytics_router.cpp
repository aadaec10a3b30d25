/*
 * Starts the analytics bridges on the facade's object and turns ad events into calls on the
 * facade. ReportAdEvent reduces an event to a short word and a placement name, then picks the
 * facade method by ad type. Types without a method of their own go out as a generic design event
 * with the type in its name.
 */
#include "mediation/core/analytics_router.h"

#include "mediation/core/mediation_core.h"
#include "mediation/ports/mediation_ports.h"

namespace Kerbside {
namespace {

// Null for a value that is no member.
const char* WordFor(AdEventType eventType) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new event type.
  switch (eventType) {
    case AdEventType::AdLoaded: return "load";
    // Failing to load and failing to show share one word, so the reports do not tell them apart.
    case AdEventType::AdFailedToLoad:
    case AdEventType::AdFailedToShow: return "fail";
    case AdEventType::AdShown: return "show";
    case AdEventType::AdClicked: return "click";
    case AdEventType::AdClosed: return "close";
    case AdEventType::AdRewarded: return "reward";
    case AdEventType::AdPaid: return "paid";
    case AdEventType::AdHidden: return "hide";
    case AdEventType::AdDestroyed: return "destroy";
  }
  return nullptr;
}

// A bridge that the object already carries is taken as it is.
template <class Bridge>
void Start(Ref<Bridge>& bridge, const ComponentPort<Bridge>& port, SceneObject& object) {
  bridge = object.Find<Bridge>();
  if (bridge) return;
  // The port may yield nothing, in which case the bridge stays null and Send passes over it.
  bridge = port.AddTo(object);
  if (bridge) bridge->Initialize();
}

}  // namespace

Routine AnalyticsRouter::InitializeAnalytics() {
  // Each start waits for the end of its own frame, which spreads the cost of the two.
  co_await WaitEndOfFrame();
  ZVLog::Info("Initializing Analytics");
  Start(_gameAnalytics, MediationPorts::Plugged.GameAnalytics, _core.Facade.Object());
  co_await WaitEndOfFrame();
  Start(_firebase, MediationPorts::Plugged.Firebase, _core.Facade.Object());
}

void AnalyticsRouter::ReportAdEvent(AdType adType, PlacementNames placement,
                                    AdEventType eventType) const {
  const char* word = WordFor(eventType);
  if (!word) return;
  Zelvora& facade = _core.Facade;
  const std::string where = EnumName(placement);
  // Joins prefix, word and placement: a native overlay closed at the AppOpen placement would give
  // nativeoverlay_close_ followed by that placement's name.
  const auto sendAs = [&](const char* prefix) {
    facade.GenericDesignEvent(Format("{0}{1}_{2}", prefix, word, where));
  };
  switch (adType) {
    case AdType::Banner: return facade.BannerEvent(word, where);
    case AdType::Interstitial:
    case AdType::InterstitialSecondary: return facade.InterstitialEvent(word, where);
    case AdType::RewardedVideo: return facade.RewardedVideoEvent(word, where);
    case AdType::AppOpen: return facade.AppOpenEvent(word, where);
    case AdType::MediumRectangle: return facade.MRECEvent(word, where);
    case AdType::NativeOverlay: return sendAs("nativeoverlay_");
    case AdType::RewardedInterstitial: return sendAs("rewardedinterstitial_");
    case AdType::Spotlight: return sendAs("spotlight_");
  }
}

}  // namespace Kerbside
