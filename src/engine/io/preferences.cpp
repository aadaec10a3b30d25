#include "engine/io/preferences.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/json_records.h"

namespace Kerbside {
namespace {

std::filesystem::path File() { return Folders::Data() / "Preferences.json"; }

void SetDamagedFileAside(const std::exception& reason) {
  Log::Warning(Format("The preferences cannot be read and start afresh. {0}", reason.what()));
  try {
    SetAside(File());
  } catch (const FileError& error) {
    Log::Error(error.what());
  }
}

}  // namespace

template <class T>
T Preferences::Read(std::string_view key, T fallback) const {
  const auto entry = _values.find(key);
  const T* value = entry == _values.end() ? nullptr : std::get_if<T>(&entry->second);
  return value ? *value : fallback;
}

int Preferences::ReadInt(std::string_view key, int fallback) {
  return Current().Read(key, fallback);
}

std::string Preferences::ReadText(std::string_view key, std::string fallback) {
  return Current().Read(key, std::move(fallback));
}

void Preferences::Put(std::string_view key, Value value) {
  _values[std::string(key)] = std::move(value);
  _hasUnsavedChanges = true;
}

void Preferences::Remove(std::string_view key) {
  if (Current()._values.erase(std::string(key)) > 0) Current()._hasUnsavedChanges = true;
}

void Preferences::Save() {
  Preferences& self = Current();
  if (!self._hasUnsavedChanges || self._isFileOutOfReach) return;
  std::vector<Json::Member> members;
  for (const auto& [key, value] : self._values) {
    members.emplace_back(key, std::visit([](const auto& held) { return Json(held); }, value));
  }
  try {
    ReplaceFile(File(), Json::Object(members).ToText(JsonLayout::Indented) + '\n');
    self._hasUnsavedChanges = false;
  } catch (const FileError& error) {
    Log::Error(Format("The preferences were not saved. {0}", error.what()));
  }
}

Preferences::Preferences() {
  std::error_code ignored;
  if (!std::filesystem::exists(File(), ignored)) return;
  try {
    for (const auto& [key, value] : ReadJsonFile(File()).Members()) {
      _values[key] =
          value.Kind() == JsonKind::String ? Value(value.AsText()) : ReadRecord<int>(value);
    }
  } catch (const JsonError& error) {
    _values.clear();
    SetDamagedFileAside(error);
  } catch (const FileError& error) {
    Log::Error(Format("The preferences are not kept in this run. {0}", error.what()));
    _isFileOutOfReach = true;
  }
}

}  // namespace Kerbside
