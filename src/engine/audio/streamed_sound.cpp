/*
 * Lists one voice for a stream whose time its owner sets. The constructor and destructor enter it
 * in and remove it from the current stage, which calls Advance once a frame.
 */
#include "engine/audio/streamed_sound.h"

#include <algorithm>

#include "engine/audio/listener.h"
#include "engine/audio/sound_source.h"

namespace Kerbside {

StreamedSound::StreamedSound(std::shared_ptr<const SoundStream> stream)
    : _heard{.Id = NextVoiceId(), .Stream = std::move(stream)} {
  SoundStage::Current()._streams.push_back(this);
}

StreamedSound::~StreamedSound() { std::erase(SoundStage::Current()._streams, this); }

bool StreamedSound::HasPlayedOut() const {
  const SoundStream& stream = *_heard.Stream;
  // The order matters: once the stream has ended, Write adds nothing, so the end read next is
  // final.
  return stream.HasEnded() &&
         Elapsed * SoundClip::SampleRate >= static_cast<double>(stream.WrittenEnd());
}

void StreamedSound::Advance(bool isAllPaused, std::vector<Voice>& voices) {
  const bool hasPlayedOut = HasPlayedOut();
  // Finished is listed once and then no more, unless the owner moves Elapsed back, which clears
  // the flag.
  if (hasPlayedOut && _wasListedFinished) return;
  _wasListedFinished = hasPlayedOut;

  const float gain = Volume * Listener::Volume() * GainThrough(Output.get(), OutputGains);
  _heard.Gain = std::min(std::max(0.0f, gain), 1.0f);  // not-a-number becomes 0
  _heard.Elapsed = Elapsed;
  _heard.Now = hasPlayedOut              ? Voice::State::Finished
               : IsPaused || isAllPaused ? Voice::State::Paused
                                         : Voice::State::Playing;
  voices.push_back(_heard);
}

}  // namespace Kerbside
