/*
 * Builds the event names and the log text that the analytics bridges share for ad events.
 */
#include "integrations/analytics/analytics_bridge_base.h"

#include "engine/core/format.h"

namespace Kerbside {

std::vector<std::string> AnalyticsAdFormat::EventNames(const std::string& eventType,
                                                       const std::string& adPlacement) const {
  const std::string name = Format("{0}_{1}", Word, eventType);
  const std::string placedName = Format("{0}_{1}", name, adPlacement);
  // A banner "show" at "menu" gives banner_show and banner_show_menu, while a "click" there gives
  // only banner_click_menu. The comparison is exact, so "Show" counts as any other type.
  return eventType == "show" ? std::vector{name, placedName} : std::vector{placedName};
}

std::string AnalyticsAdFormat::LogLine(const std::string& eventType, const char* network,
                                       const std::string& adPlacement) const {
  return Format("{0} Event -> Ad Network : {1} | Ad Type : {2} | Ad Placement : {3}", eventType,
                network, Name, adPlacement);
}

}  // namespace Kerbside
