#pragma once

#include <string>
#include <vector>

#include "engine/core/handler.h"
#include "engine/io/json.h"
#include "services/service.h"

namespace Kerbside {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Unavailable)

// An analytics service for named events with parameters, and for crash reports.
class AppAnalytics : public Service<AppAnalytics> {
 public:
  using Parameters = std::vector<Json::Member>;

  virtual void CheckDependencies(Handler<DependencyStatus> answer) = 0;
  // Dropped while collection is off.
  virtual void LogEvent(const std::string& name, const Parameters& parameters = {}) = 0;

  bool CollectsEvents = false;
  bool CollectsCrashes = false;
  bool ReportsUncaughtExceptionsAsFatal = true;
};

}  // namespace Kerbside
