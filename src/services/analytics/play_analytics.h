#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "services/service.h"

namespace Kerbside {

BOOST_DEFINE_ENUM_CLASS(ProgressionStatus, Start, Complete, Fail)
BOOST_DEFINE_ENUM_CLASS(ResourceFlow, Source, Sink)
BOOST_DEFINE_ENUM_CLASS(AdAction, Show, Clicked)
BOOST_DEFINE_ENUM_CLASS(AdMedium, Video)

// An analytics service for how a game is played. It takes its keys from PlayAnalyticsSettings, and
// drops the events that come before its start.
class PlayAnalytics : public Service<PlayAnalytics> {
 public:
  using Text = const std::string&;

  // It puts its components on `home`, and works for as long as that lives.
  virtual void Initialize(SceneObject& home) = 0;

  virtual void DesignEvent(Text name) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, Text progression, int score) = 0;
  virtual void ResourceEvent(ResourceFlow flow, Text currency, float amount, Text itemType,
                             Text itemId) = 0;
  virtual void AdEvent(AdAction action, AdMedium medium, Text sdkName, Text placement) = 0;
};

}  // namespace Kerbside
