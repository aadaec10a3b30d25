/*
 * Loads the settings asset from different JSON texts and checks what the static getters, the
 * shared statics and the build prechecks make of it. A test changes the start options or the asset
 * text first, then restarts, and reads the results after that. One test takes the asset as it
 * comes; the others remove it or replace it with a text that has chosen gaps.
 */
#include "gamekit/settings/trn_settings.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

class KitSettingsTest : public KitTest {
 protected:
  // The text has to be in place before the restart, so that the new start finds it.
  void RestartWith(std::string_view json) {
    UseSettings(TRNSettings::ResourcePath, json);
    Restart();
  }
};

TEST_F(KitSettingsTest, TheShippedAssetIsFitToBuildAndKeepsItsProjectId) {
  std::string error;
  EXPECT_EQ(TRNSettings::GetProjectID(), 4127);  // every player's save file is keyed by it
  EXPECT_EQ(TRNSettings::GetPlayableLevels(), 10);
  EXPECT_TRUE(TRNSettings::ValidateSignature(TRNSettings::GetSignature(), error));
  EXPECT_TRUE(TRNSettings::BuildPrechecks().first);
}

TEST_F(KitSettingsTest, AnEmptyAssetStandsInSilentlyForAMissingOne) {
  Options.Content.SettingsFiles.erase(TRNSettings::ResourcePath);
  Restart();
  EXPECT_FALSE(ZVSettings::IsAdvertisementsEnabled());
  EXPECT_EQ(TRNSettings::GetProjectVersionAndBundle(Platforms::Apple), "1.0_1");
  EXPECT_EQ(TRNSettings::GetRateUsURL(), "Not Fetched");
  // The rating link hands this placeholder on as it is, but for the privacy page it counts as no
  // link and comes back empty.
  TRNSettings::Instance().Privacy_Google = "Not Fetched";
  EXPECT_EQ(TRNSettings::GetPrivacyURL(), "");
  EXPECT_FALSE(TRNSettings::GetBrandLogo());
  EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(KitSettingsTest, AUdpBuildIsGoogleToTheSharedStaticsAlone) {
  // The loader below returns this very texture, so the last check can tell it from another logo.
  const SharedTexture logo = Texture::SoftDisc();
  Options.Content.Textures["QuorvikGames/BrandLogo/kelvaran"] = [logo] { return logo; };
  RestartWith(R"({"ProjectID": 9, "Platform": "UDP", "ProjectOrientation": "Portrait",
                  "ProjectData_Google": {"Brand": "Dulvarin"}, "MoreGames_Google": "x",
                  "ProjectData_UDP": {"Brand": "Kelvaran", "Category": "Word"}})");
  TRNSettings::OverrideProjectSettings(false, true, false, true);

  // The shared statics say Google, yet brand and category come from ProjectData_UDP: Kelvaran, not
  // Dulvarin.
  EXPECT_EQ(Format("{0} {1} {2} {3} {4} {5} {6}", SharedUtils::ProjectID, SharedUtils::Platform,
                   SharedUtils::Brand, SharedUtils::Category, SharedUtils::GameOrientation,
                   SharedUtils::TestAds, SharedUtils::EnableLogs),
            "9 Google Kelvaran Word Portrait False True");
  EXPECT_EQ(Format("{0} {1} {2} {3}", ZVSettings::Platform(), ZVSettings::Brand(),
                   ZVSettings::Logs(), ZVSettings::IsAdvertisementsEnabled()),
            "UDP Kelvaran True True");
  // The joined text has no "x" in it, so the Google link to more games does not reach a UDP build.
  EXPECT_EQ(TRNSettings::GetRateUsURL() + TRNSettings::GetMoreGamesURL(), "UPD RateUs");
  EXPECT_EQ(TRNSettings::GetBrandLogo(), logo);
}

TEST_F(KitSettingsTest, AProductionBuildIsToldWhatItLacksInOrder) {
  RestartWith(R"({"ProjectID": -1, "Platform": "Apple", "ProjectStage": "PRODUCTION",
                  "ProjectData_Google": {"ProjectName": "Game"}})");
  TRNSettings& asset = TRNSettings::Instance();
  // Each row's message must be the first complaint while its gap is open, and its function closes
  // that gap alone, so the rows have to stand in the order in which the prechecks look.
  const std::pair<const char*, std::function<void()>> gaps[] = {
      {"There is no Id", [&] { asset.ProjectID = 1; }},
      {"project name for Apple in TRN Settings.", &TRNSettings::CopyGoogleSettingstoOthers},
      {"Project version is empty.", [&] { asset.ProjectData_Apple->Version = "2"; }},
      {"Project build code is 0.", [&] { asset.ProjectData_Apple->BuildCode = 3; }},
      {"Project apple id is empty.", [&] { asset.AppleID = "4"; }},
      {"There are no Ad Placements",
       [] {
         TRNSettings::OverridePlacements({{true, PlacementNames::Banner}});
       }},
  };
  for (const auto& [message, fill] : gaps) {
    EXPECT_THAT(TRNSettings::BuildPrechecks(), testing::Pair(false, HasSubstr(message)));
    fill();
  }
  EXPECT_THAT(TRNSettings::BuildPrechecks(), testing::Pair(true, ""));
  TRNSettings::ResetAllSettings();
  EXPECT_THAT(TRNSettings::BuildPrechecks().second, HasSubstr("Project name is empty."));
}

}  // namespace
}  // namespace Kerbside
