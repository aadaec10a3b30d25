/*
 * Creates a uniquely named folder in the system's temporary directory.
 */
#include "support/temporary_folder.h"

#include <cerrno>
#include <cstdlib>

#include "engine/io/files.h"

namespace Kerbside {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "kerbside-XXXXXX";
  // mkdtemp overwrites the X's with the name it chose, so the path is stored only afterwards.
  if (!mkdtemp(pattern.data())) throw FileError("create", pattern, errno);
  _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace Kerbside
