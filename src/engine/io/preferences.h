#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/facility.h"

namespace Kerbside {

// Small values by key, kept in Preferences.json in the data folder. Changes reach the disk at Save,
// when the game goes to the background, and when it quits.
class Preferences : public Facility<Preferences> {
 public:
  static bool Has(std::string_view key) { return Current()._values.contains(key); }
  // The fallback also stands in for a value of the other type.
  static int ReadInt(std::string_view key, int fallback = 0);
  static std::string ReadText(std::string_view key, std::string fallback = {});

  static void Write(std::string_view key, int value) { Current().Put(key, value); }
  static void Write(std::string_view key, std::string value) {
    Current().Put(key, std::move(value));
  }
  static void Remove(std::string_view key);

  // A failure is an error line; the values stay, and the next Save tries again.
  static void Save();

  // A damaged file is set aside with a warning. One that merely cannot be read now is left alone.
  Preferences();

 private:
  using Value = std::variant<int, std::string>;

  template <class T>
  T Read(std::string_view key, T fallback) const;
  void Put(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> _values;
  bool _hasUnsavedChanges = false;
  bool _isFileOutOfReach = false;
};

}  // namespace Kerbside
