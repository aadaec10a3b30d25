#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"

namespace Kerbside {

// Sound that arrives while it plays, such as a video's, heard for as long as this object lives.
// Nothing keeps time for it: its owner says each frame how far into the stream it is heard. It has
// no place, and is paused with all sound. Main thread only; the stream may be written from any.
class StreamedSound {
 public:
  explicit StreamedSound(std::shared_ptr<const SoundStream> stream);
  ~StreamedSound();
  StreamedSound(const StreamedSound&) = delete;
  StreamedSound& operator=(const StreamedSound&) = delete;

  // Seconds into the stream.
  double Elapsed = 0;
  bool IsPaused = true;
  float Volume = 1;
  // The gains that its volume is multiplied by.
  std::shared_ptr<const Mixer> Output;
  std::vector<std::string> OutputGains;

  // The stream has ended, and Elapsed has reached its end.
  bool HasPlayedOut() const;

 private:
  friend class SoundStage;

  void Advance(bool isAllPaused, std::vector<Voice>& voices);

  Voice _heard;
  bool _wasListedFinished = false;
};

}  // namespace Kerbside
