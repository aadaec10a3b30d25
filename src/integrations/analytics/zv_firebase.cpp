/*
 * Turns the game's analytics calls into Firebase events, each with a line in the log. Nothing is
 * sent until the dependency check has succeeded and set _isInitialized; events before that are
 * dropped, not queued. Most calls go through Send, which holds that check, while ad format events
 * make it themselves because one call may send two events. Ad revenue from both sources is brought
 * to one set of parameters.
 */
#include "integrations/analytics/zv_firebase.h"

#include "engine/io/json_records.h"
#include "mediation/settings/zv_settings.h"
#include "mediation/zelvora.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

using Text = const std::string&;

constexpr const char* ProgressionLine =
    "Firebase: Progression Event -> Event Name : {0} | Value : {1}";

// Returns a copy, so a literal may be passed as the fallback without leaving a dangling reference.
std::string OrElse(Text text, Text fallback) { return text.empty() ? fallback : text; }

AppAnalytics::Parameters ResourceParameters(Text currency, float amount, Text resourceType,
                                            Text itemId) {
  return {{"virtual_currency_name", currency},
          {"value", amount},
          {"item_type", resourceType},
          {"item_id", itemId}};
}

// Only the format and the currency get a fallback here. The callers must fill in the source and
// the unit themselves.
AppAnalytics::Parameters ImpressionParameters(Text platform, Text source, Text unit, Text format,
                                              Text currency, double value) {
  return {{"ad_platform", platform},
          {"ad_source", source},
          {"ad_unit_name", unit},
          {"ad_format", OrElse(format, "unknown")},
          {"currency", OrElse(currency, "USD")},
          {"value", value}};
}

}  // namespace

void ZV_Firebase::Initialize() {
  if (_isInitialized) return;
  ZVLog::Info("Initializing Firebase");
  // Only begins the check; the bridge becomes usable in the callback. After a failed check the
  // flag is still false, so Initialize may be called again.
  AppAnalytics::Get().CheckDependencies({this, &ZV_Firebase::OnDependenciesChecked});
}

void ZV_Firebase::OnDependenciesChecked(DependencyStatus status) {
  if (status != DependencyStatus::Available) {
    return ZVLog::Warning("Could not resolve all Firebase dependencies: {0}", status);
  }
  // Two calls of Initialize may both get an answer, and only the first does the setup. The flag
  // must be set before the lines below, since RefreshPrivacyConsent and GenericDesignEvent do
  // nothing without it.
  if (std::exchange(_isInitialized, true)) return;
  // Comes before app_start, so that the player's choice already governs the first event.
  RefreshPrivacyConsent();
  AppAnalytics::Get().ReportsUncaughtExceptionsAsFatal = false;
  AppAnalytics::Get().CollectsCrashes = true;
  GenericDesignEvent("app_start");
  ZVLog::Info("Firebase Initialized");
  if (ZVSettings::UsesRemoteConfigFrom(RemoteNetworks::FIREBASE)) {
    _remoteConfig.InitializeFirebaseRemoteConfig();
  }
}

bool ZV_Firebase::IsInitialized() const {
  // Logged on each call, so every dropped event leaves a trace.
  if (!_isInitialized) ZVLog::Info("Firebase not initialized yet.");
  return _isInitialized;
}

void ZV_Firebase::RefreshPrivacyConsent() {
  // A change of consent before the setup is not lost, because the setup reads the current choice
  // itself.
  if (!_isInitialized) return;
  const Ref<Zelvora> facade = Zelvora::Instance();
  // Without a facade there is no known consent, so collection is off.
  AppAnalytics::Get().CollectsEvents = facade && facade->CanUsePersonalizedAds();
}

void ZV_Firebase::Send(Text eventName, const AppAnalytics::Parameters& parameters,
                       Text logLine) const {
  // The callers have built the parameters and the log line by now, so these must not rely on an
  // initialized service.
  if (!IsInitialized()) return;
  AppAnalytics::Get().LogEvent(eventName, parameters);
  ZVLog::Info(logLine);
}

void ZV_Firebase::GenericDesignEvent(Text eventName) {
  Send(eventName, {}, "Firebase: Design Event -> Event Name : " + eventName);
}

void ZV_Firebase::GenericProgressionStart(Text eventName) {
  Send(eventName, {}, "Firebase: Progression Start Event -> Event Name : " + eventName);
}

