/*
 * Checks how the kit's events reach the two local analytics services, which write them to files as
 * JSON records, and how remotely served values become the game's settings. Settings and startup
 * hooks have to be in place before Launch, which starts the game that reads them. The data folder
 * outlasts a launch, so records add up over several starts and a cached remote answer can be met
 * again. Expected lists are exact where an extra event would be an error.
 */
#include "engine/io/files.h"
#include "integrations/analytics/zv_game_analytics.h"
#include "mediation/settings/remote_config.h"
#include "services/analytics/local_app_analytics.h"
#include "services/analytics/local_remote_config.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

// The first file belongs to the service that the log calls Firebase, the second to the one it
// calls GameAnalytics.
constexpr const char* AppFile = "app_events.jsonl";
constexpr const char* PlayFile = "play_events.jsonl";

class AnalyticsTest : public LiveKitTest {
 protected:
  // Automatic ad requests are off, since their events would mix with the ones that the tests
  // raise.
  AnalyticsTest() { UseSettings(ZVSettings::ResourcePath, R"({"AutoRequestAds": false})"); }

  // Without their time, from that one on.
  Lines RecordedTexts(const char* file, size_t first) const {
    Lines texts;
    for (const Json& record : Recorded(file)) {
      const std::vector<Json::Member> members = record.Members();
      // The time is the first member of a record, so starting at the second drops it. This relies
      // on the services writing it first.
      texts.push_back(Json::Object({members.begin() + 1, members.end()}).ToText());
    }
    // The first records are the ones made by the start itself. The number skipped must not be
    // larger than the number of records.
    return {texts.begin() + static_cast<int>(first), texts.end()};
  }
};

TEST_F(AnalyticsTest, EveryStartIsReportedToBothAndTheFirstOpenOnce) {
  Launch();
  // A second instance is initialized in the same run and must not report another start.
  Kit().Object().Add<ZV_GameAnalytics>().Initialize();
  Game->SetInBackground(true);
  // The second start finds the data of the first one, so first_open is not repeated, while
  // app_start is.
  Launch();
  EXPECT_THAT(RecordedNames(PlayFile),
              ElementsAre("first_open", "app_start", "background", "app_start"));
  EXPECT_THAT(RecordedNames(AppFile), ElementsAre("app_start", "background", "app_start"));
  EXPECT_EQ(Recorded(AppFile)[0].Find("time")->AsText(), "2030-01-01T00:00:00Z");
}

TEST_F(AnalyticsTest, AdEventsAreNamedByFormatWordAndPlacement) {
  using enum AdType;
  using enum AdEventType;
  Launch();
  TakeLog();
  // The secondary interstitial is reported under the same word as the primary, and a failed load
  // and a failed show both become "fail". A shown rewarded video is recorded twice, with and
  // without its placement. The last pair holds a value outside the enumeration and must leave no
  // record.
  for (const auto& [type, event] : {std::pair{RewardedVideo, AdShown},
                                    {InterstitialSecondary, AdFailedToLoad},
                                    {AppOpen, AdFailedToShow},
                                    {MediumRectangle, AdHidden},
                                    {Banner, AdDestroyed},
                                    {NativeOverlay, AdShown},
                                    {RewardedInterstitial, AdRewarded},
                                    {Spotlight, AdClicked},
                                    {Banner, AdEventType(77)}}) {
    ZelvoraEvents::RaiseAdEvent(type, PlacementNames::FreeCoins, event, "");
  }
  const Lines expected{"app_start",
                       "rewardedvideo_show",
                       "rewardedvideo_show_freecoins",
                       "interstitial_fail_freecoins",
                       "appopen_fail_freecoins",
                       "mrec_hide_freecoins",
                       "banner_destroy_freecoins",
                       "nativeoverlay_show_freecoins",
                       "rewardedinterstitial_reward_freecoins",
                       "spotlight_click_freecoins"};
  const Lines play = RecordedNames(PlayFile);
  // Skips first_open, which this file has and the other does not; from there on the two must be
  // the same.
  EXPECT_EQ(Lines(play.begin() + 1, play.end()), expected);
  EXPECT_EQ(RecordedNames(AppFile), expected);
  EXPECT_THAT(TakeKitLog(),
              testing::IsSupersetOf({"GameAnalytics: Ad hide Event -> Ad Network : mediation | Ad "
                                     "Type : MREC | Ad Placement : freecoins",
                                     "Firebase: Ad hide Event -> Ad Network : AdMob | Ad Type : "
                                     "MREC | Ad Placement : freecoins"}));
}

