#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "mediation/ports/analytics_bridge.h"

namespace Kerbside {

// One of the five ad formats that have an operation of their own.
struct AnalyticsAdFormat {
  // The events for one thing that happened to an ad. A show also counts without its placement.
  std::vector<std::string> EventNames(const std::string& eventType,
                                      const std::string& adPlacement) const;
  std::string LogLine(const std::string& eventType, const char* network,
                      const std::string& adPlacement) const;

  const char* Word;  // in event names
  const char* Name;  // in the log
};

// Brings a bridge's five ad operations down to one.
class AnalyticsBridgeBase : public Component, public virtual IAnalyticsBridge {
 public:
  void BannerEvent(Text eventType, Text adPlacement) final {
    AdFormatEvent({"banner", "Banner"}, eventType, adPlacement);
  }
  void AppOpenEvent(Text eventType, Text adPlacement) final {
    AdFormatEvent({"appopen", "AppOpen"}, eventType, adPlacement);
  }
  void MRECEvent(Text eventType, Text adPlacement) final {
    AdFormatEvent({"mrec", "MREC"}, eventType, adPlacement);
  }
  void InterstitialEvent(Text eventType, Text adPlacement) final {
    AdFormatEvent({"interstitial", "Interstitial"}, eventType, adPlacement);
  }
  void RewardedVideoEvent(Text eventType, Text adPlacement) final {
    AdFormatEvent({"rewardedvideo", "RewardedVideo"}, eventType, adPlacement);
  }

 private:
  virtual void AdFormatEvent(const AnalyticsAdFormat& format, Text eventType, Text adPlacement) = 0;
};

}  // namespace Kerbside
