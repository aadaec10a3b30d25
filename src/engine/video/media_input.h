#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/video/container_extent.h"
#include "engine/video/libav.h"

namespace Kerbside {

class GrowingFile;

// A video file opened for decoding, and the streams of it that are played. It reads only through
// its GrowingFile, so it can be made to open nothing else; it takes only the MP4 and MOV family and
// Matroska with WebM; and its picture must have a size that can be shown. Decoder thread only.
class MediaInput {
 public:
  // At most this many pixels on a side, and in all: a queued picture of 4096x4096 would be 64 MiB.
  static constexpr int LargestSide = 4096;
  static constexpr int64_t MostPixels = 3840 * 2160;
  // Samples a second that its sound may have.
  static constexpr int LeastSoundRate = 8000;
  static constexpr int MostSoundRate = 192'000;

  // Throws VideoError, with words for the player, when it is not a video that can be played.
  MediaInput(std::shared_ptr<GrowingFile> file, const std::atomic<bool>& isCancelled);
  ~MediaInput();
  MediaInput(const MediaInput&) = delete;
  MediaInput& operator=(const MediaInput&) = delete;

  AVFormatContext& Container() const { return *_container; }
  const AVStream& PictureStream() const { return *_picture; }
  // Null for a silent video.
  const AVStream* SoundStream() const { return _sound; }

  // Whether a picture of this size can be shown.
  static bool IsShowable(int width, int height);

  // The next packet of either stream, or false at the end. Throws VideoError for a damaged file.
  bool Read(AVPacket& packet);

  // Where the file's own index says that it ends, in seconds, if it says.
  std::optional<double> DeclaredEnd() const;
  // Once the whole file has been read: whether its parts claim more than it holds.
  bool IsCutShort() const;

 private:
  static int ReadBytes(void* input, uint8_t* bytes, int count);
  static int64_t Seek(void* input, int64_t offset, int whence);
  static int RefuseToOpen(AVFormatContext*, AVIOContext**, const char* url, int, AVDictionary**);
  static int IsInterrupted(void* input);

  // Throws VideoError for a stopped read, with the file's reason.
  [[noreturn]] void ThrowStopped(const std::string& what) const;
  void FindStreams();
  void ChooseStreams();

  std::shared_ptr<GrowingFile> _file;
  const std::atomic<bool>& _isCancelled;
  // The container goes first: it reads through the I/O context to its end.
  std::unique_ptr<AVIOContext, void (*)(AVIOContext*)> _io;
  std::unique_ptr<AVFormatContext, void (*)(AVFormatContext*)> _container;
  uint64_t _position = 0;
  const AVStream* _picture = nullptr;
  const AVStream* _sound = nullptr;
  ContainerFamily _family = ContainerFamily::Mp4;
};

}  // namespace Kerbside
