/*
 * Synthesises the garage's eight sounds and hangs them on a scene object. Click and Clunk are
 * building blocks that lay short tones into a Synthesiser at a given start time; the clip
 * functions combine them with tones of their own and end with Finish, which yields the clip.
 * AddGarageSounds makes the clips once and shares them between calls, while the sources that play
 * them are new on each call.
 */
#include "content/constructor/constructor_sounds.h"

#include <initializer_list>

#include "content/sounds/instruments.h"
#include "engine/audio/synthesiser.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

// The pawl of a ratchet spanner: a hard tick with a little metal in it.
void Click(Synthesiser& sound, double start, float brightness, float gain) {
  // brightness does two jobs: it is the high-pass limit of the noise and the pitch of the triangle
  // under it. Keep it well below the 8000 low-pass, or no band of noise is left; callers here pass
  // 1536 to 3000.
  sound
      .Add({.Shape = Wave::Noise,
            .Start = start,
            .Seconds = 0.02,
            .Gain = gain,
            .Attack = 0.0005f,
            .HalfLife = 0.004f,
            .LowPass = 8000,
            .HighPass = brightness})
      .Add({.Shape = Wave::Triangle,
            .Start = start,
            .Seconds = 0.015,
            .Frequency = brightness,
            .Gain = gain * 0.3f,
            .Attack = 0.0005f,
            .HalfLife = 0.004f});
}

// Something heavy coming to rest on metal.
void Clunk(Synthesiser& sound, double start, float pitch, float gain) {
  // The body of the sound falls to 55% of its pitch as it dies away, so a pitch of 160 ends at 88.
  // The noise adds the blow itself and is gone in half the time.
  sound
      .Add({.Start = start,
            .Seconds = 0.22,
            .Frequency = pitch,
            .EndFrequency = pitch * 0.55f,
            .Gain = gain,
            .Attack = 0.001f,
            .HalfLife = 0.04f})
      .Add({.Shape = Wave::Noise,
            .Start = start,
            .Seconds = 0.1,
            .Gain = gain * 0.5f,
            .Attack = 0.001f,
            .HalfLife = 0.02f,
            .LowPass = 2200});
  // These ratios are deliberately not whole numbers: whole ones would blend into a musical note,
  // while 7.3 and 10.9 ring like struck metal. At pitch 160 they lie at 1168 and 1744.
  for (const float ring : {7.3f, 10.9f}) {
    sound.Add({.Shape = Wave::Triangle,
               .Start = start,
               .Seconds = 0.28,
               .Frequency = pitch * ring,
               .Gain = gain * 0.12f,
               .HalfLife = 0.05f});
  }
}

// The clunk comes in at 0.22, one more step of the ticks' 0.055 s rhythm. Its longest tone lasts
// 0.28 s and so ends just at the clip's 0.5 s; a later start needs a longer clip.
SharedClip Mount() {
  Synthesiser sound(0.5);
  for (const double tick : {0.0, 0.055, 0.11, 0.165}) Click(sound, tick, 2600, 0.6f);
  Clunk(sound, 0.22, 160, 1);
  return sound.Finish(0.7f);
}

// The ticks are slower than in Mount and each is duller than the last (2400, 1920, 1536), so the
// tool seems to run down before a softer, lower clunk.
SharedClip Unmount() {
  Synthesiser sound(0.5);
  float brightness = 2400;
  for (const double tick : {0.0, 0.07, 0.14}) {
    Click(sound, tick, brightness, 0.55f);
    brightness *= 0.8f;
  }
  Clunk(sound, 0.25, 120, 0.6f);
  return sound.Finish(0.6f);
}

// The second note is lower than the first, which makes it sound like a refusal. The first ends at
// 0.14 and the next starts at 0.18, and that gap keeps them two separate buzzes.
SharedClip Error() {
  Synthesiser sound(0.42);
  for (const auto& [start, pitch] : {std::pair(0.0, 196.0f), std::pair(0.18, 165.0f)}) {
    sound.Add({.Shape = Wave::Square,
               .Start = start,
               .Seconds = 0.14,
               .Frequency = pitch,
               .Gain = 0.7f,
               .Attack = 0.005f,
               .Release = 0.03f,
               .LowPass = 1400});
  }
  return sound.Finish(0.5f);
}

// The latch clicks first; then a saw wave creaks upwards, roughened by its fast vibrato, over a
// soft rush of noise.
SharedClip DoorOpen() {
  Synthesiser sound(0.6);
  Click(sound, 0, 3000, 0.7f);
  sound
      .Add({.Shape = Wave::Saw,
            .Start = 0.05,
            .Seconds = 0.38,
            .Frequency = 280,
            .EndFrequency = 360,
            .Gain = 0.12f,
            .Attack = 0.05f,
            .Release = 0.12f,
            .LowPass = 1800,
            .Vibrato = 0.06f,
            .VibratoRate = 30})
      .Add({.Shape = Wave::Noise,
            .Start = 0.04,
            .Seconds = 0.45,
            .Gain = 0.25f,
            .Attack = 0.1f,
            .Release = 0.2f,
            .LowPass = 700});
  return sound.Finish(0.55f);
}

