#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/sound_clip.h"
#include "engine/audio/sound_stream.h"
#include "engine/core/math.h"

namespace Kerbside {

// One sound as it should be heard now.
struct Voice {
  enum class State { Playing, Paused, Finished };

  uint64_t Id = 0;  // never used again in this process
  // One of the two. A stream is heard from Elapsed for as far as it has come, and never loops.
  SharedClip Clip;
  std::shared_ptr<const SoundStream> Stream;
  double Elapsed = 0;  // seconds into the clip or stream
  bool Loops = false;
  State Now = State::Paused;
  float Gain = 1;  // 0 to 1, with distance, mixer and master volume counted in
  float Pitch = 1;
  Vec3 Direction;  // from the listener, in its own space; zero for a sound that has no place
};

// An Id for a new voice.
uint64_t NextVoiceId();

// Makes voices heard. The engine keeps time itself, so a game runs the same with any output or
// none.
class SoundOutput {
 public:
  // Once a frame, with every voice. A finished one is listed once more, and may ring out; one that
  // is simply gone was stopped.
  virtual void Play(std::span<const Voice> voices) = 0;

 protected:
  ~SoundOutput() = default;
};

}  // namespace Kerbside
