/*
 * Lets one thread read a file while another reports how much of it has been written. Grow, Finish,
 * Break and Cancel change the shared state under the mutex and wake whoever waits. Read and Size
 * wait on that state and open the file on the reader's own thread when it is first needed. A file
 * of Kind::Complete starts with no available bytes and no size, and gets both from Open.
 */
#include "engine/video/growing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "engine/core/format.h"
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
    // The first size announced stays until Finish replaces it, and it is never set below what has
    // come: 1200 bytes there with 1000 announced gives 1200.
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

bool GrowingFile::IsStopped() const { return _isCancelled || !_fault.empty(); }

bool GrowingFile::CanOpen() const { return _descriptor < 0 && (_isComplete || _available > 0); }

void GrowingFile::Open(std::unique_lock<std::mutex>& lock) {
  // Without the lock, and without waiting for a writer, as a path may be a pipe or on a share that
  // hangs; whoever stops the reading must not wait for that.
  lock.unlock();
  int descriptor = open(_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  std::string fault;
  if (descriptor < 0 || fstat(descriptor, &status) != 0) {
    fault = FileError("open", _path, errno).what();
  } else if (S_ISDIR(status.st_mode)) {
    fault = FileError("open", _path, EISDIR).what();
  } else if (!S_ISREG(status.st_mode)) {
    fault = Format("Cannot open '{0}': it is not a file.", _path.string());
  }
  if (!fault.empty() && descriptor >= 0) {
    close(descriptor);
    descriptor = -1;
  }
  lock.lock();

  if (!fault.empty()) {
    // A Break that came while the lock was free keeps its reason.
    if (_fault.empty()) _fault = std::move(fault);
    return;
  }
  _descriptor = descriptor;
  if (_kind == Kind::Complete) _available = _size.emplace(static_cast<uint64_t>(status.st_size));
}

int64_t GrowingFile::Read(uint64_t offset, std::span<uint8_t> bytes) {
  std::unique_lock lock(_mutex);
  while (true) {
    _changed.wait(lock, [&] { return IsStopped() || _isComplete || _available > offset; });
    if (IsStopped()) return Stopped;
    if (!CanOpen()) break;
    Open(lock);
  }
  // The wait ended without a stop, so the file is complete or holds more than `offset`; only a
  // complete one can have nothing left to give here.
  if (offset >= _available) return 0;

  // Does not wait to fill the span: at offset 900 of 1000 available bytes, a span of 4096 gets
  // 100.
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
  while (true) {
    // CanOpen is part of the condition because a complete file has no size until Open has run.
    _changed.wait(lock, [&] { return IsStopped() || _size || CanOpen(); });
    if (IsStopped()) return std::nullopt;
    if (!CanOpen()) return _size;
    Open(lock);
  }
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