// The latch clicks 0.03 s into the thud, so the two are heard as one blow.
SharedClip DoorClose() {
  Synthesiser sound(0.5);
  sound.Add({.Start = 0,
             .Seconds = 0.26,
             .Frequency = 95,
             .EndFrequency = 48,
             .Attack = 0.002f,
             .HalfLife = 0.05f});
  sound.Add({.Shape = Wave::Noise,
             .Seconds = 0.14,
             .Gain = 0.8f,
             .Attack = 0.002f,
             .HalfLife = 0.03f,
             .LowPass = 900});
  Click(sound, 0.03, 2500, 0.5f);
  return sound.Finish(0.8f);
}

// A squeal over a hiss. Each tone has a whole number of cycles in the loop, so it has no seam.
SharedClip SkidLoop() {
  // A change of length must keep the cycles whole, vibrato included: in 0.5 s the tones make 430
  // and 645 cycles, and their vibratos 9 and 6. Each tone lasts Overlap longer than the loop and
  // fades in and out over that same time, so that its tail matches the fade at its start.
  constexpr double Seconds = 0.5;
  constexpr float Overlap = 0.1f;
  Synthesiser sound(Seconds, Synthesiser::Kind::Loop);
  // Taken by value, because the elements of an initialiser list are const and the timing is filled
  // in below.
  for (Tone tone : {Tone{.Shape = Wave::Triangle,
                   .Frequency = 860,
                   .Gain = 0.38f,
                   .Vibrato = 0.035f,
                   .VibratoRate = 18},
                    Tone{.Frequency = 1290, .Gain = 0.22f, .Vibrato = 0.045f, .VibratoRate = 12},
                    Tone{.Shape = Wave::Noise, .Gain = 0.9f, .LowPass = 2400, .HighPass = 650}}) {
    tone.Seconds = Seconds + Overlap;
    tone.Attack = tone.Release = Overlap;
    sound.Add(tone);
  }
  return sound.Finish(0.6f);
}

// The drawer of a till, and its bell.
SharedClip Buy() {
  Synthesiser sound(1);
  sound.Add({.Shape = Wave::Noise,
             .Seconds = 0.12,
             .Gain = 0.5f,
             .Attack = 0.003f,
             .HalfLife = 0.04f,
             .LowPass = 1500,
             .HighPass = 200});
  Clunk(sound, 0.02, 130, 0.4f);
  Instruments::Bell(sound, {0.09, 0.5, 88, 0.5f});
  Instruments::Bell(sound, {0.21, 0.6, 93, 0.5f});
  return sound.Finish(0.6f);
}

// The rattle of the ball in the can, then the hiss.
SharedClip Spray() {
  // Both rattles are over before the hiss starts at 0.14. The hiss ends at 0.66, inside the clip's
  // 0.72 s.
  Synthesiser sound(0.72);
  for (const double shake : {0.0, 0.07}) Click(sound, shake, 2600, 0.4f);
  sound.Add({.Shape = Wave::Noise,
             .Start = 0.14,
             .Seconds = 0.52,
             .Gain = 0.9f,
             .Attack = 0.03f,
             .Release = 0.14f,
             .LowPass = 9000,
             .HighPass = 3200});
  return sound.Finish(0.5f);
}

}  // namespace

GarageSounds AddGarageSounds(SceneObject& object) {
  // Function statics: the first call does all the synthesis and later calls reuse the clips.
  static const SharedClip unmount = Unmount(), mount = Mount(), error = Error(),
                          doorClose = DoorClose(), doorOpen = DoorOpen(), skid = SkidLoop(),
                          buy = Buy(), spray = Spray();
  const auto add = [&](const SharedClip& clip) {
    SoundSource& source = object.Add<SoundSource>();
    source.Clip = clip;
    // The skid is the only clip made as a loop, so its source alone repeats; the others play
    // through once.
    source.Loops = clip == skid;
    return Ref<SoundSource>(source);
  };
  // Designated initialisers must stay in the order in which GarageSounds declares its fields.
  return {.Unmount = add(unmount),
          .Mount = add(mount),
          .Error = add(error),
          .DoorClose = add(doorClose),
          .DoorOpen = add(doorOpen),
          .Skid = add(skid),
          .Buy = add(buy),
          .Spray = add(spray)};
}

}  // namespace Kerbside
