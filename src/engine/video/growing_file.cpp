#include "engine/video/growing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/io/files.h"

namespace Kerbside {

GrowingFile::GrowingFile(std::filesystem::path path, Kind kind)
    : _path(std::move(path)), _kind(kind), _isComplete(kind == Kind::Complete) {}

GrowingFile::~GrowingFile() {
  if (_descriptor >= 0) close(_descriptor);
  std::error_code ignored;
  if (_kind == Kind::Download) std::filesystem::remove(_path, ignored);
}

void GrowingFile::Grow(uint64_t size, std::optional<uint64_t> expected) {
  {
    const std::scoped_lock lock(_mutex);
    _available = std::max(_available, size);
    if (expected && !_size) _size = std::max(*expected, _available);
  }
  _changed.notify_all();
}

void GrowingFile::Finish(uint64_t size) {
  {
    const std::scoped_lock lock(_mutex);
    _available = _size.emplace(size);
    _isComplete = true;
  }
  _changed.notify_all();
}

void GrowingFile::Break(std::string reason) {
  {
    const std::scoped_lock lock(_mutex);
    if (_fault.empty()) _fault = std::move(reason);
  }
  _changed.notify_all();
}

void GrowingFile::Cancel() {
  {
    const std::scoped_lock lock(_mutex);
    _isCancelled = true;
  }
  _changed.notify_all();
}

bool GrowingFile::IsStopped() {
  if (_isCancelled || !_fault.empty()) return true;
  if (_descriptor >= 0 || (!_isComplete && _available == 0)) return false;

  _descriptor = open(_path.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat status {};
  if (_descriptor < 0 || fstat(_descriptor, &status) != 0) {
    _fault = FileError("open", _path, errno).what();
  } else if (!S_ISREG(status.st_mode)) {
    _fault = FileError("open", _path, EISDIR).what();
  } else if (_kind == Kind::Complete) {
    _available = _size.emplace(static_cast<uint64_t>(status.st_size));
  }
  return !_fault.empty();
}

int64_t GrowingFile::Read(uint64_t offset, std::span<uint8_t> bytes) {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return IsStopped() || _isComplete || _available > offset; });
  if (IsStopped()) return Stopped;
  if (offset >= _available) return 0;

  const size_t count = std::min<uint64_t>(bytes.size(), _available - offset);
  lock.unlock();
  const ssize_t read = pread(_descriptor, bytes.data(), count, static_cast<off_t>(offset));
  if (read >= 0) return read;

  lock.lock();
  _fault = FileError("read", _path, errno).what();
  return Stopped;
}

std::optional<uint64_t> GrowingFile::Size() {
  std::unique_lock lock(_mutex);
  _changed.wait(lock, [&] { return IsStopped() || _size; });
  if (IsStopped()) return std::nullopt;
  return _size;
}

bool GrowingFile::IsCancelled() const {
  const std::scoped_lock lock(_mutex);
  return _isCancelled;
}

std::string GrowingFile::Fault() const {
  const std::scoped_lock lock(_mutex);
  return _fault;
}

}  // namespace Kerbside
