/*
 * Defines the shared settings, ahead of the StaticReset that is constructed with them.
 */
#include "services/analytics/play_analytics_settings.h"

#include "engine/core/static_reset.h"

namespace Kerbside {

PlayAnalyticsSettings PlayAnalyticsSettings::Instance;

namespace {
const StaticReset resetSettings(PlayAnalyticsSettings::Instance);
}

}  // namespace Kerbside
