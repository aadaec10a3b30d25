#include "gamekit/save/save_system.h"

#include "engine/core/static_reset.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json_records.h"
#include "gamekit/save/save_data.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;

// The legacy file is in the record, and goes with the first save that succeeds. Left there, it
// would replace that save at the next start.
bool legacyFileAwaitsDeletion = false;
// The save file could be neither read nor moved. It may be sound, so nothing is written over it.
bool unreadFileIsInTheWay = false;
const StaticReset resetFiles(legacyFileAwaitsDeletion, unreadFileIsInTheWay);

// A file that cannot be looked at may well be there.
bool IsCertainlyAbsent(const fs::path& path) {
  std::error_code error;
  return fs::status(path, error).type() == fs::file_type::not_found;
}

bool Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) TRNLog::Error(FileError("delete", path, error.value()).what());
  return !error;
}

void DeleteConvertedLegacyFile() {
  if (legacyFileAwaitsDeletion)
    legacyFileAwaitsDeletion = !Delete(TRN_SaveSystem::GetLegacySavePath());
}

bool MoveOutOfTheWay(const fs::path& path) {
  try {
    if (!IsCertainlyAbsent(path)) SetAside(path);
    return true;
  } catch (const FileError& error) {
    TRNLog::Error(error.what());
    return false;
  }
}

// Changes nothing when it throws.
void LayOverRecord(std::string_view text) {
  const Json json = Json::Parse(text);
  if (json.Kind() != JsonKind::Object) throw JsonError("It holds no JSON object.");
  SaveData::SetInstance(ReadRecord(json, LetterCase::Exact, SaveData::Instance()));
}

bool WriteSaveFile() {
  const fs::path path = TRN_SaveSystem::GetSavePath();
  const std::string text = WriteRecord(SaveData::Instance()).ToText();
  try {
    if (unreadFileIsInTheWay && !IsCertainlyAbsent(path)) SetAside(path);
    unreadFileIsInTheWay = false;
    ReplaceFile(path, TRN_SaveSystem::EncryptDecryptData(text));
  } catch (const FileError& error) {
    TRNLog::Error("Game save file could not be saved. {0}", error.what());
    return false;
  }
  DeleteConvertedLegacyFile();
  TRNLog::Info("Game save file successfully saved at: " + path.string());
  return true;
}

bool ConvertLegacyFile() {
  const fs::path path = TRN_SaveSystem::GetLegacySavePath();
  if (std::error_code ignored; !fs::exists(path, ignored)) return false;
  try {
    LayOverRecord(ReadFile(path));
  } catch (const std::runtime_error& error) {
    TRNLog::Error("Legacy save file is invalid, and is set aside. {0}", error.what());
    MoveOutOfTheWay(path);
    return false;
  }
  legacyFileAwaitsDeletion = true;
  if (WriteSaveFile()) TRNLog::Info("Legacy save file loaded and converted to new format.");
  return true;
}

bool ReadSaveFile() {
  const fs::path path = TRN_SaveSystem::GetSavePath();
  if (IsCertainlyAbsent(path)) return false;
  try {
    LayOverRecord(TRN_SaveSystem::EncryptDecryptData(ReadFile(path)));
    TRNLog::Info("Game save file successfully loaded from: " + path.string());
    return true;
  } catch (const FileError& error) {
    TRNLog::Error(error.what());
  } catch (const JsonError&) {
    // What is wrong with a scrambled text tells nobody anything.
  }
  TRNLog::Error("Game save file is invalid or has been modified !");
  unreadFileIsInTheWay = !MoveOutOfTheWay(path);
  TRNLog::Error("Deleting current save file and resetting !");
  return false;
}

}  // namespace

void TRN_SaveSystem::SaveProgress() { WriteSaveFile(); }

void TRN_SaveSystem::LoadProgress() {
  if (!ConvertLegacyFile() && !ReadSaveFile()) SaveProgress();
}

void TRN_SaveSystem::DeleteProgress() {
  Delete(GetSavePath());
  DeleteConvertedLegacyFile();
}

fs::path TRN_SaveSystem::GetSavePath() { return Folders::Data() / "SaveData.sav"; }

fs::path TRN_SaveSystem::GetLegacySavePath() { return Folders::Data() / "SavedGame.json"; }

}  // namespace Kerbside
