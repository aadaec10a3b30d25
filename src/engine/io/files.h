#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/io/json.h"

namespace Kerbside {

// Its message names the file and the system's reason.
class FileError : public std::runtime_error {
 public:
  FileError(std::string_view verb, const std::filesystem::path& path, int errorNumber);
};

std::string ReadFile(const std::filesystem::path& path);
// Throws FileError, or a JsonError that names the file.
Json ReadJsonFile(const std::filesystem::path& path);

// All or nothing: whatever happens, even to the power, the file holds its old content or the new.
// Creates missing folders.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Puts a finished file in the place of another, all or nothing like ReplaceFile: for a file that
// was written bit by bit, as a download is. Both must be in the same folder.
void MoveFileIntoPlace(const std::filesystem::path& finished, const std::filesystem::path& path);

// Creates the file and missing folders. For logs: it does not wait for the disk. What a
// failure has written is taken back.
void AppendToFile(const std::filesystem::path& path, std::string_view content);

// Moves a damaged file to its name plus ".bad", and returns that path. An earlier one may be the
// only copy of something, so it moves on to ".bad.1", and so on up to ".bad.9".
std::filesystem::path SetAside(const std::filesystem::path& path);

// For tests: while one lives, the disk under these functions fails as a full or a read-only one
// would, across engines. With ENOSPC, `bytesLeft` more bytes are written and then every write
// fails; with EROFS no file is opened for writing, nor renamed. One at a time.
class SimulatedDiskFailure {
 public:
  explicit SimulatedDiskFailure(int errorNumber, uint64_t bytesLeft = 0);
  ~SimulatedDiskFailure();
  SimulatedDiskFailure(const SimulatedDiskFailure&) = delete;
  SimulatedDiskFailure& operator=(const SimulatedDiskFailure&) = delete;
};

}  // namespace Kerbside
