/*
 * Turns the game's analytics calls into PlayAnalytics events and writes a log line after each
 * call. The public methods hold no logic of their own beyond choosing a status, a flow, an action
 * or a log prefix; the helpers in the unnamed namespace do the sending. The one piece of shared
 * state is the start flag, which belongs to the file and not to an object, so all components see
 * the same value. No sending method reads that flag, so the order of start and events is up to the
 * caller.
 */
#include "integrations/analytics/zv_game_analytics.h"

#include "engine/core/static_reset.h"
#include "engine/io/preferences.h"
#include "services/analytics/play_analytics.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

using Text = const std::string&;

// The preference's presence is what counts; the value stored under it is not read here.
constexpr const char* FirstOpenKey = "ZV_first_open";

bool gaInitialized = false;
const StaticReset resetStart(gaInitialized);

// The event is sent under its bare name. The prefix in `line` reaches the log only, so rewording
// it changes no collected data.
void SendDesign(Text eventName, const char* line) {
  PlayAnalytics::Get().DesignEvent(eventName);
  ZVLog::Info(line + eventName);
}

void SendProgression(ProgressionStatus status, Text eventName, int index) {
  PlayAnalytics::Get().ProgressionEvent(status, eventName, index);
  ZVLog::Info("GameAnalytics: Progression Event -> Event Name : {0} | Value : {1}", eventName,
              index);
}

// The flow alone tells a gain from a spend: `amount` goes on as the caller gave it, with no change
// of sign.
void SendResource(ResourceFlow flow, Text currency, float amount, Text resourceType, Text itemId) {
  PlayAnalytics::Get().ResourceEvent(flow, currency, amount, resourceType, itemId);
  ZVLog::Info(
      "GameAnalytics: Resource Event -> Currency : {0} | Amount : {1} | Resource Type : {2} | Item "
      "Id : {3}",
      currency, amount, resourceType, itemId);
}

void SendCrossPromotion(AdAction action, Text appName) {
  PlayAnalytics::Get().AdEvent(action, AdMedium::Video, "QuorvikAd", appName);
  ZVLog::Info("GameAnalytics: QuorvikAds Event -> App Name : " + appName);
}

}  // namespace

void ZV_GameAnalytics::Initialize() {
  // The exchange sets the flag before the work begins, so a second call returns here even if it
  // comes while the first is still running.
  if (std::exchange(gaInitialized, true)) return;
  ZVLog::Info("Initializing GameAnalytics");
  SceneObject& home = SceneObject::Create("GameAnalytics");
  home.KeepAcrossScenes();
  PlayAnalytics::Get().Initialize(home);

  // The key is written before the event goes out, so a run cut short between the two loses
  // first_open rather than sending it twice. On a first run the order is first_open, then
  // app_start; on later ones app_start goes alone.
  if (!Preferences::Has(FirstOpenKey)) {
    Preferences::Write(FirstOpenKey, 1);
    GenericDesignEvent("first_open");
  }
  GenericDesignEvent("app_start");
}

void ZV_GameAnalytics::GenericDesignEvent(Text eventName) {
  SendDesign(eventName, "GameAnalytics: Design Event -> Event Name : ");
}

// The three generic progression methods send design events, told apart in the data by `eventName`
// alone. Only the indexed methods below send real progression events with a status.
void ZV_GameAnalytics::GenericProgressionStart(Text eventName) {
  SendDesign(eventName, "GameAnalytics: Progression Start Event -> Event Name : ");
}

void ZV_GameAnalytics::GenericProgressionComplete(Text eventName) {
  SendDesign(eventName, "GameAnalytics: Progression Complete Event -> Event Name : ");
}

void ZV_GameAnalytics::GenericProgressionFail(Text eventName) {
  SendDesign(eventName, "GameAnalytics: Progression Fail Event -> Event Name : ");
}

void ZV_GameAnalytics::ProgressionStart(Text eventName, int index) {
  SendProgression(ProgressionStatus::Start, eventName, index);
}

void ZV_GameAnalytics::ProgressionComplete(Text eventName, int index) {
  SendProgression(ProgressionStatus::Complete, eventName, index);
}

void ZV_GameAnalytics::ProgressionFail(Text eventName, int index) {
  SendProgression(ProgressionStatus::Fail, eventName, index);
}

void ZV_GameAnalytics::ResourceAddedEvent(Text currency, float amount, Text resourceType,
                                          Text itemId) {
  SendResource(ResourceFlow::Source, currency, amount, resourceType, itemId);
}

void ZV_GameAnalytics::ResourceSpentEvent(Text currency, float amount, Text resourceType,
                                          Text itemId) {
  SendResource(ResourceFlow::Sink, currency, amount, resourceType, itemId);
}

void ZV_GameAnalytics::QuorvikAdDisplayed(Text appName) {
  SendCrossPromotion(AdAction::Show, appName);
}

void ZV_GameAnalytics::QuorvikAdClicked(Text appName) {
  SendCrossPromotion(AdAction::Clicked, appName);
}

void ZV_GameAnalytics::AdFormatEvent(const AnalyticsAdFormat& format, Text eventType,
                                     Text adPlacement) {
  // One ad event may go out under several names, each as a design event of its own, while the log
  // gets a single line for them all.
  for (Text name : format.EventNames(eventType, adPlacement))
    PlayAnalytics::Get().DesignEvent(name);
  ZVLog::Info("GameAnalytics: Ad " + format.LogLine(eventType, "mediation", adPlacement));
}

}  // namespace Kerbside
