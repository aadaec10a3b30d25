#pragma once

#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/core/random.h"

namespace Kerbside {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

// One note or noise. Times are seconds, frequencies hertz.
struct Tone {
  Wave Shape = Wave::Sine;
  double Start = 0;
  double Seconds = 0.2;
  float Frequency = 440;
  // Glided to over its length; 0 stays on Frequency.
  float EndFrequency = 0;
  float Gain = 1;
  // It swells over Attack, halves with every HalfLife (0 holds), and fades over its last Release.
  float Attack = 0.004f;
  float HalfLife = 0;
  float Release = 0.02f;
  // What lies above LowPass or below HighPass is damped; 0 lets it through.
  float LowPass = 0;
  float HighPass = 0;
  // The frequency swings by this share of itself, VibratoRate times a second.
  float Vibrato = 0;
  float VibratoRate = 6;
};

// Of a key on the piano: 69 is the A at 440 Hz, and each step a semitone.
float NoteFrequency(float note);

// Adds tones up to a clip, which is the same on every run:
//
//   Synthesiser(0.3).Add({.Frequency = 880, .HalfLife = 0.04f}).Finish();
class Synthesiser {
 public:
  enum class Kind { Once, Loop };

  // In a loop, what reaches beyond the end comes in again at the start, so there is no seam.
  explicit Synthesiser(double seconds, Kind kind = Kind::Once);

  Synthesiser& Add(const Tone& tone);
  // Repeats everything so far, each time at `strength` of the last.
  Synthesiser& Echo(double delay, float strength);
  // Scaled so that its loudest sample is `peak`.
  SharedClip Finish(float peak = 0.8f) const;
  // The same samples, for a clip that is made aside.
  std::vector<int16_t> FinishSamples(float peak = 0.8f) const;
  // In a clip of that length.
  static size_t SampleCount(double seconds);

 private:
  void Mix(size_t index, float sample);

  std::vector<float> _samples;
  Kind _kind;
  RandomStream _noise{1};
};

}  // namespace Kerbside
