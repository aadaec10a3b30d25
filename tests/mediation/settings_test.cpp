/*
 * Checks how the settings asset, the project data and the remote configuration reach the values
 * that the kit reads. The tests feed JSON through SetProjectData or SetMediationData and then read
 * the getters of ZVSettings, which look at shared state. Input that is missing or malformed must
 * leave the held values or fall back to defaults, so the log is checked along with the values.
 */
#include "mediation/settings/zv_settings_helper.h"
#include "services/ads/ad_service_settings.h"
#include "services/analytics/play_analytics_settings.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

class MediationSettingsTest : public KitTest {
 protected:
  static void Apply(std::string_view adConfigs) {
    ZVSettingsHelper::SetMediationData(
        Project::Parse(Format(R"({"AdConfigs": {0}})", adConfigs)).AdConfigs);
  }
};

TEST_F(MediationSettingsTest, TheShippedAssetsSwitchAdsOn) {
  EXPECT_TRUE(ZVSettings::IsAdvertisementsEnabled());
  EXPECT_TRUE(ZVSettings::GetAutoRequestAds() && ZVSettings::GetNativeOverlay());
  EXPECT_TRUE(ZVSettings::UsesRemoteConfigFrom(RemoteNetworks::VESTRA));
  EXPECT_EQ(ZVSettings::GetLevelPlayTestIds()->AdUnits_Secondary.RewardedId, "m4ht8jvk0sdw6qze");
  ZVSettings::SetPlatform(Platforms::Apple);
  EXPECT_EQ(ZVSettings::GetLevelPlayTestIds()->AppKey, "c3a07e19");
  ZVSettings::SetProjectAdPolicy(false, true);
  EXPECT_FALSE(ZVSettings::IsAdvertisementsEnabled());
  EXPECT_THAT(TakeKitLog(), IsEmpty());
}

TEST_F(MediationSettingsTest, WithoutItsAssetEveryAccessFallsBackAndSaysSo) {
  const std::string missing =
      "E: ZVSettings failed to load from Resources. Plugin may not function correctly.";
  Options.Content.SettingsFiles.erase(ZVSettings::ResourcePath);
  Restart();
  ZVSettings::SetLogs(true);
  EXPECT_FALSE(ZVSettings::Logs());
  EXPECT_EQ(ZVSettings::GetAdDelay(), 0.5f);
  EXPECT_FALSE(ZVSettings::GetPlacementDataByName(PlacementNames::Banner));
  // Four accesses give four errors: a failed load is not remembered but tried again each time. The
  // placement lookup adds its own warning.
  EXPECT_THAT(TakeKitLog(),
              ElementsAre(missing, missing, missing, missing, "W: ZVSettings instance is null!"));

  // A file that is there but has text where a switch is wanted counts as missing: the reason is
  // logged first, then the usual error.
  UseSettings(ZVSettings::ResourcePath, R"({"Banner": "yes"})");
  Restart();
  EXPECT_FALSE(ZVSettings::GetBanner());
  EXPECT_THAT(TakeKitLog(), ElementsAre(HasSubstr("cannot be used. Banner: "), missing));
}

TEST_F(MediationSettingsTest, TheFirstPlacementOfANameCountsInAnyLetterCase) {
  // The first two entries have no name and are passed over; "mainmenu" then matches before
  // "MainMenu", and without IsEnabled it is off.
  ZVSettings::SetProjectData(Project::Parse(R"({"AdPlacements": [
      null, {"IsEnabled": true}, {"PlacementName": "mainmenu"},
      {"PlacementName": "MainMenu", "IsEnabled": true}]})"));
  // Null data is refused with a warning, so the lookups below still see the placements given
  // before.
  ZVSettings::SetProjectData(std::nullopt);
  EXPECT_FALSE(ZVSettings::GetPlacementDataByName(PlacementNames::MainMenu)->IsEnabled);
  EXPECT_FALSE(ZVSettings::GetPlacementDataByName(PlacementNames::Banner));
  EXPECT_THAT(TakeKitLog(),
              ElementsAre("W: Project data is null. Please provide a valid project data."));
}

