#pragma once

#include "integrations/analytics/analytics_bridge_base.h"

namespace Kerbside {

// The bridge to PlayAnalytics. It hands every event on, whether that has started or not.
class ZV_GameAnalytics final : public AnalyticsBridgeBase, public IGameAnalyticsBridge {
 public:
  // Only the first call of a run does anything, on whichever component.
  void Initialize() override;

  void GenericDesignEvent(Text eventName) override;
  void GenericProgressionStart(Text eventName) override;
  void GenericProgressionComplete(Text eventName) override;
  void GenericProgressionFail(Text eventName) override;
  void ProgressionStart(Text eventName, int index) override;
  void ProgressionComplete(Text eventName, int index) override;
  void ProgressionFail(Text eventName, int index) override;
  void ResourceAddedEvent(Text currency, float amount, Text resourceType, Text itemId) override;
  void ResourceSpentEvent(Text currency, float amount, Text resourceType, Text itemId) override;
  void QuorvikAdDisplayed(Text appName) override;
  void QuorvikAdClicked(Text appName) override;

 private:
  void AdFormatEvent(const AnalyticsAdFormat& format, Text eventType, Text adPlacement) override;
};

}  // namespace Kerbside
