/*
 * Turns each kind of play event into a category and a list of members, which Record completes and
 * appends to the file. Initialize reads the settings once, so they must be filled in before it is
 * called.
 */
#include "services/analytics/local_play_analytics.h"

#include "engine/core/application.h"
#include "services/analytics/play_analytics_settings.h"

namespace Kerbside {

void LocalPlayAnalytics::Initialize(SceneObject& home) {
  _events = home.Add<EventFile>("play_events.jsonl");
  if (PlayAnalyticsSettings::Instance.TakesBuildFromApplication) _build = Application::Version;
}

void LocalPlayAnalytics::DesignEvent(Text name) { Record("design", {{"event", name}}); }

void LocalPlayAnalytics::ProgressionEvent(ProgressionStatus status, Text progression, int score) {
  Record("progression",
         {{"status", EnumName(status)}, {"progression", progression}, {"score", score}});
}

void LocalPlayAnalytics::ResourceEvent(ResourceFlow flow, Text currency, float amount,
                                       Text itemType, Text itemId) {
  Record("resource", {{"flow", EnumName(flow)},
                      {"currency", currency},
                      {"amount", amount},
                      {"itemType", itemType},
                      {"itemId", itemId}});
}

void LocalPlayAnalytics::AdEvent(AdAction action, AdMedium medium, Text sdkName, Text placement) {
  Record("ad", {{"action", EnumName(action)},
                {"adType", EnumName(medium)},
                {"sdk", sdkName},
                {"placement", placement}});
}

void LocalPlayAnalytics::Record(const char* category, std::vector<Json::Member> members) const {
  // There is no file until Initialize has run, so earlier events end here.
  if (!_events) return;
  // The category goes in front and the build at the end, and Append then puts the time before
  // both. A design event reads time, category, event, build.
  members.emplace(members.begin(), "category", category);
  if (!_build.empty()) members.emplace_back("build", _build);
  _events->Append(std::move(members));
}

}  // namespace Kerbside
