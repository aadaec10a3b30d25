/*
 * Reads the shipped settings into a map of texts, replaces some of them from an optional overlay,
 * and then serves them by key.
 */
#include "engine/io/config.h"

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace Kerbside {
namespace {

std::map<std::string, std::string, std::less<>> ReadTexts(const std::filesystem::path& file) {
  const Json document = ReadJsonFile(file);
  if (document.Kind() != JsonKind::Object) {
    throw JsonError(Format("'{0}': Settings must be a JSON object.", file.string()));
  }
  std::map<std::string, std::string, std::less<>> texts;
  for (const auto& [key, value] : document.Members()) {
    if (value.Kind() != JsonKind::String) {
      throw JsonError(Format("'{0}': The setting {1} must be a string.", file.string(), key));
    }
    texts[key] = value.AsText();
  }
  return texts;
}

}  // namespace

// The reference points into the map of the current Config and must not outlive it.
const std::string& Config::Get(std::string_view key) {
  const auto entry = Current()._values.find(key);
  if (entry == Current()._values.end()) {
    throw std::out_of_range(Format("There is no setting {0}.", key));
  }
  return entry->second;
}

Config::Config(const std::filesystem::path& overlay)
    : _values(ReadTexts(Folders::Assets() / "config.json")) {
  if (overlay.empty()) return;
  // The overlay can replace settings but not add any, so a misspelt key stops the construction
  // instead of going unnoticed.
  for (const auto& [key, text] : ReadTexts(overlay)) {
    if (!_values.contains(key)) {
      throw JsonError(Format("'{0}': There is no setting {1}.", overlay.string(), key));
    }
    _values[key] = text;
  }
}

}  // namespace Kerbside
