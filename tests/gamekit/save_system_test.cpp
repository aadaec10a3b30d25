/*
 * Checks how the game's record is written, scrambled, read back and set aside when it cannot be
 * read. The tests work on real files: Launch plays a new run by blanking the record in memory and
 * loading it again, so what a test sees afterwards comes from disk or from the defaults. The
 * scrambling key depends on the project id, and a file written under one id is unreadable under
 * another. The kit log tells which path a load or save took.
 */
#include "gamekit/save/save_system.h"

#include <climits>

#include "engine/core/utf8.h"
#include "engine/io/files.h"
#include "gamekit/save/save_data.h"
#include "support/mediation_fixture.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;
using Saves = TRN_SaveSystem;

class SaveSystemTest : public KitTest {
 protected:
  // A new run, up to where the game has loaded its record.
  SaveData& Launch(int projectId = 4127) {
    Restart();
    TakeLog();
    // Set after Restart and before LoadProgress, which needs the key made from it. The record is
    // blanked as well, so that nothing from the previous run can pass for a loaded value.
    SharedUtils::ProjectID = projectId;
    SaveData::SetInstance({});
    Saves::LoadProgress();
    return SaveData::Instance();
  }

  void SaveCash(int cash) {
    Launch().Cash = cash;
    Saves::SaveProgress();
  }

  // A folder in the way of the file's temporary twin fails the write, even for root.
  void SetDiskBroken(bool isBroken) {
    const fs::path obstacle = Save.string() + ".tmp";
    isBroken ? fs::create_directories(obstacle) : fs::remove(obstacle);
  }

  const fs::path Save = Saves::GetSavePath();
  const fs::path Legacy = Saves::GetLegacySavePath();
  const std::string Saved = "Game save file successfully saved at: " + Save.string();
};

TEST_F(SaveSystemTest, TheFirstRunWritesTheFreshRecordAndTheNextReadsWhatWasSaved) {
  SaveData& record = Launch();
  EXPECT_THAT(TakeKitLog(), ElementsAre(Saved));
  // EncryptDecryptData undoes itself, so applying it to the file's text gives the plain JSON.
  EXPECT_EQ(
      Saves::EncryptDecryptData(ReadFile(Save)),
      R"({"Sensitivity":4.0,"MusicVolume":1.0,"SFXVolume":1.0,"FPSCounter":false,)"
      R"("GraphicsQuality":0,"RemoveAds":false,"Tutorial":true,"JobNum":0,"Cash":0,"Coins":0,)"
      R"("Gems":0,"QuorvikAdsCounter":0,"QuorvikAdsConditionalCounter":0,"hashOfSaveData":"",)"
      R"("UnlockLevels":false,"UnlockPlayers":false,"PlayersData":[]})");

  record.MusicVolume = 0.3f;
  record.PlayersData = {{true}, {false}};
  // This call puts the whole record on disk, including the two fields set just above.
  Kit().RemoveAdsPurchased();
  EXPECT_EQ(Launch().MusicVolume, 0.3f);
  EXPECT_TRUE(SaveData::Instance().PlayersData.at(0).isUnlocked);
  EXPECT_TRUE(ZVSettings::IsRemoveAdsPurchased());
  EXPECT_THAT(TakeKitLog(),
              ElementsAre("Game save file successfully loaded from: " + Save.string()));

  Saves::DeleteProgress();
  EXPECT_FALSE(Launch().RemoveAds);
}

// Worked out apart from this code. A change here makes every player's file unreadable.
TEST_F(SaveSystemTest, TheKeyNeverChanges) {
  EXPECT_EQ(Saves::GetIntegerValue(), 120818165);
  SharedUtils::ProjectID = 4127;
  EXPECT_EQ(Saves::GetIntegerValue(), 1343603433);
  // The key's low 16 bits are 0xC2E9, and each unit is XORed with them: "{" is 0x7B and gives
  // 0xC292, "}" is 0x7D and gives 0xC294.
  EXPECT_EQ(Saves::EncryptDecryptData("{}"), "\uC292\uC294");
}

