#pragma once

#include "mediation/ad_types.h"
#include "mediation/core/facade_part.h"
#include "mediation/ports/analytics_bridge.h"

namespace Kerbside {

// Starts the two analytics bridges, and takes events to them.
class AnalyticsRouter : public FacadePart {
 public:
  using FacadePart::FacadePart;

  // One at the end of this frame, the other at the end of the next.
  void StartServices() { Run(InitializeAnalytics()); }

  // Calls the operation on each bridge that there is by now.
  template <class... Parameters>
  void Send(void (IAnalyticsBridge::*operation)(Parameters...), const auto&... arguments) const {
    if (_gameAnalytics) ((*_gameAnalytics).*operation)(arguments...);
    if (_firebase) ((*_firebase).*operation)(arguments...);
  }

  void ReportAdEvent(AdType adType, PlacementNames placement, AdEventType eventType) const;

  Ref<IFirebaseBridge> Firebase() const { return _firebase; }

 private:
  Routine InitializeAnalytics();

  Ref<IGameAnalyticsBridge> _gameAnalytics;
  Ref<IFirebaseBridge> _firebase;
};

}  // namespace Kerbside
