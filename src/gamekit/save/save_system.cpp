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
bool isLegacyFileConverted = false;
const StaticReset resetConversion(isLegacyFileConverted);

bool Exists(const fs::path& path) {
  std::error_code ignored;  // what cannot be looked at cannot be written over either
  return fs::exists(path, ignored);
}

bool Delete(const fs::path& path) {
  std::error_code error;
  fs::remove(path, error);
  if (error) TRNLog::Error(FileError("delete", path, error.value()).what());
  return !error;
}

void MoveOutOfTheWay(const fs::path& path) {
  try {
    SetAside(path);
  } catch (const FileError& error) {
    TRNLog::Error(error.what());
  }
}

// Changes nothing when it throws.
void LayOverRecord(std::string_view text) {
  const Json json = Json::Parse(text);
  if (json.Kind() != JsonKind::Object) throw JsonError("It holds no JSON object.");
  SaveData::SetInstance(ReadRecord(json, LetterCase::Exact, SaveData::Instance()));
}

bool ConvertLegacyFile() {
  const fs::path path = TRN_SaveSystem::GetLegacySavePath();
  if (!Exists(path)) return false;
  try {
    LayOverRecord(ReadFile(path));
  } catch (const std::runtime_error& error) {
    TRNLog::Error("Legacy save file is invalid, and is set aside. {0}", error.what());
    MoveOutOfTheWay(path);
    return false;
  }
  isLegacyFileConverted = true;
  TRN_SaveSystem::SaveProgress();
  if (!isLegacyFileConverted) TRNLog::Info("Legacy save file loaded and converted to new format.");
  return true;
}

bool ReadSaveFile() {
  const fs::path path = TRN_SaveSystem::GetSavePath();
  if (!Exists(path)) return false;
  try {
    LayOverRecord(TRN_SaveSystem::EncryptDecryptData(ReadFile(path)));
  } catch (const std::runtime_error&) {
    TRNLog::Error("Game save file is invalid or has been modified !");
    MoveOutOfTheWay(path);
    TRNLog::Error("Deleting current save file and resetting !");
    return false;
  }
  TRNLog::Info("Game save file successfully loaded from: " + path.string());
  return true;
}

}  // namespace

void TRN_SaveSystem::SaveProgress() {
  try {
    ReplaceFile(GetSavePath(), EncryptDecryptData(WriteRecord(SaveData::Instance()).ToText()));
  } catch (const FileError& error) {
    return TRNLog::Error("Game save file could not be saved. {0}", error.what());
  }
  if (isLegacyFileConverted && Delete(GetLegacySavePath())) isLegacyFileConverted = false;
  TRNLog::Info("Game save file successfully saved at: " + GetSavePath().string());
}

void TRN_SaveSystem::LoadProgress() {
  if (!ConvertLegacyFile() && !ReadSaveFile()) SaveProgress();
}

void TRN_SaveSystem::DeleteProgress() { Delete(GetSavePath()); }

fs::path TRN_SaveSystem::GetSavePath() { return Folders::Data() / "SaveData.sav"; }

fs::path TRN_SaveSystem::GetLegacySavePath() { return Folders::Data() / "SavedGame.json"; }

}  // namespace Kerbside
