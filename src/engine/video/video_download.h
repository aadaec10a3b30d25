#pragma once

#include <memory>
#include <string>

#include "engine/io/web_request.h"

namespace Kerbside {

class GrowingFile;

// Fetches an https:// address into a temporary file, which the decoder reads as it grows. It goes
// through the engine's web requests, so their certificates, redirect rules and offline mode hold.
// Main thread only.
class VideoDownload {
 public:
  // Larger videos are broken off.
  static constexpr uint64_t MostBytes = uint64_t{512} << 20;

  // Throws FileError when no temporary file can be made.
  explicit VideoDownload(const std::string& address);

  const std::shared_ptr<GrowingFile>& File() const { return _file; }
  // Once a frame: tells the file what has come.
  void Advance();

 private:
  std::shared_ptr<GrowingFile> _file;
  WebRequest _request;
  bool _isOver = false;
};

}  // namespace Kerbside
