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
  // A file that cannot be looked at may well be there.
  std::error_code unseen;
  if (std::filesystem::status(path, unseen).type() == std::filesystem::file_type::not_found)
    return T();
  try {
    const Json json = ReadJsonFile(path);
    if (json.Kind() != JsonKind::Object) throw JsonError("It holds no record.");
    T record = ReadRecord<T>(json);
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
