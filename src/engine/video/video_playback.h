#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/audio/streamed_sound.h"

namespace Kerbside {

class SoundStream;
class Texture;
class VideoDecoder;
class VideoDownload;

// One playback of a video player, from Play to its end, on a clock of real time that starts with
// the first picture and stands while the application is in the background. Main thread only.
class VideoPlayback {
 public:
  enum class Outcome { None, Started, Finished, Failed };

  // Refuses what is neither a file nor an https:// address; the refusal is the first outcome.
  explicit VideoPlayback(const std::string& url);
  // Leaves the decoder to wind down on its own.
  ~VideoPlayback();
  VideoPlayback(const VideoPlayback&) = delete;
  VideoPlayback& operator=(const VideoPlayback&) = delete;

  // Once a frame: shows the picture that is due. After Finished or Failed, nothing more comes.
  Outcome Advance();

  const std::string& Failure() const { return *_failure; }
  // Null until the video is open.
  const std::shared_ptr<Texture>& Picture() const { return _picture; }
  double Time() const { return _time; }
  StreamedSound& Sound() { return *_sound; }
  // Whether the decoder has yet to reach the picture that is due.
  bool IsWaiting() const;

 private:
  void Start(const std::string& url);
  void Fail(std::string reason) { _failure = std::move(reason); }

  std::shared_ptr<SoundStream> _stream;
  std::optional<StreamedSound> _sound;
  std::unique_ptr<VideoDownload> _download;
  std::unique_ptr<VideoDecoder> _decoder;
  std::shared_ptr<Texture> _picture;
  std::optional<std::string> _failure;
  bool _hasStarted = false;
  bool _isOver = false;
  double _firstPicture = 0;  // on the video's own clock
  double _time = 0;
  double _lastFrame = 0;  // real time
};

}  // namespace Kerbside