TEST_F(AnalyticsTest, EachServiceGetsTheOtherEventsInItsOwnShape) {
  Launch();
  // Event names are written in lower case, "Job" as "job", whereas the names of currencies and
  // items keep their case.
  Kit().GenericProgressionFail("Job");
  Kit().ProgressionComplete("Level", 3);
  Kit().ResourceSpentEvent("Gems", 1.5f, "Car", "Van");
  Kit().QuorvikAdClicked("Other Game");
  Kit().Yodo1ImpressionDataEvent(AdRevenue{.Revenue = 0.5}, "Banner", "");
  // An impression without data is dropped. One with data but no source or currency is filled up
  // with "unknown" and "USD", as the expected lines show, and impressions go to the app file
  // alone.
  Kit().Yodo1ImpressionDataEvent(std::nullopt, "Banner", "");
  Kit().GadsmeImpressionDataEvent(
      InGameImpression{.NetRevenue = 2.5, .Currency = "EUR", .AdFormat = "Audio"});
  Kit().GadsmeImpressionDataEvent(std::nullopt);

  EXPECT_THAT(
      RecordedTexts(PlayFile, 2),
      ElementsAre(
          R"({"category":"design","event":"job"})",
          R"({"category":"progression","status":"Complete","progression":"level","score":3})",
          R"({"category":"resource","flow":"Sink","currency":"Gems","amount":1.5,"itemType":"Car","itemId":"Van"})",
          R"({"category":"ad","action":"Clicked","adType":"Video","sdk":"QuorvikAd","placement":"Other Game"})"));
  EXPECT_THAT(
      RecordedTexts(AppFile, 1),
      ElementsAre(
          R"({"event":"job","parameters":{}})", R"({"event":"level_end","parameters":{"level":3}})",
          R"({"event":"spend_virtual_currency","parameters":{"virtual_currency_name":"Gems",)"
          R"("value":1.5,"item_type":"Car","item_id":"Van"}})",
          R"({"event":"quorvik_ad_click","parameters":{"quorvikad_click":"Other Game"}})",
          R"({"event":"ad_impression","parameters":{"ad_platform":"yodo1","ad_source":"unknown",)"
          R"("ad_unit_name":"unknown","ad_format":"Banner","currency":"USD","value":0.5}})",
          R"({"event":"ad_impression","parameters":{"ad_platform":"gadsme","ad_source":"gadsme",)"
          R"("ad_unit_name":"unknown","ad_format":"Audio","currency":"EUR","value":2.5}})"));
}

TEST_F(AnalyticsTest, AFailedCheckDropsEveryEventOfThatService) {
  // The hook runs during the launch, when the service exists but has not yet been checked. Setting
  // the conduct after Launch would come too late.
  Options.Content.StartupHooks.push_back([] { Find<LocalAppAnalytics>().Checks = Conduct::Fail; });
  Launch();
  Kit().PlayButtonEvent();
  EXPECT_THAT(TakeKitLog(),
              testing::IsSupersetOf({"W: Could not resolve all Firebase dependencies: Unavailable",
                                     "Firebase not initialized yet."}));
  EXPECT_THAT(RecordedNames(AppFile), IsEmpty());
  // The other service is not affected by the failure and still records the event.
  EXPECT_EQ(RecordedNames(PlayFile).back(), "play_btn");
}

TEST_F(AnalyticsTest, ACaughtExceptionIsReportedAsACrashThatWasNotFatal) {
  Launch();
  Guarded("a test", [] { throw std::runtime_error("boom"); });
  // The text is compared with the fixture's own record of the same exception, so the message that
  // was logged and the one that was reported have to agree.
  EXPECT_THAT(RecordedTexts("crashes.jsonl", 0),
              ElementsAre(Format(R"({"exception":"{0}","fatal":false})", TakeExceptions().at(0))));
}

TEST_F(AnalyticsTest, AFileStaysBoundedAndOneThatCannotBeWrittenCostsOneWarning) {
  namespace fs = std::filesystem;
  const fs::path folder = Options.DataFolder / "analytics";
  Launch();
  // Keeps 200 texts of 10,000 characters each out of the log.
  SharedUtils::EnableLogs = false;
  // Comes to at least two million characters for each service. Afterwards there are four files for
  // two names, so older records were moved aside, and the newest event is found under the usual
  // name.
  for (int i = 0; i < 200; ++i) Kit().GenericDesignEvent(std::string(10'000, 'x'));
  Kit().ShopOpenEvent();
  for (const auto& file : fs::directory_iterator(folder))
    EXPECT_LE(file.file_size(), EventFile::MostBytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 4);
  EXPECT_EQ(RecordedNames(AppFile).back(), "shop_open");

  TakeLog();
  fs::remove(folder / AppFile);
  // A folder with the file's name makes writing fail. Two events are sent to show that the warning
  // is given once, while the other service goes on recording.
  fs::create_directory(folder / AppFile);
  Kit().ShopExitEvent();
  Kit().ShopExitEvent();
  EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("W: Analytics events are not being recorded.")));
  EXPECT_EQ(RecordedNames(PlayFile).back(), "shop_exit");
}

