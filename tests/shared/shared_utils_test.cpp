/*
 * Checks the shared helpers for logging, failure words, bundle ids, store links and
 * synchronisation notes on top of the engine fixture. The helpers keep static settings, which the
 * tests write directly and which Restart brings back to their starting values where a test relies
 * on that. Results are read from what the fixture gathers, namely log lines and opened links, or
 * from return values. The last test moves the asset folder into the fixture's own folder, because
 * it has to write files beside it.
 */
#include "shared/shared_utils.h"

#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using SharedUtilsTest = EngineTest;

// Makes eleven calls in a fixed order, on which the expected lists below depend. The two casts to
// 3 probe values without a case of their own: such a source logs its text without a tag, and such
// a type logs nothing, so "lost" is in neither list.
void LogThroughEveryLogger() {
  SharedUtils::Log("i", MessageSource::TRN, MessageTypes::Info);
  SharedUtils::Log("w", MessageSource::ZV, MessageTypes::Warning);
  SharedUtils::Log("e", MessageSource::QUORVIKADS, MessageTypes::Error);
  SharedUtils::Log("bare", static_cast<MessageSource>(3), MessageTypes::Info);
  SharedUtils::Log("lost", MessageSource::TRN, static_cast<MessageTypes>(3));
  SharedUtils::ShowMessage_TRN("i");
  SharedUtils::ShowWarning_TRN("w");
  SharedUtils::ShowError_TRN("e");
  SharedUtils::ShowMessage_ZV("i");
  SharedUtils::ShowWarning_ZV("w");
  SharedUtils::ShowError_ZV("e");
}

TEST_F(SharedUtilsTest, OnlyErrorsPassTheLogSwitchWhichANewRunResets) {
  SharedUtils::EnableLogs = false;
  SharedUtils::ProjectID = 5;
  LogThroughEveryLogger();
  EXPECT_THAT(TakeLog(), ElementsAre("E: [QUORVIKADS] e", "E: Tarnwick: e", "E: Zelvora: e"));

  // The new run has the log switch on and the project id at -1 again, although false and 5 were
  // set above.
  Restart();
  EXPECT_EQ(SharedUtils::GetProjectId(), -1);
  LogThroughEveryLogger();
  EXPECT_THAT(TakeLog(), ElementsAre("[TARNWICK] i", "W: [ZELVORA] w", "E: [QUORVIKADS] e", "bare",
                                     "Tarnwick: i", "W: Tarnwick: w", "E: Tarnwick: e",
                                     "Coinvane: i", "W: Zelvora: w", "E: Zelvora: e"));
}

TEST_F(SharedUtilsTest, FindsWordsOfFailure) {
  for (const char* text : {"SORRY!", "is Invalid", "a mismatch"}) {
    EXPECT_TRUE(SharedUtils::HasError_TRN(text, true)) << text;
  }
  // The two checks look for different words: the same text is a failure for ZV and not for TRN.
  EXPECT_FALSE(SharedUtils::HasError_TRN("Upload FAILED", true));
  EXPECT_TRUE(SharedUtils::HasError_ZV("Upload FAILED"));
  EXPECT_FALSE(SharedUtils::HasError_ZV("fine"));
}

TEST_F(SharedUtilsTest, ChecksABundleIdAgainstItsBrand) {
  // Matching minds letter case, and some brands accept another brand's name, as Kelvaran and
  // Harrowmede do for each other. The value 14 has no matching rule, so it fails even with its own
  // number in the id.
  const std::tuple<const char*, Brands, bool> cases[] = {
      {"com.brindlemoor.a", Brands::Brindlemoor, true},
      {"com.Brindlemoor.a", Brands::Brindlemoor, false},
      {"com.pellwater.a", Brands::Brindlemoor, true},
      {"com.pellwater.a", Brands::Cassenvale, false},
      {"com.quillmarsh.a", Brands::Cassenvale, true},
      {"com.harrowmede.a", Brands::Kelvaran, true},
      {"com.kelvaran.a", Brands::Harrowmede, true},
      {"com.ostrevane.a", Brands::Ostrevane, true},
      {"com.14.a", static_cast<Brands>(14), false},
  };
  for (const auto& [id, brand, isValid] : cases) {
    // The message comes back with a valid id too, so only the bool tells the outcome.
    EXPECT_THAT(SharedUtils::IsBundleIdValid(id, brand),
                testing::Pair(isValid, "Please choose correct Brand for this project !"))
        << id;
  }
  EXPECT_THAT(SharedUtils::IsBundleIdValid("", Brands::Dulvarin),
              testing::Pair(false, "Bundle Identifier is empty !"));
}

