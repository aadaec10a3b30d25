#pragma once

#include "integrations/analytics/analytics_bridge_base.h"

namespace Kerbside {

// A bridge for a service that the game does not use. Nothing adds it, and it does nothing.
class ZV_Facebook final : public AnalyticsBridgeBase {
 public:
  void Initialize() override {}
  bool IsInitialized() const { return false; }

  void GenericDesignEvent(Text) override {}
  void GenericProgressionStart(Text) override {}
  void GenericProgressionComplete(Text) override {}
  void GenericProgressionFail(Text) override {}
  void ProgressionStart(Text, int) override {}
  void ProgressionComplete(Text, int) override {}
  void ProgressionFail(Text, int) override {}
  void ResourceAddedEvent(Text, float, Text, Text) override {}
  void ResourceSpentEvent(Text, float, Text, Text) override {}
  void QuorvikAdDisplayed(Text) override {}
  void QuorvikAdClicked(Text) override {}

  void LogAdEvent(Text /*adFormat*/, Text /*eventType*/, Text /*adPlacement*/) {}
  void LogAdRevenue(Text /*adPlatform*/, Text /*adSource*/, Text /*adFormat*/, double /*revenue*/,
                    Text /*currency*/) {}
  void LogPurchase(float /*amount*/, Text /*currency*/, Text /*productId*/) {}
  void Yodo1ImpressionDataEvent(const std::optional<AdRevenue>&, Text /*adType*/, Text /*adUnit*/) {
  }
  void GadsmeImpressionDataEvent(const std::optional<InGameImpression>&) {}

 private:
  void OnApplicationPause(bool) override {}
  void AdFormatEvent(const AnalyticsAdFormat& format, Text eventType, Text adPlacement) override {
    LogAdEvent(format.Word, eventType, adPlacement);
  }
};

}  // namespace Kerbside