class RemoteValuesTest : public LiveKitTest {
 protected:
  RemoteValuesTest() {
    UseSettings(ZVSettings::ResourcePath, R"({"remoteConfig": true, "remoteNetwork": "FIREBASE"})");
    // Wall is read at each call, so a test moves the time between launches by changing it.
    Options.WallClock = [this] { return WallTime() + Wall; };
  }

  // The interval that a start ends up with.
  float LaunchWith(std::string_view served) {
    // The served text is replaced before the start that is to fetch it. The five frames afterwards
    // give the fetch time to finish and be applied.
    UseSettings(LocalRemoteConfig::SourcePath, served);
    Launch();
    RunFrames(5);
    return ZV_RemoteConfig::Instance()->Data.GameplayAdInterval;
  }

  std::chrono::minutes Wall{1000};
};

TEST_F(RemoteValuesTest, AreFetchedAtMostOnceAnHour) {
  // The values may be served as an object or as a string that contains the object's text; these
  // two cover both forms.
  const char* seven = R"({"remote_data": {"GameplayAdInterval": 7}})";
  const char* eight = R"({"remote_data": "{\"GameplayAdInterval\": 8}"})";
  EXPECT_EQ(LaunchWith(seven), 7);
  // At 59 minutes the cached 7 is still used although 8 is being served. One minute later the hour
  // is full and the new value is fetched.
  Wall += std::chrono::minutes(59);
  EXPECT_EQ(LaunchWith(eight), 7);
  Wall += std::chrono::minutes(1);
  EXPECT_EQ(LaunchWith(eight), 8);
  // A cache that is cut off in the middle counts as no cache, so the values are fetched although
  // no time has passed since the last fetch.
  ReplaceFile(Options.DataFolder / "RemoteConfigCache.json", R"({"FetchedAt": [)");
  EXPECT_EQ(LaunchWith(seven), 7);

  // With another network chosen, neither the served 7 nor the cached one is used, and the default
  // of 40 stays.
  UseSettings(ZVSettings::ResourcePath, R"({"remoteConfig": true, "remoteNetwork": "VESTRA"})");
  EXPECT_EQ(LaunchWith(seven), 40);
}

TEST_F(RemoteValuesTest, EachFailureIsAWarningThatLeavesTheDefaults) {
  using Service = LocalRemoteConfig;
  const char* good = R"({"remote_data": {"GameplayAdInterval": 7}})";
  // Failing points to the step of the service that is made to fail. It is null where the served
  // text alone decides the outcome.
  const struct {
    const char* Served;
    Conduct Service::*Failing;
    const char* Line;
  } cases[] = {
      {good, &Service::Fetches, "W: FetchComplete was unsuccessful\nLastFetchStatus: Failure"},
      {good, &Service::Activates, "W: ActivateAsync encountered an error."},
      {"{", nullptr, "W: Fetch encountered an error."},
      {R"({"remote_data": ""})", nullptr, "W: Remote data is empty or null."},
      {R"({"remote_data": null})", nullptr, "W: Failed to parse remote data: result was null."},
      {R"({"remote_data": [7]})", nullptr, "W: Failed to parse remote data JSON: "},
      {R"({"remote_data": {"GameplayAdInterval": -7}})", nullptr, "Remote data loaded and ready"},
      {"{}", nullptr, "Remote data loaded and ready for use"},
  };
  for (const auto& [served, failing, line] : cases) {
    SCOPED_TRACE(line);
    // More than the hour for which a fetched answer is kept, so each case really fetches its own
    // text.
    Wall += std::chrono::hours(2);
    // The pointer is copied into the hook, which runs later, inside the launch, once the service
    // can be found.
    Options.Content.StartupHooks.push_back([failing = failing] {
      if (failing) Find<Service>().*failing = Conduct::Fail;
    });
    // All eight cases end at 40. A negative interval and an empty answer both load normally, but
    // neither replaces the default.
    EXPECT_EQ(LaunchWith(served), 40);
    EXPECT_THAT(TakeKitLog(), Contains(testing::StartsWith(line)));
    // Hooks stay in the options for later launches, so without this a failure would carry over
    // into the next case.
    Options.Content.StartupHooks.pop_back();
  }
}

}  // namespace
}  // namespace Kerbside
