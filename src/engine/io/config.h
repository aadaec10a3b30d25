#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/facility.h"

namespace Kerbside {

// The settings of the deployment: the texts of config.json in the asset folder.
class Config : public Facility<Config> {
 public:
  // Throws for a key that config.json does not have.
  static const std::string& Get(std::string_view key);

  // Lays `overlay`, unless that is empty, over the shipped file. Throws, naming the file, when one
  // cannot be read, or when the overlay has a key that means nothing.
  explicit Config(const std::filesystem::path& overlay);

 private:
  std::map<std::string, std::string, std::less<>> _values;
};

}  // namespace Kerbside