// Every unit is scrambled into every other by some key, so every unit must survive the file.
TEST_F(SaveSystemTest, EveryUnitReadsBackUnchanged) {
  std::string text = "{\"é€😀\"}";
  // Runs from 0xFFFF down to 0. Counting upwards would put 0xDBFF right before 0xDC00, and those
  // two would join into one character instead of staying lone surrogates.
  for (char32_t unit = 0x10000; unit-- > 0;) {
    AppendCharacter(text, unit, Surrogates::Kept);
    // A true surrogate pair between the lone low and the lone high ones, which must stay a pair.
    if (unit == 0xDC00) text += "\xF0\x9F\x98\x80";
  }
  for (const int projectId : {-1, 0, 1, 2, 3, 4127, INT_MAX, INT_MIN}) {
    SharedUtils::ProjectID = projectId;
    const std::string scrambled = Saves::EncryptDecryptData(text);
    EXPECT_NE(scrambled, text);
    // Compared inside EXPECT_TRUE, so that a failure names the project id without printing the
    // huge strings.
    EXPECT_TRUE(Saves::EncryptDecryptData(scrambled) == text) << projectId;
  }
}

TEST_F(SaveSystemTest, AnUnreadableFileIsSetAsideAndNoneOfItReachesTheRecord) {
  // 4294967305 is 2^32 + 9, which would become 9 if cut to 32 bits. In the case before it, a good
  // Cash stands ahead of a bad Gems, so a Cash of 0 shows that nothing is taken over by halves.
  const std::function<void()> damages[] = {
      [this] { ReplaceFile(Save, ReadFile(Save).substr(0, 500)); },
      [this] { ReplaceFile(Save, ""); },
      [this] { ReplaceFile(Save, Saves::EncryptDecryptData("null")); },
      [this] { ReplaceFile(Save, Saves::EncryptDecryptData(R"({"Cash": 9, "Gems": "many"})")); },
      [this] { ReplaceFile(Save, Saves::EncryptDecryptData(R"({"Cash": 4294967305})")); },
      [this] { Launch(1).Cash = 9, Saves::SaveProgress(); },
  };
  for (const auto& damage : damages) {
    SaveCash(9);
    damage();
    const std::string damaged = ReadFile(Save);
    EXPECT_EQ(Launch().Cash, 0);
    EXPECT_THAT(TakeKitLog(), ElementsAre("E: Game save file is invalid or has been modified !",
                                          "E: Deleting current save file and resetting !", Saved));
    EXPECT_EQ(ReadFile(Save.string() + ".bad"), damaged);
  }
}

TEST_F(SaveSystemTest, ARunUnderTheWrongProjectIdDestroysNothing) {
  SaveCash(777);
  const std::string progress = ReadFile(Save);
  Launch(0);
  Launch();
  // Launch(0) cannot read the file, sets it aside as .bad and writes a fresh one under its own id.
  // Launch() cannot read that one either, so it becomes .bad and the player's progress moves on to
  // .bad.1.
  EXPECT_EQ(ReadFile(Save.string() + ".bad.1"), progress);
}

TEST_F(SaveSystemTest, AFileThatWasOutOfReachAtTheStartIsNotWrittenOver) {
  SaveCash(777);
  const std::string progress = ReadFile(Save);
  const fs::path folder = Options.DataFolder;
  fs::rename(folder, Folder / "away");
  fs::create_symlink(folder, folder);  // a loop, which not even root can follow
  EXPECT_EQ(Launch().Cash, 0);

  fs::remove(folder);
  fs::rename(Folder / "away", folder);
  // The first save after the file is back. The record in memory was not loaded from that file, so
  // the save must set it aside before writing.
  SaveData::AddCoins(1);
  EXPECT_EQ(ReadFile(Save.string() + ".bad"), progress);
  EXPECT_EQ(Launch().Coins, 1);
}

