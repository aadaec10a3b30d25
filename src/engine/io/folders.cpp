#include "engine/io/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Kerbside {
namespace {

namespace fs = std::filesystem;

fs::path PathVariable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

fs::path DefaultDataFolder() {
  if (const fs::path data = PathVariable("XDG_DATA_HOME"); data.is_absolute()) {
    return data / "kerbside";
  }
  if (const fs::path home = PathVariable("HOME"); home.is_absolute()) {
    return home / ".local/share/kerbside";
  }
  throw std::runtime_error("There is no data folder: neither XDG_DATA_HOME nor HOME is set.");
}

fs::path Normalised(const fs::path& folder) {
  return (fs::absolute(folder) / "").lexically_normal().parent_path();
}

}  // namespace

Folders::Folders(const fs::path& data, const fs::path& assets)
    : _data(Normalised(data.empty() ? DefaultDataFolder() : data)),
      _assets(Normalised(assets.empty() ? KERBSIDE_ASSET_FOLDER : assets)) {
  std::error_code ignored;  // each write reports its own failure, and the game goes on
  fs::create_directories(_data, ignored);
}

}  // namespace Kerbside
