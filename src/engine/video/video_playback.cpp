/*
 * Runs one video against real time. Start picks a local file or a download and gives it to a
 * decoder, which fills the picture queue and the sound stream on its own thread. Each Advance
 * passes on download progress, looks at the decoder's report, moves the clock, takes the due
 * picture and sets the sound to the same position. A failure is stored in _failure first and
 * becomes an outcome at the next look.
 */
#include "engine/video/video_playback.h"

#include <limits>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_stream.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/url.h"
#include "engine/render/texture.h"
#include "engine/video/growing_file.h"
#include "engine/video/video_decoder.h"
#include "engine/video/video_download.h"
#include "engine/video/video_stage.h"

namespace Kerbside {
namespace {

// Of the sound behind the picture, seconds that a device may still want.
constexpr double SoundKept = 1;
// Seconds: sixty frames of 1/60 s have reached the end of a one-second video.
constexpr double Rounding = 1e-5;

bool HasScheme(const std::string& url) { return url.find("://") != std::string::npos; }

}  // namespace

// What Start throws is kept as a failure, so a caller learns of a bad file from Advance and not
// from the constructor.
VideoPlayback::VideoPlayback(const std::string& url)
    : _stream(std::make_shared<SoundStream>()), _sound(std::in_place, _stream) {
  VideoStage::Current()._playbacks.push_back(this);
  try {
    Start(url);
  } catch (const std::exception& error) {
    Fail(error.what());
  }
}

VideoPlayback::~VideoPlayback() {
  std::erase(VideoStage::Current()._playbacks, this);
  // Destroying the decoder here would join its thread and hold up the frame.
  if (_decoder) VideoStage::Current().Retire(std::move(_decoder));
}

void VideoPlayback::Start(const std::string& url) {
  std::shared_ptr<GrowingFile> file;
  if (url.empty()) return Fail("No video was given.");
  if (!HasScheme(url)) {
    file = std::make_shared<GrowingFile>(url, GrowingFile::Kind::Complete);
  } else if (const std::optional<Url> address = Url::Parse(url);
             address && address->Scheme == "https") {
    _download = std::make_unique<VideoDownload>(url);
    file = _download->File();
  } else {
    return Fail(Format("Only files and https:// addresses are played, not '{0}'.", url));
  }
  _decoder = std::make_unique<VideoDecoder>(std::move(file), _stream);
}

VideoPlayback::Outcome VideoPlayback::Advance() {
  if (_isOver) return Outcome::None;
  if (_download) _download->Advance();
  // Without a decoder Start has failed, so the _failure check below returns before _decoder is
  // used.
  const VideoDecoder::Report report = _decoder ? _decoder->Look() : VideoDecoder::Report();
  if (report.Failure) Fail(*report.Failure);
  if (_failure) {
    _isOver = true;
    return Outcome::Failed;
  }
  if (!_picture && report.Size) _picture = std::make_shared<Texture>(*report.Size);

  const double now = Clock::RealNow();
  if (_hasStarted && !Application::IsInBackground()) _time += now - _lastFrame;
  // Moved on in the background too, so that the time spent there is not added on return.
  _lastFrame = now;

  Outcome outcome = Outcome::None;
  if (!_hasStarted) {
    const std::optional<double> first = _decoder->NextPictureTime();
    if (!first || !_picture) return Outcome::None;
    _firstPicture = *first;
    _hasStarted = true;
    outcome = Outcome::Started;
  }
  // With a first picture stamped 0.5, two seconds of play give position 2.5.
  const double position = _firstPicture + _time;
  _decoder->TakeDue(position, *_picture);

  _sound->Elapsed = position;
  _sound->IsPaused = false;
  _stream->Forget(static_cast<int64_t>((position - SoundKept) * SoundClip::SampleRate));

  if (report.HasEnded && position + Rounding >= report.End && !_decoder->NextPictureTime() &&
      _sound->HasPlayedOut()) {
    _isOver = true;
    return Outcome::Finished;
  }
  return outcome;
}

// Before the start the time asked about is minus infinity, which any decoded picture is past.
bool VideoPlayback::IsWaiting() const {
  if (_isOver || !_decoder) return false;
  return !_decoder->HasDecodedPast(_hasStarted ? _firstPicture + _time
                                               : -std::numeric_limits<double>::infinity());
}

}  // namespace Kerbside
