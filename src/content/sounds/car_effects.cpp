/*
 * Synthesises a car's sounds and hangs them on the car. The loops come from Drone, which stretches
 * every tone past the loop's end, while the crash is a single shot with its own decay.
 * AddCarSounds makes the clips once and gives each car sources of its own that share them.
 */
#include "content/sounds/car_effects.h"

#include "content/sounds/effect_source.h"
#include "engine/audio/synthesiser.h"
#include "engine/scene/scene_object.h"
#include "packages/vehicle/car_sounds.h"

namespace Kerbside {
namespace {

// Each tone overlaps its own beginning, and must have a whole number of cycles in the loop.
SharedClip Drone(double seconds, std::initializer_list<Tone> tones) {
  constexpr float Overlap = 0.1f;
  Synthesiser sound(seconds, Synthesiser::Kind::Loop);
  for (Tone tone : tones) {
    // A loop of 0.5 seconds gets tones of 0.6. The last 0.1 fades out while the first 0.1 fades
    // in, which hides the seam.
    tone.Seconds = seconds + Overlap;
    tone.Attack = tone.Release = Overlap;
    sound.Add(tone);
  }
  return sound.Finish();
}

// In half a second the pitched tones make 48, 24, 73 and 12 cycles. A new frequency has to be even
// to fit this length.
SharedClip EngineLoop() {
  return Drone(0.5, {{.Shape = Wave::Saw, .Frequency = 96, .LowPass = 900},
                     {.Shape = Wave::Square, .Frequency = 48, .Gain = 0.55f, .LowPass = 420},
                     {.Shape = Wave::Saw, .Frequency = 146, .Gain = 0.3f, .LowPass = 1300},
                     {.Shape = Wave::Triangle, .Frequency = 24, .Gain = 0.2f},
                     {.Shape = Wave::Noise, .Gain = 0.9f, .LowPass = 600, .HighPass = 80}});
}

// The vibrato has to close on itself as well: rates of 22 and 14 give 11 and 7 swings in half a
// second.
SharedClip SkidLoop() {
  return Drone(
      0.5,
      {{.Shape = Wave::Triangle,
        .Frequency = 920,
        .Gain = 0.4f,
        .Vibrato = 0.03f,
        .VibratoRate = 22},
       {.Shape = Wave::Sine, .Frequency = 1370, .Gain = 0.25f, .Vibrato = 0.04f, .VibratoRate = 14},
       {.Shape = Wave::Noise, .LowPass = 2600, .HighPass = 700}});
}

// Two seconds long because a vibrato of 0.5 a second needs that time for one full swing.
SharedClip SirenLoop() {
  return Drone(2, {{.Shape = Wave::Square,
                    .Frequency = 900,
                    .LowPass = 2000,
                    .Vibrato = 0.3f,
                    .VibratoRate = 0.5f}});
}

SharedClip Crash() {
  Synthesiser sound(0.5);
  sound
      .Add({.Seconds = 0.3,
            .Frequency = 95,
            .EndFrequency = 38,
            .Attack = 0.001f,
            .HalfLife = 0.06f})
      .Add({.Shape = Wave::Noise,
            .Seconds = 0.5,
            .Gain = 1.6f,
            .Attack = 0.001f,
            .HalfLife = 0.05f,
            .LowPass = 2200});
  // The three pitches are not multiples of one another, so they ring like struck metal and not
  // like a chord.
  for (const float ring : {310.0f, 467.0f, 731.0f}) {
    sound.Add({.Shape = Wave::Triangle,
               .Seconds = 0.4,
               .Frequency = ring,
               .Gain = 0.14f,
               .HalfLife = 0.07f});
  }
  return sound.Finish(0.9f);
}

}  // namespace

void AddCarSounds(SceneObject& car, bool hasSiren) {
  // Made on the first call, the siren included even if that car has none.
  static const SharedClip engine = EngineLoop(), skid = SkidLoop(), crash = Crash(),
                          siren = SirenLoop();
  const auto add = [&](const SharedClip& clip, float range) -> SoundSource& {
    SoundSource& source = AddEffectSource(car);
    source.Clip = clip;
    // Compares the clip itself, not its contents, so the crash is the one source that does not
    // loop.
    source.Loops = clip != crash;
    source.NearDistance = 8;  // as far as the chase camera is
    source.Range = range;
    return source;
  };
  CarSounds& sounds = car.Add<CarSounds>();
  sounds.Engine = add(engine, 60);
  sounds.Skid = add(skid, 70);
  sounds.Crash = add(crash, 80);
  if (hasSiren) sounds.Siren = add(siren, 260);
}

}  // namespace Kerbside
