#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/screen.h"

namespace Kerbside {

class GrowingFile;
class SoundStream;
class Texture;

// Decodes one video ahead of time on a thread of its own: its pictures into a short queue, its
// sound into a stream. It reads the file further ahead than it decodes pictures, as a file may
// store its sound a while after the pictures that it goes with, and decodes no picture before the
// sound up to it, within that limit. Times are seconds on the video's own clock.
//
// The main thread looks and takes; it never waits for the decoder, except in the destructor.
class VideoDecoder {
 public:
  // Pictures decoded ahead at most.
  static constexpr size_t QueueLength = 6;
  // Seconds of pictures read ahead of those decoded, at most, and their coded bytes at most.
  static constexpr double ReadAheadSeconds = 2;
  static constexpr size_t MostReadAheadBytes = 64 << 20;

  // How it stands.
  struct Report {
    std::optional<PixelSize> Size;       // once the video is open
    bool HasEnded = false;               // every picture has been decoded, and the sound written
    double End = 0;                      // then: where the later of picture and sound ends
    std::optional<std::string> Failure;  // nothing more comes
  };

  VideoDecoder(std::shared_ptr<GrowingFile> input, std::shared_ptr<SoundStream> sound);
  // Cancels, and waits for the thread.
  ~VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;

  // Any thread: the decoder stops as soon as it can.
  void Cancel();
  // The thread is over, so that the destructor does not wait.
  bool IsIdle() const { return _isIdle; }

  Report Look() const;
  // The time of the first picture not yet taken.
  std::optional<double> NextPictureTime() const;
  // Whether a picture later than `time` has been decoded and the sound written past it, or no more
  // will come, or the decoder can read no further ahead until pictures are taken.
  bool HasDecodedPast(double time) const;
  // Puts the latest of the pictures due at `time` into `picture`, which has the video's size, and
  // drops those before it. False, leaving the texture alone, when none has come due.
  bool TakeDue(double time, Texture& picture);

 private:
  struct Picture {
    double Time;
    std::vector<PackedColor> Pixels;
  };

  void Run();
  void Decode();
  // Waits for room in the queue; false once cancelled.
  bool Push(Picture picture);
  bool HasRoom() const;
  std::vector<PackedColor> SparePixels();

  std::shared_ptr<GrowingFile> _input;
  std::shared_ptr<SoundStream> _sound;
  std::atomic<bool> _isCancelled = false;
  std::atomic<bool> _isIdle = false;

  mutable std::mutex _mutex;
  std::condition_variable _taken;
  Report _report;
  std::deque<Picture> _pictures;
  std::vector<std::vector<PackedColor>> _spare;
  std::optional<double> _latest;  // of the pictures decoded
  bool _hasSound = false;
  bool _isFull = false;  // it waits for room in the queue

  std::thread _thread;  // last, as it uses everything above
};

}  // namespace Kerbside
