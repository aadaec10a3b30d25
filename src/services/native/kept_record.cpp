#include "services/native/kept_record.h"

#include "engine/core/format.h"
#include "engine/core/log.h"

namespace Kerbside {

void SetAsideDamaged(const std::filesystem::path& path, std::string_view what,
                     std::string_view reason) {
  try {
    const std::filesystem::path aside = SetAside(path);
    Log::Warning(
        Format("The {0} cannot be read, so it is set aside as {1} and counts as empty. {2}", what,
               aside.filename().string(), reason));
  } catch (const FileError& error) {
    Log::Warning(
        Format("The {0} cannot be read, and counts as empty. {1} {2}", what, reason, error.what()));
  }
}

void KeepRecord(const std::filesystem::path& path, const Json& record, std::string_view what) {
  try {
    ReplaceFile(path, record.ToText(JsonLayout::Indented));
  } catch (const FileError& error) {
    Log::Warning(
        Format("The {0} cannot be kept, and lasts only for this run. {1}", what, error.what()));
  }
}

}  // namespace Kerbside
