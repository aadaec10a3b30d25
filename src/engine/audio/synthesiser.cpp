/*
 * Builds a sound by adding tones and echoes into a buffer of floats, which is turned into 16-bit
 * samples only at the end. Add runs each tone through oscillator, filters and envelope, and Mix
 * decides what happens past the end of the buffer. Levels may go beyond 1 on the way, since
 * finishing scales by the loudest sample. Echo repeats just what was added before it, so the order
 * of calls shapes the result.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kerbside {
namespace {

constexpr float Rate = SoundClip::SampleRate;
constexpr float Turn = 2 * std::numbers::pi_v<float>;

size_t SamplesIn(double seconds) {
  return seconds > 0 ? static_cast<size_t>(std::lround(seconds * Rate)) : 0;
}

// Rounds off the jump at phase 0 over two samples, or its overtones would fold back as whistles.
float Saw(float phase, float step) {
  // Each correction reaches one sample to its side of the jump and pulls the wave to 0 there: at
  // phase 0, -1 + 1 = 0.
  const float after = std::max(0.0f, 1 - phase / step);
  const float before = std::max(0.0f, 1 - (1 - phase) / step);
  return 2 * phase - 1 + after * after - before * before;
}

// `phase` goes from 0 to 1, by `step` a sample.
float Oscillate(Wave shape, float phase, float step, RandomStream& noise) {
  switch (shape) {
    case Wave::Sine: return std::sin(Turn * phase);
    case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5f);
    case Wave::Saw: return Saw(phase, step);
    // Two saws half a turn apart: at phase 0.25 this is -0.5 - 0.5 = -1, at 0.75 it is 1. Both
    // jumps are rounded off by Saw.
    case Wave::Square: return Saw(phase, step) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
    case Wave::Noise: return noise.Between(-1, 1);
  }
  return 0;
}

// One pole: six decibels an octave.
class Smoother {
 public:
  // A cut-off of 0 makes the share 0, so the level stays at 0.
  explicit Smoother(float cutOff) : _share(1 - std::exp(-Turn * cutOff / Rate)) {}
  float Next(float sample) { return _level += (sample - _level) * _share; }

 private:
  float _share;
  float _level = 0;
};

float Ramp(size_t samples, float seconds) {
  return seconds > 0 ? std::min(1.0f, static_cast<float>(samples) / (seconds * Rate)) : 1;
}

}  // namespace

float NoteFrequency(float note) { return 440 * std::exp2((note - 69) / 12); }

size_t Synthesiser::SampleCount(double seconds) { return std::max<size_t>(1, SamplesIn(seconds)); }

Synthesiser::Synthesiser(double seconds, Kind kind) : _samples(SampleCount(seconds)), _kind(kind) {}

Synthesiser& Synthesiser::Add(const Tone& tone) {
  const size_t first = SamplesIn(tone.Start);
  const size_t count = SamplesIn(tone.Seconds);
  const double ratio = tone.EndFrequency > 0 ? tone.EndFrequency / tone.Frequency : 1;
  // The same factor for each sample, so the pitch glides evenly by ear: from 440 to 880 it is the
  // count-th root of 2.
  const double glide = std::pow(ratio, 1.0 / static_cast<double>(std::max<size_t>(count, 1)));
  const double decay = tone.HalfLife > 0 ? std::exp2(-1.0 / (tone.HalfLife * Rate)) : 1;

  Smoother lowPass(tone.LowPass);
  Smoother lowPassAgain(tone.LowPass);
  Smoother rumble(tone.HighPass);
  double frequency = tone.Frequency;
  double gain = tone.Gain;
  double phase = 0;
  for (size_t i = 0; i < count; ++i, frequency *= glide, gain *= decay) {
    double step = frequency / Rate;
    if (tone.Vibrato > 0) {
      step *= 1 + tone.Vibrato * std::sin(Turn * tone.VibratoRate * static_cast<float>(i) / Rate);
    }
    float sample =
        Oscillate(tone.Shape, static_cast<float>(phase), static_cast<float>(step), _noise);
    phase += step;
    phase -= std::floor(phase);

    // Two poles in a row damp by twelve decibels an octave. At 0 they must be skipped, as they
    // would give silence.
    if (tone.LowPass > 0) sample = lowPassAgain.Next(lowPass.Next(sample));
    // Taking away the low part leaves the high; with HighPass at 0 that part is 0 and nothing
    // changes.
    sample -= rumble.Next(sample);
    const float envelope = Ramp(i, tone.Attack) * Ramp(count - 1 - i, tone.Release);
    Mix(first + i, sample * envelope * static_cast<float>(gain));
  }
  return *this;
}

Synthesiser& Synthesiser::Echo(double delay, float strength) {
  constexpr int MostRepeats = 12;
  constexpr float Inaudible = 0.01f;
  // A copy, because Mix alters _samples and the echoes would otherwise feed on themselves.
  const std::vector<float> dry = _samples;
  float gain = strength;
  // At strength 0.5 the sixth repeat has gain 0.016 and the seventh would have 0.008, so six are
  // heard. MostRepeats ends the loop for a strength of 1 or more.
  for (int repeat = 1; repeat <= MostRepeats && gain > Inaudible; ++repeat, gain *= strength) {
    const size_t offset = SamplesIn(delay * repeat);
    for (size_t i = 0; i < dry.size(); ++i) Mix(offset + i, dry[i] * gain);
  }
  return *this;
}

void Synthesiser::Mix(size_t index, float sample) {
  if (index >= _samples.size()) {
    if (_kind == Kind::Once) return;
    index %= _samples.size();
  }
  _samples[index] += sample;
}

SharedClip Synthesiser::Finish(float peak) const {
  return std::make_shared<SoundClip>(FinishSamples(peak));
}

std::vector<int16_t> Synthesiser::FinishSamples(float peak) const {
  constexpr float ClosingFade = 0.005f;  // a sound cut off at the end must not click
  float loudest = 0;
  for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
  // Silence keeps a scale of 0 rather than dividing by zero.
  const float scale = loudest > 0 ? std::clamp(peak, 0.0f, 1.0f) * INT16_MAX / loudest : 0;

  std::vector<int16_t> samples(_samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    const float fade = _kind == Kind::Once ? Ramp(samples.size() - 1 - i, ClosingFade) : 1;
    samples[i] = static_cast<int16_t>(std::lround(_samples[i] * scale * fade));
  }
  return samples;
}

}  // namespace Kerbside
