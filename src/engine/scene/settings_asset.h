#pragma once

#include <optional>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/json_records.h"
#include "engine/scene/resource_library.h"

namespace Kerbside {

// The settings asset at a resource path as a described record, or nothing when there is none. One
// that cannot be read counts as none, after an error line that says why.
template <JsonRecord T>
std::optional<T> LoadSettingsAsset(std::string_view path) {
  try {
    if (const std::optional<Json> json = ResourceLibrary::FindSettings(path)) {
      return ReadRecord<T>(*json);
    }
  } catch (const std::runtime_error& error) {
    Log::Error(Format("The settings at '{0}' cannot be used. {1}", path, error.what()));
  }
  return std::nullopt;
}

}  // namespace Kerbside
