/*
 * Ties a VideoPlayback to a component's life. Play makes one, OnFrame hands it the sound settings,
 * advances it and copies its picture and time into the slot, and Stop destroys it. The slot's
 * copies outlast the playback, so the last picture and time can still be read.
 */
#include "engine/video/video_player.h"

#include <algorithm>

#include "engine/video/video_playback.h"

namespace Kerbside {

VideoPlayer::Slot::Slot() = default;

// Leaves the members at their defaults, which also lets a player be copied although a unique_ptr
// cannot.
VideoPlayer::Slot::Slot(const Slot&) {}

VideoPlayer::Slot::~Slot() = default;

void VideoPlayer::Play() {
  Stop();
  // Emptied so that OnFrame takes up the new playback's texture.
  _slot.Picture.reset();
  _slot.Time = 0;
  if (IsInPlay()) _slot.Playback = std::make_unique<VideoPlayback>(Url);
}

void VideoPlayer::Stop() { _slot.Playback.reset(); }

bool VideoPlayer::IsPlaying() const { return _slot.Playback != nullptr; }

SharedTexture VideoPlayer::Picture() const { return _slot.Picture; }

void VideoPlayer::ClearPicture() {
  if (!_slot.Picture) return;
  const std::span<PackedColor> pixels = _slot.Picture->Edit();
  std::ranges::fill(pixels, PackedColor(0));
}

double VideoPlayer::Time() const { return _slot.Time; }

void VideoPlayer::OnEnable() {
  if (PlaysWhenEnabled && !Url.empty()) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::OnFrame() {
  if (!_slot.Playback) return;
  VideoPlayback& playback = *_slot.Playback;
  StreamedSound& sound = playback.Sound();
  sound.Volume = Volume;
  sound.Output = Output;
  sound.OutputGains = OutputGains;

  const VideoPlayback::Outcome outcome = playback.Advance();
  if (!_slot.Picture) _slot.Picture = playback.Picture();
  _slot.Time = playback.Time();

  // The playback is over before anyone hears of it, so that a handler may start the next one.
  switch (outcome) {
    case VideoPlayback::Outcome::None: break;
    case VideoPlayback::Outcome::Started: Started.Raise(); break;
    case VideoPlayback::Outcome::Finished:
      Stop();
      Finished.Raise();
      break;
    case VideoPlayback::Outcome::Failed: {
      // Copied, as Stop destroys the playback that holds the text.
      const std::string reason = playback.Failure();
      Stop();
      Failed.Raise(reason);
      break;
    }
  }
}

}  // namespace Kerbside
