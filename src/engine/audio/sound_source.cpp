/*
 * Turns the sources in play into one list of voices a frame. Enabling a source registers it with
 * the stage, and disabling takes it out and drops its playbacks. The stage's Advance lets the
 * registered sources and then the streamed sounds append their voices, hands the list to the
 * output if there is one, and empties it. Each playback carries its own elapsed time, so nothing
 * is ever read back from the output.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/audio/listener.h"
#include "engine/audio/streamed_sound.h"
#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

constexpr float LowestPitch = 0.05f;
constexpr float HighestPitch = 8;
constexpr size_t MostPlaybacks = 16;  // of one source

// Not-a-number becomes `low`.
float KeptBetween(float value, float low, float high) {
  // The argument order matters: std::max returns its first argument when the comparison fails, as
  // it does with not-a-number.
  return std::min(std::max(low, value), high);
}

}  // namespace

uint64_t NextVoiceId() {
  static std::atomic<uint64_t> last = 0;
  // Counts before returning, so the first Id is 1 and the 0 of a default Voice is never given out.
  return ++last;
}

void SoundSource::Play() {
  // One-shots stay, but they share _isPaused, so playing the clip also resumes them.
  std::erase_if(_playbacks, [](const Playback& playback) { return !playback.IsOneShot; });
  _isPaused = false;
  Begin(Clip, 1, false);
}

void SoundSource::PlayOnce(SharedClip clip, float volume) { Begin(std::move(clip), volume, true); }

void SoundSource::Begin(SharedClip clip, float volume, bool isOneShot) {
  if (!clip || clip->SampleCount() == 0 || !IsInPlay()) return;
  if (_playbacks.size() >= MostPlaybacks) {
    // The oldest one-shot gives way. One is sure to be found, since Play leaves at most one
    // playback that is not a one-shot.
    _playbacks.erase(std::ranges::find(_playbacks, true, &Playback::IsOneShot));
  }
  _playbacks.push_back({{.Id = NextVoiceId(), .Clip = std::move(clip)}, volume, isOneShot});
}

void SoundSource::Stop() {
  _playbacks.clear();
  _isPaused = false;
}

bool SoundSource::IsPlaying() const {
  return !_isPaused && std::ranges::count(_playbacks, false, &Playback::IsOneShot) > 0;
}

void SoundSource::OnEnable() {
  SoundStage::Current()._sources.push_back(this);
  if (PlaysWhenEnabled) Play();
}

void SoundSource::OnDisable() {
  std::erase(SoundStage::Current()._sources, this);
  Stop();
}

void SoundSource::Advance(const Transform* ear, bool isAllPaused, std::vector<Voice>& voices) {
  if (_playbacks.empty()) return;

  float gain = Volume * Listener::Volume() * GainThrough(Output.get(), OutputGains);

  Vec3 direction;
  if (Range > 0 && ear) {
    const Vec3 offset = glm::conjugate(ear->Rotation()) * (Object().Position() - ear->Position());
    const float distance = glm::length(offset);
    // With Range 20 and NearDistance 4, a distance of 12 gives 8 / 16 = 0.5, squared to a gain of
    // 0.25. The lower bound keeps the divisor positive when NearDistance reaches Range.
    const float nearness =
        KeptBetween((Range - distance) / std::max(Range - NearDistance, 1e-3f), 0, 1);
    gain *= nearness * nearness;
    // Close by, it moves to the front, or it would leap from ear to ear.
    if (distance > 0) {
      direction =
          glm::mix(Axis::Forward, offset / distance, KeptBetween(distance / NearDistance, 0, 1));
    }
  }

  for (auto& [voice, volume, isOneShot] : _playbacks) {
    // The frame just gone counts only for a sound that was heard during it.
    if (voice.Now == Voice::State::Playing) voice.Elapsed += Clock::RealDelta() * voice.Pitch;
    voice.Gain = KeptBetween(gain * volume, 0, 1);
    voice.Pitch = KeptBetween(Pitch, LowestPitch, HighestPitch);
    voice.Direction = direction;
    voice.Loops = Loops && !isOneShot;
    // Wrapped before the check below, so a looping voice does not count as finished.
    if (voice.Loops) voice.Elapsed = std::fmod(voice.Elapsed, voice.Clip->Seconds());

    const bool isPaused = _isPaused || isAllPaused;
    voice.Now = voice.Elapsed >= voice.Clip->Seconds() ? Voice::State::Finished
                : isPaused                             ? Voice::State::Paused
                                                       : Voice::State::Playing;
    voices.push_back(voice);
  }
  // Only after the voices were copied out, so that a finished one is still listed this once.
  std::erase_if(_playbacks, [](const Playback& playback) {
    return playback.Heard.Now == Voice::State::Finished;
  });
}

void SoundStage::Advance(const Transform* ear, SoundOutput* output) {
  const bool isAllPaused = Listener::IsPaused() || Application::IsInBackground();
  for (SoundSource* source : _sources) {
    Guarded("a sound source", [&] { source->Advance(ear, isAllPaused, _voices); });
  }
  for (StreamedSound* stream : _streams) {
    Guarded("a streamed sound", [&] { stream->Advance(isAllPaused, _voices); });
  }
  if (output) output->Play(_voices);
  _voices.clear();
}

}  // namespace Kerbside
