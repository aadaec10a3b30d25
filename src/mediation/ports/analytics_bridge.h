#pragma once

#include <optional>
#include <string>

#include "services/ads/ad_revenue.h"
#include "services/ingame_ads/in_game_revenue.h"

namespace Kerbside {

// The way to one analytics service. Event names and placements arrive in lower case.
class IAnalyticsBridge {
 public:
  using Text = const std::string&;

  virtual ~IAnalyticsBridge() = default;

  virtual void Initialize() = 0;

  virtual void GenericDesignEvent(Text eventName) = 0;
  virtual void GenericProgressionStart(Text eventName) = 0;
  virtual void GenericProgressionComplete(Text eventName) = 0;
  virtual void GenericProgressionFail(Text eventName) = 0;
  virtual void ProgressionStart(Text eventName, int index) = 0;
  virtual void ProgressionComplete(Text eventName, int index) = 0;
  virtual void ProgressionFail(Text eventName, int index) = 0;

  virtual void ResourceAddedEvent(Text currency, float amount, Text resourceType, Text itemId) = 0;
  virtual void ResourceSpentEvent(Text currency, float amount, Text resourceType, Text itemId) = 0;

  virtual void BannerEvent(Text eventType, Text adPlacement) = 0;
  virtual void AppOpenEvent(Text eventType, Text adPlacement) = 0;
  virtual void MRECEvent(Text eventType, Text adPlacement) = 0;
  virtual void InterstitialEvent(Text eventType, Text adPlacement) = 0;
  virtual void RewardedVideoEvent(Text eventType, Text adPlacement) = 0;

  virtual void QuorvikAdDisplayed(Text appName) = 0;
  virtual void QuorvikAdClicked(Text appName) = 0;
};

// Added to IAnalyticsBridge by the bridge that hears every event first.
class IGameAnalyticsBridge : public virtual IAnalyticsBridge {};

// The bridge that hears every event second, and alone follows consent and is told of revenue.
class IFirebaseBridge : public virtual IAnalyticsBridge {
 public:
  virtual void RefreshPrivacyConsent() = 0;
  virtual void Yodo1ImpressionDataEvent(const std::optional<AdRevenue>& adValue, Text adType,
                                        Text adUnit) = 0;
  virtual void GadsmeImpressionDataEvent(const std::optional<InGameImpression>& impressionData) = 0;
};

}  // namespace Kerbside
