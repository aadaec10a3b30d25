#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"
#include "engine/core/facility.h"
#include "engine/scene/component.h"

namespace Kerbside {

class StreamedSound;
class Transform;

// Plays its clip, and any number of one-shots over it, in real time whatever the time scale.
// Leaving play stops them all, and a source that is not in play starts nothing. A missing clip is
// silence.
class SoundSource : public Component {
 public:
  SharedClip Clip;
  bool Loops = false;
  bool PlaysWhenEnabled = false;
  float Volume = 1;
  float Pitch = 1;  // also its speed

  // With a range, the sound comes from the object: in full up to NearDistance, then fading to
  // nothing at Range. Metres.
  float Range = 0;
  float NearDistance = 4;

  // The gains that its volume is multiplied by.
  std::shared_ptr<const Mixer> Output;
  std::vector<std::string> OutputGains;

  // From the start, cutting off the clip that was playing.
  void Play();
  void PlayOnce(SharedClip clip, float volume = 1);
  void Stop();
  void Pause() { _isPaused = true; }
  void Resume() { _isPaused = false; }
  // Whether its own clip is, and is not paused.
  bool IsPlaying() const;

 private:
  friend class SoundStage;

  struct Playback {
    Voice Heard;
    float Volume;
    bool IsOneShot;
  };

  // A copy starts silent.
  struct Playbacks : std::vector<Playback> {
    Playbacks() = default;
    Playbacks(const Playbacks&) : vector() {}
  };

  void OnEnable() override;
  void OnDisable() override;

  void Begin(SharedClip clip, float volume, bool isOneShot);
  void Advance(const Transform* ear, bool isAllPaused, std::vector<Voice>& voices);

  Playbacks _playbacks;
  bool _isPaused = false;
};

// The sources in play, and the streamed sounds.
class SoundStage : public Facility<SoundStage> {
 public:
  // Moves every sound on by one frame. `ear` and `output` may be null.
  void Advance(const Transform* ear, SoundOutput* output);

 private:
  friend class SoundSource;
  friend class StreamedSound;

  std::vector<SoundSource*> _sources;
  std::vector<StreamedSound*> _streams;
  std::vector<Voice> _voices;
};

}  // namespace Kerbside
