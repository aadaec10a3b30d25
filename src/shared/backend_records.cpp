/*
 * Turns the backend's JSON text into records through one helper, which the two callers use with a
 * different strictness about the letter case of keys.
 */
#include "shared/backend_records.h"

#include "engine/io/json_records.h"

namespace Kerbside::QuorvikGames::Shared {
namespace {

template <class T>
T ParseAnswer(std::string_view json, LetterCase letterCase) {
  std::optional<T> record = ReadRecord<std::optional<T>>(Json::Parse(json), letterCase);
  // A JSON null is refused here, so it can never pass for a record full of defaults.
  if (!record) throw JsonError("Expected Object, but found Null.");
  return std::move(*record);
}

}  // namespace

Project Project::Parse(std::string_view json) {
  return ParseAnswer<Project>(json, LetterCase::Ignored);
}

ErrorResponse ErrorResponse::Parse(std::string_view json) {
  return ParseAnswer<ErrorResponse>(json, LetterCase::Exact);
}

}  // namespace Kerbside::QuorvikGames::Shared
