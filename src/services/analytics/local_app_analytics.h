#pragma once

#include "services/analytics/app_analytics.h"
#include "services/analytics/event_file.h"
#include "services/local_service.h"

namespace Kerbside {

// Records events in app_events.jsonl, and the exceptions that the engine caught in crashes.jsonl.
class LocalAppAnalytics final : public LocalService, public AppAnalytics {
 public:
  Conduct Checks = Conduct::Sound;

  void CheckDependencies(Handler<DependencyStatus> answer) override;
  void LogEvent(const std::string& name, const Parameters& parameters) override;

 private:
  void OnCreate() override;
  void ReportException(const std::string& text);

  Ref<EventFile> _events;
  Ref<EventFile> _crashes;
};

}  // namespace Kerbside