void ZV_Firebase::GenericProgressionComplete(Text eventName) {
  Send(eventName, {}, "Firebase: Progression Complete Event -> Event Name : " + eventName);
}

void ZV_Firebase::GenericProgressionFail(Text eventName) {
  Send(eventName, {}, "Firebase: Progression Fail Event -> Event Name : " + eventName);
}

void ZV_Firebase::ProgressionStart(Text eventName, int index) {
  // The event name becomes the parameter's key: "world" with index 3 sends level_start with world
  // = 3.
  Send("level_start", {{eventName, index}}, Format(ProgressionLine, eventName, index));
}

void ZV_Firebase::ProgressionComplete(Text eventName, int index) {
  Send("level_end", {{eventName, index}}, Format(ProgressionLine, eventName, index));
}

void ZV_Firebase::ProgressionFail(Text eventName, int index) {
  Send("level_fail", {{eventName, index}},
       Format("Firebase: Progression Fail Event -> Event Name : {0} | Value : {1}", eventName,
              index));
}

void ZV_Firebase::ResourceAddedEvent(Text currency, float amount, Text resourceType, Text itemId) {
  Send("earn_virtual_currency", ResourceParameters(currency, amount, resourceType, itemId),
       Format("Firebase: Resource Gained Event -> Item Id : {0} | Amount : {1}", itemId, amount));
}

void ZV_Firebase::ResourceSpentEvent(Text currency, float amount, Text resourceType, Text itemId) {
  Send("spend_virtual_currency", ResourceParameters(currency, amount, resourceType, itemId),
       Format("Firebase: Resource Spent Event -> Item Id : {0} | Amount : {1}", itemId, amount));
}

void ZV_Firebase::QuorvikAdDisplayed(Text appName) {
  // Shares its event name with the impression data events below, but carries only the app name and
  // no revenue.
  Send("ad_impression", {{"quorvikad_impression", appName}},
       "Firebase: QuorvikAds Display Event -> App Name : " + appName);
}

void ZV_Firebase::QuorvikAdClicked(Text appName) {
  Send("quorvik_ad_click", {{"quorvikad_click", appName}},
       "Firebase: QuorvikAds Click Event -> App Name : " + appName);
}

void ZV_Firebase::AdFormatEvent(const AnalyticsAdFormat& format, Text eventType, Text adPlacement) {
  // Needed here because the events below bypass Send. However many names there are, one line is
  // logged.
  if (!IsInitialized()) return;
  for (Text name : format.EventNames(eventType, adPlacement)) AppAnalytics::Get().LogEvent(name);
  // As a string_view the word is compared by its text; two plain char pointers would be compared
  // by address.
  const std::string_view word = format.Word;
  // The network appears only in the log line, not in the events.
  const char* network = word == "appopen" || word == "mrec" ? "AdMob" : "Mediation";
  ZVLog::Info("Firebase: Ad " + format.LogLine(eventType, network, adPlacement));
}

void ZV_Firebase::Yodo1ImpressionDataEvent(const std::optional<AdRevenue>& adValue, Text adType,
                                           Text adUnit) {
  if (!IsInitialized() || !adValue) return;
  // With no network name and an empty ad unit, both the source and the unit are sent as "unknown";
  // with a network name, an empty unit takes that name.
  const std::string source = adValue->NetworkName.value_or("unknown");
  Send("ad_impression",
       ImpressionParameters("yodo1", source, OrElse(adUnit, source), adType, adValue->Currency,
                            adValue->Revenue),
       Format(
           "[Firebase] : Impression Data Event -> Yodo1 impression data reported : {0} adType={1}",
           WriteRecord(*adValue).ToText(), adType));
}

void ZV_Firebase::GadsmeImpressionDataEvent(const std::optional<InGameImpression>& impressionData) {
  // Tested before the data is used, as an empty optional must not be dereferenced.
  if (!IsInitialized() || !impressionData) return;
  const InGameImpression& data = *impressionData;
  Send("ad_impression",
       ImpressionParameters("gadsme", OrElse(data.LineItemType, "gadsme"),
                            data.PlacementId.value_or("unknown"), data.AdFormat, data.Currency,
                            data.NetRevenue),
       "[Firebase] : Impression Data Event -> Gadsme Impression Data : " +
           WriteRecord(data).ToText());
}

}  // namespace Kerbside
