// The facade's analytics operations. Event names and placements go out in lower case.

#include "mediation/core/mediation_core.h"

namespace Kerbside {

using Bridge = IAnalyticsBridge;

// Hands Send a pointer to the bridge member along with its arguments, so this one line serves
// however many services are started. An event called "Shop_Open" goes out as "shop_open".
void Zelvora::GenericDesignEvent(Text eventName) {
  _core->Analytics.Send(&Bridge::GenericDesignEvent, ToLower(eventName));
}

void Zelvora::GenericProgressionStart(Text eventName) {
  _core->Analytics.Send(&Bridge::GenericProgressionStart, ToLower(eventName));
}

void Zelvora::GenericProgressionComplete(Text eventName) {
  _core->Analytics.Send(&Bridge::GenericProgressionComplete, ToLower(eventName));
}

void Zelvora::GenericProgressionFail(Text eventName) {
  _core->Analytics.Send(&Bridge::GenericProgressionFail, ToLower(eventName));
}

// The index travels as an argument of its own and is not joined to the name here.
void Zelvora::ProgressionStart(Text eventName, int index) {
  _core->Analytics.Send(&Bridge::ProgressionStart, ToLower(eventName), index);
}

void Zelvora::ProgressionComplete(Text eventName, int index) {
  _core->Analytics.Send(&Bridge::ProgressionComplete, ToLower(eventName), index);
}

void Zelvora::ProgressionFail(Text eventName, int index) {
  _core->Analytics.Send(&Bridge::ProgressionFail, ToLower(eventName), index);
}

// Currency, resource type and item id go out exactly as given, unlike event names. "Coins" and
// "coins" therefore stay two different values, and callers have to keep their spelling consistent.
void Zelvora::ResourceAddedEvent(Text currency, float amount, Text resourceType, Text itemId) {
  _core->Analytics.Send(&Bridge::ResourceAddedEvent, currency, amount, resourceType, itemId);
}

void Zelvora::ResourceSpentEvent(Text currency, float amount, Text resourceType, Text itemId) {
  _core->Analytics.Send(&Bridge::ResourceSpentEvent, currency, amount, resourceType, itemId);
}

// Only the placement is put in lower case. The event type passes through as the caller wrote it,
// and the same holds for the four ad events below.
void Zelvora::AppOpenEvent(Text eventType, Text adPlacement) {
  _core->Analytics.Send(&Bridge::AppOpenEvent, eventType, ToLower(adPlacement));
}

void Zelvora::BannerEvent(Text eventType, Text adPlacement) {
  _core->Analytics.Send(&Bridge::BannerEvent, eventType, ToLower(adPlacement));
}

void Zelvora::MRECEvent(Text eventType, Text adPlacement) {
  _core->Analytics.Send(&Bridge::MRECEvent, eventType, ToLower(adPlacement));
}

void Zelvora::InterstitialEvent(Text eventType, Text adPlacement) {
  _core->Analytics.Send(&Bridge::InterstitialEvent, eventType, ToLower(adPlacement));
}

void Zelvora::RewardedVideoEvent(Text eventType, Text adPlacement) {
  _core->Analytics.Send(&Bridge::RewardedVideoEvent, eventType, ToLower(adPlacement));
}

// The app name keeps its case, here and in the click event.
void Zelvora::QuorvikAdDisplayed(Text appName) {
  _core->Analytics.Send(&Bridge::QuorvikAdDisplayed, appName);
}

void Zelvora::QuorvikAdClicked(Text appName) {
  _core->Analytics.Send(&Bridge::QuorvikAdClicked, appName);
}

// Revenue goes to the Firebase bridge alone rather than through Send to every started service.
void Zelvora::Yodo1ImpressionDataEvent(const std::optional<AdRevenue>& adValue, Text adType,
                                       Text adUnit) {
  // This comes before the log line, so test mode leaves no trace of the revenue either. It also
  // guarantees that adValue holds something where it is dereferenced below.
  if (ZVSettings::TestMode() || !adValue) return;
  ZVLog::Info("[Yodo1] Impression revenue: {0} {1} ({2}) for {3}", adValue->Revenue,
              adValue->Currency, adValue->RevenuePrecision, adType);
  // Without a Firebase bridge the impression has been logged but goes nowhere else.
  if (const Ref<IFirebaseBridge> firebase = _core->Analytics.Firebase()) {
    firebase->Yodo1ImpressionDataEvent(adValue, adType, adUnit);
  }
}

// Goes to Firebase alone as well. The optional is handed over unopened, so an empty impression
// still reaches the bridge.
void Zelvora::GadsmeImpressionDataEvent(const std::optional<InGameImpression>& impressionData) {
  if (ZVSettings::TestMode()) return;
  if (const Ref<IFirebaseBridge> firebase = _core->Analytics.Firebase()) {
    firebase->GadsmeImpressionDataEvent(impressionData);
  }
}

}  // namespace Kerbside
