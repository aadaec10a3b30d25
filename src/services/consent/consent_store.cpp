#include "services/consent/consent_store.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json_records.h"

namespace Kerbside {
namespace {

std::filesystem::path StorePath() { return Folders::Data() / "Consent.json"; }

// Only what Save could have written is an answer: a null would otherwise read as a no, which on the
// US form is a yes to selling.
ConsentStore Read(size_t purposeCount, size_t optOutCount) {
  const Json json = ReadJsonFile(StorePath());
  auto store = ReadRecord<ConsentStore>(json);
  const auto fits = [](const std::optional<ConsentChoices>& choices, size_t count) {
    return !choices || choices->size() == count;
  };
  if (!fits(store.GdprPurposes, purposeCount) || !fits(store.UsOptOuts, optOutCount) ||
      WriteRecord(store).ToText() != json.ToText()) {
    throw JsonError("Its answers are not those of the forms.");
  }
  return store;
}

}  // namespace

ConsentStore ConsentStore::Load(size_t purposeCount, size_t optOutCount) {
  std::error_code ignored;
  if (!std::filesystem::exists(StorePath(), ignored)) return {};
  try {
    return Read(purposeCount, optOutCount);
  } catch (const std::runtime_error& error) {
    Log::Warning(
        Format("The stored consent cannot be used, so it is asked for again. {0}", error.what()));
    return {};
  }
}

void ConsentStore::Save() const {
  try {
    ReplaceFile(StorePath(), WriteRecord(*this).ToText());
  } catch (const FileError& error) {
    Log::Warning(Format("The consent cannot be stored. {0}", error.what()));
    std::error_code ignored;
    std::filesystem::remove(StorePath(), ignored);  // the older answer may be one just withdrawn
  }
}

}  // namespace Kerbside
