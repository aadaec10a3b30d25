#pragma once

#include "integrations/analytics/analytics_bridge_base.h"
#include "integrations/analytics/remote_config_fetch.h"
#include "services/analytics/app_analytics.h"

namespace Kerbside {

// The bridge to AppAnalytics, which collects only while personalised ads are allowed. Events before
// the service's check has succeeded are dropped, and a check that fails is not repeated.
class ZV_Firebase final : public AnalyticsBridgeBase, public IFirebaseBridge {
 public:
  ZV_Firebase() = default;
  ZV_Firebase(const ZV_Firebase&) = delete;

  void Initialize() override;
  // A no is logged.
  bool IsInitialized() const;
  void RefreshPrivacyConsent() override;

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
  void Yodo1ImpressionDataEvent(const std::optional<AdRevenue>& adValue, Text adType,
                                Text adUnit) override;
  void GadsmeImpressionDataEvent(const std::optional<InGameImpression>& impressionData) override;

 private:
  void AdFormatEvent(const AnalyticsAdFormat& format, Text eventType, Text adPlacement) override;
  void OnDependenciesChecked(DependencyStatus status);
  void Send(Text eventName, const AppAnalytics::Parameters& parameters, Text logLine) const;

  bool _isInitialized = false;
  RemoteConfigFetch _remoteConfig;
};

}  // namespace Kerbside
