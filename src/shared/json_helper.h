#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/json_records.h"
#include "shared/namespace.h"

namespace Kerbside::QuorvikGames::Shared {

// Reads and writes arrays in the form {"Data":[...]}.
struct JsonHelper {
  template <class T>
  struct Wrapper {
    std::optional<std::vector<T>> Data;

    BOOST_DESCRIBE_CLASS(Wrapper, (), (Data), (), ())
  };

  // Nothing for a blank text, or one without the array. Throws JsonError for one that does not fit.
  template <class T>
  static std::optional<std::vector<T>> FromJson(std::string_view json) {
    if (IsBlank(json)) return std::nullopt;
    return ReadRecord<Wrapper<T>>(Json::Parse(json)).Data;
  }

  template <class T>
  static std::string ToJson(const std::optional<std::vector<T>>& array, bool prettyPrint = false) {
    if (!array) return "{\"Data\":[]}";
    return WriteRecord(Wrapper<T>{array})
        .ToText(prettyPrint ? JsonLayout::Indented : JsonLayout::OneLine);
  }
};

}  // namespace Kerbside::QuorvikGames::Shared
