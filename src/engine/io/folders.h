#pragma once

#include <filesystem>

#include "engine/core/facility.h"

namespace Kerbside {

// Both paths are absolute.
class Folders : public Facility<Folders> {
 public:
  // What the game keeps between runs. It may be impossible to write.
  static const std::filesystem::path& Data() { return Current()._data; }
  // What the game ships with.
  static const std::filesystem::path& Assets() { return Current()._assets; }

  // An empty `data` means kerbside in $XDG_DATA_HOME, and an empty `assets` the project's own.
  Folders(const std::filesystem::path& data, const std::filesystem::path& assets);

 private:
  std::filesystem::path _data;
  std::filesystem::path _assets;
};

}  // namespace Kerbside
