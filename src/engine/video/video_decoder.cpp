#include "engine/video/video_decoder.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_stream.h"
#include "engine/core/format.h"
#include "engine/render/texture.h"
#include "engine/video/growing_file.h"
#include "engine/video/media_input.h"
#include "engine/video/picture_decoder.h"
#include "engine/video/sound_decoder.h"

namespace Kerbside {
namespace {

// Seconds by which a video may end before its file said, for the rounding of its streams.
constexpr double EndTolerance = 0.25;
// Seconds by which a picture or sound may be stamped after the end that the file declares. A file
// that declares none is given a day.
constexpr double StampTolerance = 1;
constexpr double EndOfUndeclared = 24 * 60 * 60;

// Of a packet, from the start of its stream; nothing when it is not stamped.
std::optional<double> Seconds(const AVPacket& packet, const AVStream& stream) {
  const int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
  if (stamp == AV_NOPTS_VALUE) return std::nullopt;
  return static_cast<double>(stamp) * av_q2d(stream.time_base);
}

double Origin(const AVStream& stream) {
  return stream.start_time == AV_NOPTS_VALUE
             ? 0
             : static_cast<double>(stream.start_time) * av_q2d(stream.time_base);
}

}  // namespace

VideoDecoder::VideoDecoder(std::shared_ptr<GrowingFile> input, std::shared_ptr<SoundStream> sound)
    : _input(std::move(input)), _sound(std::move(sound)), _thread(&VideoDecoder::Run, this) {}

VideoDecoder::~VideoDecoder() {
  Cancel();
  _thread.join();
}

void VideoDecoder::Cancel() {
  {
    const std::scoped_lock lock(_mutex);
    _isCancelled = true;
  }
  _input->Cancel();
  _taken.notify_all();
}

VideoDecoder::Report VideoDecoder::Look() const {
  const std::scoped_lock lock(_mutex);
  return _report;
}

std::optional<double> VideoDecoder::NextPictureTime() const {
  const std::scoped_lock lock(_mutex);
  if (_pictures.empty()) return std::nullopt;
  return _pictures.front().Time;
}

bool VideoDecoder::HasDecodedPast(double time) const {
  const std::scoped_lock lock(_mutex);
  if (_report.HasEnded || _report.Failure) return true;
  const bool isSoundWritten =
      !_hasSound || _isFull || _sound->HasEnded() ||
      static_cast<double>(_sound->WrittenEnd()) > time * SoundClip::SampleRate;
  return _latest && *_latest > time && isSoundWritten;
}

bool VideoDecoder::TakeDue(double time, Texture& picture) {
  std::optional<Picture> due;
  {
    const std::scoped_lock lock(_mutex);
    while (!_pictures.empty() && _pictures.front().Time <= time) {
      if (due) _spare.push_back(std::move(due->Pixels));
      due = std::move(_pictures.front());
      _pictures.pop_front();
    }
  }
  if (!due) return false;
  _taken.notify_all();

  const std::span<PackedColor> pixels = picture.Edit();
  if (pixels.size() == due->Pixels.size()) std::ranges::copy(due->Pixels, pixels.begin());
  const std::scoped_lock lock(_mutex);
  _spare.push_back(std::move(due->Pixels));
  return true;
}

void VideoDecoder::Run() {
  std::string failure;
  try {
    Decode();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  _sound->End();
  {
    const std::scoped_lock lock(_mutex);
    if (!failure.empty() && !_isCancelled) _report.Failure = failure;
    // A retired decoder may wait a while to be freed; its pictures need not.
    if (_isCancelled) {
      _pictures.clear();
      _spare.clear();
    }
  }
  _isIdle = true;
}

void VideoDecoder::Decode() {
  MediaInput input(_input, _isCancelled);
  const AVStream& pictureStream = input.PictureStream();
  const double origin = Origin(pictureStream);
  const std::optional<double> declared = input.DeclaredEnd();
  // Seconds from the origin.
  const double latest = declared ? *declared - origin + StampTolerance : EndOfUndeclared;
  PictureDecoder picture(pictureStream, origin);
  std::optional<SoundDecoder> sound;
  if (input.SoundStream()) sound.emplace(*input.SoundStream(), origin, latest, _sound);
  {
    const std::scoped_lock lock(_mutex);
    _report.Size = picture.Size();
    _hasSound = sound.has_value();
  }

  bool hasPicture = false;
  const auto deliver = [&] {
    Picture next{.Time = 0, .Pixels = SparePixels()};
    while (picture.Receive(next.Time, next.Pixels)) {
      // Not a number fails too.
      if (!(std::abs(next.Time) <= latest)) throw VideoError("The video is damaged.");
      if (!Push(std::move(next))) return false;
      hasPicture = true;
      next = {.Time = 0, .Pixels = SparePixels()};
    }
    if (!next.Pixels.empty()) {
      const std::scoped_lock lock(_mutex);
      _spare.push_back(std::move(next.Pixels));
    }
    return true;
  };

  // Picture packets read and not yet decoded.
  std::deque<Packet> unsent;
  size_t unsentBytes = 0;
  const auto unsentSeconds = [&] {
    const std::optional<double> first = Seconds(*unsent.front(), pictureStream);
    const std::optional<double> last = Seconds(*unsent.back(), pictureStream);
    return first && last ? *last - *first : 0;
  };
  // A picture is decoded only once the sound up to it has been read, as long as the decoder may
  // read on: else a player that takes each picture as soon as it comes would keep the queue from
  // filling, and the sound stored after those pictures would come too late to be heard.
  const auto isSoundBehind = [&] {
    const std::optional<double> next = Seconds(*unsent.front(), pictureStream);
    return sound && next && sound->End() < *next - origin;
  };
  bool isRead = false;
  while (!isRead || !unsent.empty()) {
    const bool mayReadOn = !isRead && (unsent.empty() || (unsentBytes < MostReadAheadBytes &&
                                                          unsentSeconds() < ReadAheadSeconds));
    if (!unsent.empty() && (!mayReadOn || (HasRoom() && !isSoundBehind()))) {
      picture.Send(unsent.front().get());
      unsentBytes -= static_cast<size_t>(unsent.front()->size);
      unsent.pop_front();
      if (!deliver()) return;
      continue;
    }
    Packet packet = NewPacket();
    if (!input.Read(*packet)) {
      isRead = true;
    } else if (packet->stream_index == pictureStream.index) {
      unsentBytes += static_cast<size_t>(packet->size);
      unsent.push_back(std::move(packet));
    } else if (sound) {
      sound->Decode(packet.get());
    }
  }
  picture.Send(nullptr);
  if (!deliver()) return;
  // The stream ends before the report does, so that nobody sees an end with sound still to come.
  sound ? sound->Decode(nullptr) : _sound->End();

  const double end = std::max(picture.End(), sound ? sound->End() : 0);
  if (input.IsCutShort() || (declared && origin + end < *declared - EndTolerance))
    throw VideoError("The video is cut short.");
  if (!hasPicture) throw VideoError("The file holds no picture.");
  const std::scoped_lock lock(_mutex);
  _report.HasEnded = true;
  _report.End = end;
}

bool VideoDecoder::Push(Picture picture) {
  std::unique_lock lock(_mutex);
  _isFull = true;
  _taken.wait(lock, [&] { return _isCancelled || _pictures.size() < QueueLength; });
  _isFull = false;
  if (_isCancelled) return false;
  _latest = std::max(_latest.value_or(picture.Time), picture.Time);
  _pictures.push_back(std::move(picture));
  return true;
}

bool VideoDecoder::HasRoom() const {
  const std::scoped_lock lock(_mutex);
  return _pictures.size() < QueueLength;
}

std::vector<PackedColor> VideoDecoder::SparePixels() {
  const std::scoped_lock lock(_mutex);
  if (_spare.empty()) return {};
  std::vector<PackedColor> pixels = std::move(_spare.back());
  _spare.pop_back();
  return pixels;
}

}  // namespace Kerbside