TEST_F(SharedUtilsTest, OpensTheStorePageOfThePlatform) {
  ForEachEnumMember<Platforms>([](Platforms platform, std::string_view) {
    SharedUtils::Platform = platform;
    SharedUtils::OpenAppURL("a&b");
  });
  // The links follow the order of the enum's members. The id goes in unescaped, and the second
  // link puts "id" before it, which makes "ida&b" out of "a&b".
  EXPECT_THAT(OpenedLinks, ElementsAre("https://play.google.com/store/apps/details?id=a&b",
                                       "itms-apps://apps.apple.com/app/ida&b",
                                       "https://www.amazon.com/gp/mas/dl/android?p=a&b"));
}

TEST_F(SharedUtilsTest, ReadsTheSynchronisationNotesBesideTheAssets) {
  using Sync = SharedUtils::SyncTypes;
  // The config has to be in the new asset folder before Restart, which starts a run that reads
  // from there.
  ReplaceFile(Folder / "assets/config.json", ReadFile(Folders::Assets() / "config.json"));
  Options.AssetFolder = Folder / "assets/";
  Restart();
  const std::filesystem::path file = Folder / "ProjectSettings/ProjectMeta.asset";
  // A missing file is an ordinary case and leaves no log line, unlike the unreadable one at the
  // end.
  EXPECT_FALSE(SharedUtils::GetMeta());
  EXPECT_THAT(TakeLog(), IsEmpty());

  const std::string checkList = R"("CheckList": [
      {"Platform": "Google", "SyncType": "Icon", "IsSynced": true},
      {"Platform": "Apple", "SyncType": "Icon", "IsSynced": false},
      {"Platform": "Apple", "SyncType": "Icon", "IsSynced": true}])";
  ReplaceFile(file, Format("{{0}}", checkList));
  // The entry itself says it is synced, but without an AdCompleted list in the file the answer is
  // still no. The same question gives yes once that list is added below.
  EXPECT_FALSE(SharedUtils::IsSynced(Sync::Icon, "Google", false));

  ReplaceFile(file, Format(R"({{0}, "AdCompleted": [
      {"Platform": "Apple", "SyncType": "Video", "IsSynced": true}]})",
                           checkList));
  EXPECT_TRUE(SharedUtils::IsSynced(Sync::Icon, "Google", false));
  EXPECT_FALSE(SharedUtils::IsSynced(Sync::Icon, "google", false));
  // Apple has two Icon entries, false and then true; the later one does not override the first.
  EXPECT_FALSE(SharedUtils::IsSynced(Sync::Icon, "Apple", false));
  // The last argument picks the list: true looks in AdCompleted, which has no Google icon, and
  // false in CheckList.
  EXPECT_FALSE(SharedUtils::IsSynced(Sync::Icon, "Google", true));
  EXPECT_TRUE(SharedUtils::IsSynced(Sync::Video, "Apple", true));

  SharedUtils::EnableLogs = false;
  ReplaceFile(file, "{");
  EXPECT_FALSE(SharedUtils::GetMeta());
  // This warning appears although logs are off, so it does not pass through the switch that
  // silences the other warnings.
  EXPECT_THAT(TakeLog(), ElementsAre(StartsWith("W: Failed to read ProjectMeta: ")));
}

}  // namespace
}  // namespace Kerbside
