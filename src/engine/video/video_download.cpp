/*
 * Carries the progress of a web request over to a GrowingFile. The constructor makes an empty
 * temporary file and gives its path to the request as the place to download to. Advance then polls
 * the request and tells the file to grow, finish or break; once it has finished or broken, further
 * calls do nothing.
 */
#include "engine/video/video_download.h"

#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/video/growing_file.h"

namespace Kerbside {
namespace {

namespace fs = std::filesystem;

// Made with a name of its own, so that nobody else can have it ready.
fs::path NewTemporaryFile() {
  // mkstemp writes the name it chose over the X's in `path` and creates the file, which keeps the
  // name taken after the descriptor is closed.
  std::string path = (fs::temp_directory_path() / "kerbside-video-XXXXXX").string();
  const int descriptor = mkstemp(path.data());
  if (descriptor < 0) throw FileError("create", path, errno);
  close(descriptor);
  return path;
}

// The whole text must be a number that fits: "1024" gives 1024, while "1024 bytes" and an empty
// text give nothing.
std::optional<uint64_t> NumberIn(const std::optional<std::string>& text) {
  uint64_t number = 0;
  if (!text) return std::nullopt;
  const auto [end, fault] = std::from_chars(text->data(), text->data() + text->size(), number);
  if (fault != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return number;
}

}  // namespace

VideoDownload::VideoDownload(const std::string& address)
    : _file(std::make_shared<GrowingFile>(NewTemporaryFile(), GrowingFile::Kind::Download)),
      _request({.Address = address, .TimeoutSeconds = 600, .DownloadPath = _file->Path()}) {}

void VideoDownload::Advance() {
  if (_isOver) return;
  const uint64_t received = _request.ReceivedBytes();
  // Until the answer is known to be the video, what comes may be an error page.
  const bool isVideo = _request.Status() >= 200 && _request.Status() <= 299;
  const std::optional<uint64_t> announced =
      isVideo ? NumberIn(_request.Header("Content-Length")) : std::nullopt;
  // An absent length compares as less than the limit. An announced 600 MiB is refused before that
  // much has come.
  if (received > MostBytes || announced > MostBytes) {
    _request.Abort();
    _file->Break(Format("The video is larger than {0} MiB.", MostBytes >> 20));
    _isOver = true;
    return;
  }

  switch (_request.Result()) {
    case WebResult::InProgress:
      if (isVideo) _file->Grow(received, announced);
      return;
    case WebResult::Success: _file->Finish(received); break;
    default:
      _file->Break(Format("The video could not be downloaded: {0}", _request.ErrorText()));
      break;
  }
  _isOver = true;
}

}  // namespace Kerbside
