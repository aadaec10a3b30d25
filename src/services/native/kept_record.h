#pragma once

#include <filesystem>
#include <string_view>

#include "engine/io/files.h"
#include "engine/io/json_records.h"

namespace Kerbside {

// What a local service keeps between runs in a file of its own, apart from the game's save.

// Moves a damaged file out of the way, with a warning that names `what` it held and `reason`.
void SetAsideDamaged(const std::filesystem::path& path, std::string_view what,
                     std::string_view reason);

// The record in the file; an empty one when there is none, or when it is damaged and so set
// aside. `check` throws a JsonError for a record that the service could not have written.
template <JsonRecord T, class Check>
T ReadKeptRecord(const std::filesystem::path& path, std::string_view what, Check check) {
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return T();
  try {
    T record = ReadRecord<T>(ReadJsonFile(path));
    check(record);
    return record;
  } catch (const std::runtime_error& error) {
    SetAsideDamaged(path, what, error.what());
  }
  return T();
}

// All or nothing. A failure is a warning: the run goes on with what it has in memory.
void KeepRecord(const std::filesystem::path& path, const Json& record, std::string_view what);

}  // namespace Kerbside