TEST_F(MediationSettingsTest, KeepsEveryPlatformsKeysAndOnlyItsOwnValues) {
  // Seven entries leave two lines in the log. The second "google" has empty AdIds and must not
  // wipe the keys of the first.
  Apply(R"([
      {"Platform": "Google", "AdIds": {"Yodo1AppKey": " g ", "GAGameKey": "gg", "GadsmeAPIKey": "1"},
       "ConfigData": {"AdTimer": 25, "BannerPosition": 2, "MRECPosition": 6}},
      {"Platform": "Apple", "AdIds": {"Yodo1AppKey": "a", "GASecretKey": "as", "GadsmeAPIKey": "2"},
       "ConfigData": {"AdTimer": 99}},
      {"Platform": "Amazon", "AdIds": {"Yodo1AdmobAppId": "z", "GAGameKey": "zg"}},
      {"Platform": "google", "AdIds": {}}, {"Platform": "UDP", "AdIds": {}}, null,
      {"Platform": "Google"}])");
  EXPECT_THAT(TakeKitLog(), ElementsAre("Config Data does not exist for platform (Amazon); keys "
                                        "saved, skipping app-level config.",
                                        "W: Config or AdIds is null — skipping platform config"));

  // Google is the platform in use, so its 25 counts and Apple's 99 does not.
  EXPECT_EQ(ZVSettings::GetAdCooldownTime(), 25);
  EXPECT_EQ(ZVSettings::BannerPosition(), BannerPositions::BOTTOM);
  EXPECT_EQ(ZVSettings::MRECPosition(), MRECPositions::CENTER);
  // This key has one place for all platforms, so the last one given stays: Apple's 2 after
  // Google's 1.
  EXPECT_EQ(ZVSettings::Instance()->GadsmeAPIKey(), "2");
  EXPECT_EQ(ZVSettings::Instance()->GameAnalyticsIDs_Amazon()->GameKey, "zg");
  auto& analyticsKeys = PlayAnalyticsSettings::Instance.KeysByEntry;
  EXPECT_EQ(analyticsKeys.size(), 2);
  EXPECT_EQ(analyticsKeys[0].GameKey + analyticsKeys[1].SecretKey, "ggas");

  EXPECT_EQ(ZVSettings::GetYodo1Ids()->AndroidAppKey, "g");
  const std::string shippedKey = AdServiceSettings::Instance()->AndroidAppKey;
  ZVSettings::SetPlatform(Platforms::UDP);
  // UDP uses the Amazon ids. These hold an AdMob id but no app key, and a key that is absent must
  // not overwrite the one the service already has.
  ZVSettings::ApplyYodo1AdSettings(ZVSettings::GetYodo1Ids());
  EXPECT_EQ(AdServiceSettings::Instance()->AndroidAdmobAppId, "z");
  EXPECT_EQ(AdServiceSettings::Instance()->AndroidAppKey, shippedKey);
}

TEST_F(MediationSettingsTest, NumbersThatNameNoPositionDoNoHarm) {
  Apply(R"([{"Platform": "Google", "AdIds": {},
             "ConfigData": {"BannerSize": -7, "MRECPosition": 2147483647}}])");
  // The largest int is kept as it came and names no position, so a reader cannot count on the enum
  // being one of its named values.
  EXPECT_FALSE(EnumFromNumber<MRECPositions>(static_cast<int>(ZVSettings::MRECPosition())));
}

TEST_F(MediationSettingsTest, RemoteValuesReplaceTheHeldOnesOnlyWhenTheyCanBeRead) {
  // Values lists the interval, increment and threshold after the update. They start at 1, 30 and
  // 150, so a leading 1 means that nothing was replaced, while 40 means that the data was replaced
  // and the interval fell back to its default. A number out of range costs only its own field: -5
  // gives 40 while the 0 beside it is kept.
  const struct {
    std::string Text;
    const char* Values;
    const char* Line;
  } cases[] = {
      {R"({"gameplayadinterval": 7})", "7 30 150", "Remote config data updated with: {"},
      {R"("{\"GameplayAdInterval\": 7}")", "7 30 150", "Remote config data updated with: \""},
      {R"({"GameplayAdInterval": -5, "adTimeIncrement": 0, "maxAdTimeThreshold": 1e300})",
       "40 0 150", "updated"},
      {R"({"premiumPackShowCounter": -3000000000, "adTimeIncrement": 2})", "40 2 150", "updated"},
      {R"({"premiumPackShowCounter": 3000000000, "adTimeIncrement": 2})", "40 2 150", "updated"},
      {R"({"premiumPackShowCounter": 2.5, "GameplayAdInterval": 9})", "9 30 150", "updated"},
      {" ", "1 30 150", "W: Remote config data is empty."},
      {R"(" ")", "1 30 150", "W: Remote config data is empty."},
      {"[1]", "1 30 150", "W: Remote config data must be a JSON object, but was Array."},
      {"{", "1 30 150", "W: Failed to parse remote config data: "},
      {R"({"adTimeIncrement": []})", "1 30 150", "W: Failed to parse remote config data: adTime"},
  };
  RemoteData& held = SceneObject::Create("Holder").Add<ZV_RemoteConfig>().Data;
  for (const auto& [text, values, line] : cases) {
    SCOPED_TRACE(text);
    held = {.GameplayAdInterval = 1};
    ZVSettingsHelper::SetMediationData({{{"Google", ConfigData{.RemoteConfig = text}, AdIds()}}});
    EXPECT_EQ(Format("{0} {1} {2}", held.GameplayAdInterval, held.adTimeIncrement,
                     held.maxAdTimeThreshold),
              values);
    EXPECT_THAT(TakeKitLog(), ElementsAre(HasSubstr(line)));
  }
}

}  // namespace
}  // namespace Kerbside
