#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>

namespace Kerbside {

// The bytes of a video: a file on disk, or one that a download is still writing. A read waits until
// its bytes have come, the download has ended, or reading is cancelled.
//
// The main thread tells it how the download goes; the decoder reads it on its own thread.
class GrowingFile {
 public:
  enum class Kind {
    Complete,  // a file that is there already
    Download,  // written as it comes, and deleted once nothing reads it
  };

  GrowingFile(std::filesystem::path path, Kind kind);
  ~GrowingFile();
  GrowingFile(const GrowingFile&) = delete;
  GrowingFile& operator=(const GrowingFile&) = delete;

  const std::filesystem::path& Path() const { return _path; }

  // Of a download. `expected` is the size the server announced, if it did.
  void Grow(uint64_t size, std::optional<uint64_t> expected);
  void Finish(uint64_t size);
  void Break(std::string reason);
  // Any thread: every read from now on ends at once.
  void Cancel();

  // What a read came to: bytes, the end of the file, or no more reading.
  static constexpr int64_t Stopped = -1;
  // Decoder thread. Returns the number of bytes read, 0 at the end, or Stopped, after which
  // Fault() tells why unless it was cancelled.
  int64_t Read(uint64_t offset, std::span<uint8_t> bytes);
  // Waits until the size is known; nothing when reading stopped.
  std::optional<uint64_t> Size();
  bool IsCancelled() const;
  std::string Fault() const;

 private:
  // With the lock held.
  bool IsStopped() const;
  // The first bytes are there, and the file is not yet open.
  bool CanOpen() const;
  // Lets go of the lock meanwhile; a fault stops the reading.
  void Open(std::unique_lock<std::mutex>& lock);

  const std::filesystem::path _path;
  const Kind _kind;
  int _descriptor = -1;

  mutable std::mutex _mutex;
  std::condition_variable _changed;
  uint64_t _available = 0;
  std::optional<uint64_t> _size;
  bool _isComplete;
  bool _isCancelled = false;
  std::string _fault;
};

}  // namespace Kerbside
