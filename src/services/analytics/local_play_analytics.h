/*
 * Declares play analytics that write to a local file: the event methods all go through Record,
 * which needs the file that Initialize adds to the home object.
 */
#pragma once

#include "services/analytics/event_file.h"
#include "services/analytics/play_analytics.h"

namespace Kerbside {

// Records events in play_events.jsonl. It has no use for the keys.
class LocalPlayAnalytics final : public Component, public PlayAnalytics {
 public:
  void Initialize(SceneObject& home) override;

  void DesignEvent(Text name) override;
  void ProgressionEvent(ProgressionStatus status, Text progression, int score) override;
  void ResourceEvent(ResourceFlow flow, Text currency, float amount, Text itemType,
                     Text itemId) override;
  void AdEvent(AdAction action, AdMedium medium, Text sdkName, Text placement) override;

 private:
  void Record(const char* category, std::vector<Json::Member> members) const;

  // Unset until Initialize.
  Ref<EventFile> _events;
  // Left out of the events while it is empty.
  std::string _build;
};

}  // namespace Kerbside