TEST_F(SaveSystemTest, AFailedWriteIsAnErrorLineAndLeavesTheOldFile) {
  SaveCash(5);
  SetDiskBroken(true);
  TakeLog();
  SaveData::AddCoins(1);
  EXPECT_THAT(TakeKitLog(), ElementsAre(HasSubstr("E: Game save file could not be saved.")));
  // The next run reads the old file: 5 in cash, and no trace of the coin that could not be
  // written.
  EXPECT_EQ(Launch().Cash, 5);
  EXPECT_EQ(SaveData::Instance().Coins, 0);
}

TEST_F(SaveSystemTest, TheLegacyFileGoesOnlyOnceItsValuesAreSafe) {
  SaveCash(5);
  ReplaceFile(Legacy, R"({"JobNum": 3})");
  SetDiskBroken(true);
  EXPECT_EQ(Launch().JobNum, 3);
  EXPECT_THAT(TakeKitLog(), ElementsAre(HasSubstr("could not be saved")));
  EXPECT_TRUE(fs::exists(Legacy));

  // Left there after this save, it would take the player back at the next start.
  SetDiskBroken(false);
  SaveData::AddGems(2);
  EXPECT_EQ(Launch().Gems, 2);

  ReplaceFile(Legacy, R"({"JobNum": 4})");
  // A legacy file found at the start replaces the whole record, so the 2 gems are gone.
  EXPECT_EQ(Launch().Gems, 0);
  EXPECT_THAT(TakeKitLog(),
              ElementsAre(Saved, "Legacy save file loaded and converted to new format."));
  EXPECT_FALSE(fs::exists(Legacy));
  EXPECT_EQ(Launch().JobNum, 4);

  ReplaceFile(Legacy, R"({"JobNum": 5})");
  SetDiskBroken(true);
  Launch();
  // Must remove the legacy file too, or its JobNum of 5 would come back at the next start.
  Saves::DeleteProgress();
  EXPECT_EQ(Launch().JobNum, 0);
}

TEST_F(SaveSystemTest, ABrokenLegacyFileNeverReplacesAGoodSave) {
  SaveCash(5);
  // Cut off inside an array, after a readable JobNum that must not get into the record.
  ReplaceFile(Legacy, R"({"JobNum": 3, "Cash": [)");
  EXPECT_EQ(Launch().Cash, 5);
  EXPECT_EQ(SaveData::Instance().JobNum, 0);
  EXPECT_THAT(TakeKitLog(),
              ElementsAre(HasSubstr("E: Legacy save file is invalid"), HasSubstr("loaded from")));
  EXPECT_TRUE(fs::exists(Legacy.string() + ".bad"));
}

TEST_F(SaveSystemTest, BalancesNeitherWrapNorGoBelowNothing) {
  SaveData& record = Launch();
  SaveData::AddCoins(10);
  // More than the 10 there are, so nothing is taken; the next call then leaves 6.
  SaveData::RemoveCoins(11);
  SaveData::RemoveCoins(4);
  EXPECT_EQ(record.Coins, 6);
  SaveData::AddCoins(INT_MAX);
  // Taking away INT_MIN means adding 2^31, one more than an int holds, so the balance stops at
  // INT_MAX.
  SaveData::RemoveGems(INT_MIN);
  // One save for the fresh record and one for each of the five calls, the refused removal
  // included.
  EXPECT_THAT(TakeKitLog(), Contains(Saved).Times(6));
  EXPECT_EQ(Launch().Coins, INT_MAX);
  EXPECT_EQ(SaveData::Instance().Gems, INT_MAX);
  // This sum would overflow even 64 bits, so the limit cannot be applied after a plain addition.
  EXPECT_EQ(SaveData::Credited(INT_MAX - 1, INT64_MAX), INT_MAX);
}

}  // namespace
}  // namespace Kerbside
