/*
 * Writes app events and caught exceptions to two EventFiles on the service's own object. Each kind
 * has its own switch, read when the entry arrives, so turning one on later does not bring back
 * what was dropped.
 */
#include "services/analytics/local_app_analytics.h"

#include "engine/core/exception_watch.h"

namespace Kerbside {

void LocalAppAnalytics::OnCreate() {
  _events = Object().Add<EventFile>("app_events.jsonl");
  _crashes = Object().Add<EventFile>("crashes.jsonl");
  // Added last, because ReportException uses _crashes without a test.
  OnExceptionCaught.Add(this, &LocalAppAnalytics::ReportException);
}

void LocalAppAnalytics::CheckDependencies(Handler<DependencyStatus> answer) {
  AnswerLater(Checks, 0, [answer](bool mayDoItsJob) {
    answer(mayDoItsJob ? DependencyStatus::Available : DependencyStatus::Unavailable);
  });
}

void LocalAppAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
  if (CollectsEvents) _events->Append({{"event", name}, {"parameters", Json::Object(parameters)}});
}

void LocalAppAnalytics::ReportException(const std::string& text) {
  if (!CollectsCrashes) return;
  _crashes->Append({{"exception", text}, {"fatal", ReportsUncaughtExceptionsAsFatal}});
}

}  // namespace Kerbside
