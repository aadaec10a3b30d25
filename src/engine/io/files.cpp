#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <tuple>

#include "engine/core/format.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;

// What the living SimulatedDiskFailure has set.
struct DiskFailure {
  int ErrorNumber = 0;
  uint64_t BytesLeft = 0;
};
DiskFailure diskFailure;

bool IsReadOnly() { return diskFailure.ErrorNumber == EROFS; }

int Open(const fs::path& path, int flags) {
  if ((flags & (O_WRONLY | O_RDWR)) != 0 && IsReadOnly()) {
    errno = EROFS;
    return -1;
  }
  return open(path.c_str(), flags | O_CLOEXEC, 0600);
}

// The system's error number, or 0.
int Rename(const fs::path& from, const fs::path& to) {
  if (IsReadOnly()) return EROFS;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

class Descriptor {
 public:
  Descriptor(const fs::path& path, int flags) : _number(Open(path, flags)) {}
  ~Descriptor() {
    if (IsOpen()) close(_number);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

// Both return the system's error number, or 0.
int WriteAll(const Descriptor& file, std::string_view content) {
  if (!file.IsOpen()) return errno;
  // A disk that fills up takes what it has room for, and then fails.
  const int failure = content.size() > diskFailure.BytesLeft ? diskFailure.ErrorNumber : 0;
  if (diskFailure.ErrorNumber != 0) {
    content = content.substr(0, diskFailure.BytesLeft);
    diskFailure.BytesLeft -= content.size();
  }
  while (!content.empty()) {
    const ssize_t written = write(file.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) content.remove_prefix(static_cast<size_t>(written));
  }
  return failure;
}

int WriteDurably(const fs::path& path, std::string_view content) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
  if (const int error = WriteAll(file, content)) return error;
  return fsync(file.Number()) == 0 ? 0 : errno;
}

fs::path CreateFolderOf(const fs::path& path) {
  fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code ignored;  // the write then fails, with a better message
  fs::create_directories(folder, ignored);
  return folder;
}

fs::path Generation(const fs::path& path, int number) {
  return number == 0 ? path.string() : Format("{0}.{1}", path.string(), number);
}

// Frees the name of that generation of a file, unless it is the last.
void MoveOnToNextGeneration(const fs::path& path, int number) {
  constexpr int Last = 9;
  std::error_code ignored;  // a name that stays taken is then written over, or refuses to be
  if (number == Last || !fs::exists(Generation(path, number), ignored)) return;
  MoveOnToNextGeneration(path, number + 1);
  Rename(Generation(path, number), Generation(path, number + 1));
}

}  // namespace

FileError::FileError(std::string_view verb, const fs::path& path, int errorNumber)
    : std::runtime_error(Format("Cannot {0} '{1}': {2}.", verb, path.string(),
                                std::generic_category().message(errorNumber))) {}

SimulatedDiskFailure::SimulatedDiskFailure(int errorNumber, uint64_t bytesLeft) {
  if (diskFailure.ErrorNumber != 0) throw std::logic_error("The disk fails already.");
  diskFailure = {errorNumber, bytesLeft};
}

SimulatedDiskFailure::~SimulatedDiskFailure() { diskFailure = {}; }

std::string ReadFile(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) throw FileError("read", path, errno);
  std::string content;
  char buffer[16 * 1024];
  while (const ssize_t count = read(file.Number(), buffer, sizeof(buffer))) {
    if (count < 0 && errno != EINTR) throw FileError("read", path, errno);
    if (count > 0) content.append(buffer, static_cast<size_t>(count));
  }
  return content;
}

Json ReadJsonFile(const fs::path& path) {
  try {
    return Json::Parse(ReadFile(path));
  } catch (const JsonError& error) {
    throw JsonError(Format("'{0}': {1}", path.string(), error.what()));
  }
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  const fs::path folder = CreateFolderOf(path);

  // Another copy of the game may be writing the same file.
  const Descriptor directory(folder, O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) flock(directory.Number(), LOCK_EX);

  // One fixed name, so that what a crash leaves behind is reused and never piles up.
  const fs::path temporary = path.string() + ".tmp";
  int error = WriteDurably(temporary, content);
  if (error == 0) error = Rename(temporary, path);
  if (error != 0) {
    unlink(temporary.c_str());
    throw FileError("write", path, error);
  }

  if (directory.IsOpen()) fsync(directory.Number());
}

void MoveFileIntoPlace(const fs::path& finished, const fs::path& path) {
  const Descriptor file(finished, O_RDONLY | O_NOFOLLOW);
  if (!file.IsOpen() || fsync(file.Number()) != 0) throw FileError("write", path, errno);
  if (const int error = Rename(finished, path)) throw FileError("write", path, error);
  const Descriptor directory(path.parent_path(), O_RDONLY | O_DIRECTORY);
  if (directory.IsOpen()) fsync(directory.Number());
}

void AppendToFile(const fs::path& path, std::string_view content) {
  CreateFolderOf(path);
  const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW);
  if (!file.IsOpen()) throw FileError("write", path, errno);
  const off_t size = lseek(file.Number(), 0, SEEK_END);
  if (const int error = WriteAll(file, content)) {
    std::ignore = ftruncate(file.Number(), size);
    throw FileError("write", path, error);
  }
}

fs::path SetAside(const fs::path& path) {
  fs::path aside = path.string() + ".bad";
  MoveOnToNextGeneration(aside, 0);
  if (const int error = Rename(path, aside)) throw FileError("set aside", path, error);
  return aside;
}

}  // namespace Kerbside
