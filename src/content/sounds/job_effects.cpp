/*
 * Synthesises the sounds of breaking into cars and of the garage door, and hands them to the
 * scene's controller. Most are put together from two small parts, a Click of filtered noise and a
 * Thud that falls in pitch, with tones of their own on top. Each recipe fixes its clip's length
 * first, so every part's start and length must fit inside it. BuildJobSounds makes the clips once
 * and gives the same ones to each new controller.
 */
#include "content/sounds/job_effects.h"

#include "content/sounds/effect_source.h"
#include "engine/audio/synthesiser.h"
#include "engine/scene/scene_object.h"
#include "gameplay/world/sfx_controller.h"

namespace Kerbside {
namespace {

// `lowest` is the high-pass limit, so a larger value sounds thinner. With a half-life of 0.006 the
// click has all but died before its 0.05 seconds are over.
Tone Click(double start, float gain, float lowest) {
  return {.Shape = Wave::Noise,
          .Start = start,
          .Seconds = 0.05,
          .Gain = gain,
          .Attack = 0.0005f,
          .HalfLife = 0.006f,
          .HighPass = lowest};
}

// Falls an octave: a start of 180 ends at 90.
Tone Thud(double start, float frequency) {
  return {.Start = start,
          .Seconds = 0.25,
          .Frequency = frequency,
          .EndFrequency = frequency / 2,
          .Attack = 0.001f,
          .HalfLife = 0.04f};
}

SharedClip GlassBreak() {
  Synthesiser sound(1);
  sound.Add(Thud(0, 180))
      .Add({.Shape = Wave::Noise,
            .Seconds = 0.6,
            .Attack = 0.001f,
            .HalfLife = 0.07f,
            .HighPass = 2500});
  // The seed is fixed, so the shards fall in the same pattern whenever the clip is made.
  RandomStream dice(1);
  for (int shard = 0; shard < 22; ++shard) {
    // The product of two draws crowds the shards towards the start. The latest begins at 0.9 *
    // 0.95 = 0.855 and ends at 0.975, inside the one-second clip.
    const float start = dice.Between(0, 0.9f) * dice.Between(0.2f, 0.95f);
    sound.Add({.Start = start,
               .Seconds = 0.12,
               .Frequency = dice.Between(2800, 7500),
               .Gain = 0.35f * (1 - start),
               .Attack = 0.001f,
               .HalfLife = 0.02f});
  }
  return sound.Finish();
}

SharedClip CarAlarm() {
  Synthesiser sound(3.3);
  for (int whoop = 0; whoop < 8; ++whoop) {
    // Each whoop fills 0.33 of its 0.4 seconds, leaving a short gap. The eighth starts at 2.9 and
    // ends at 3.23, just within 3.3, so another whoop needs a longer clip.
    sound.Add({.Shape = Wave::Square,
               .Start = 0.1 + 0.4 * whoop,
               .Seconds = 0.33,
               .Frequency = 750,
               .EndFrequency = 1500,
               .LowPass = 2600});
  }
  return sound.Finish(0.3f);
}

SharedClip DoorOpen() {
  return Synthesiser(0.45)
      .Add(Click(0, 1, 900))
      .Add(Click(0.06, 0.8f, 500))
      .Add(Thud(0.06, 220))
      .Add({.Shape = Wave::Saw,
            .Start = 0.14,
            .Seconds = 0.3,
            .Frequency = 310,
            .EndFrequency = 420,
            .Gain = 0.07f,
            .Attack = 0.08f,
            .Release = 0.12f,
            .LowPass = 1600})
      .Finish(0.6f);
}

// The part takes a moment to fall shut.
SharedClip DoorClose() {
  // The delay is part of the clip: it is silent until 0.5, so whoever plays it need not wait.
  return Synthesiser(0.9)
      .Add(Thud(0.5, 120))
      .Add(Click(0.52, 0.6f, 700))
      .Add({.Shape = Wave::Noise,
            .Start = 0.5,
            .Seconds = 0.2,
            .Gain = 1.5f,
            .HalfLife = 0.03f,
            .LowPass = 700})
      .Finish();
}

SharedClip WireCut() {
  // A faint first click for the blades meeting the wire, then a louder one at 0.035 together with
  // the ping of the cut.
  return Synthesiser(0.16)
      .Add(Click(0, 0.5f, 2000))
      .Add(Click(0.035, 1, 3000))
      .Add({.Start = 0.035, .Seconds = 0.12, .Frequency = 3400, .Gain = 0.3f, .HalfLife = 0.015f})
      .Finish(0.6f);
}

// A crackle, and the starter turning over until the engine catches.
SharedClip Spark() {
  Synthesiser sound(0.75);
  RandomStream dice(2);
  for (int crack = 0; crack < 14; ++crack) sound.Add(Click(dice.Between(0, 0.3f), 0.8f, 1800));
  sound.Add({.Shape = Wave::Saw, .Seconds = 0.25, .Frequency = 100, .Gain = 0.3f, .HighPass = 600});
  for (int turn = 0; turn < 5; ++turn) {
    // Turns of 0.1 seconds follow each other every 0.11, which gives the chugging. The last ends
    // at 0.69 of 0.75.
    sound.Add({.Shape = Wave::Saw,
               .Start = 0.15 + 0.11 * turn,
               .Seconds = 0.1,
               .Frequency = 150,
               .EndFrequency = 95,
               .Gain = 0.7f,
               .Attack = 0.02f,
               .LowPass = 900});
  }
  return sound.Finish(0.7f);
}

// A motor that rises or falls in pitch, rattling slats, and the stop at the end.
SharedClip RollerDoor(float from, float to) {
  Synthesiser sound(1.25);
  sound.Add({.Shape = Wave::Saw,
             .Seconds = 1,
             .Frequency = from,
             .EndFrequency = to,
             .Gain = 0.4f,
             .Attack = 0.08f,
             .Release = 0.1f,
             .LowPass = 500});
  // The last of the 16 clicks starts at 0.9 and is over by 0.95, before the thud at 1. The thud
  // lasts 0.25 and so ends exactly with the clip.
  for (int slat = 0; slat < 16; ++slat) sound.Add(Click(0.06 * slat, 0.2f, 400));
  return sound.Add(Thud(1, 110)).Finish(0.6f);
}

}  // namespace

void BuildJobSounds() {
  using Controller = SFX_Controller;
  // Pairs each of the controller's fields with its clip, so a new sound needs a row here and no
  // other change below. Being static, the clips are made on the first call and shared by later
  // scenes. The door's motor rises from 70 to 95 on opening and falls from 90 to 65 on closing.
  static const std::pair<SharedClip Controller::*, SharedClip> clips[] = {
      {&Controller::GlassBreak, GlassBreak()},
      {&Controller::CarAlarm, CarAlarm()},
      {&Controller::DoorOpen, DoorOpen()},
      {&Controller::DoorClose, DoorClose()},
      {&Controller::WireCut, WireCut()},
      {&Controller::SparkSound, Spark()},
      {&Controller::GarageOpen, RollerDoor(70, 95)},
      {&Controller::GarageClose, RollerDoor(90, 65)}};
  SceneObject& object = SceneObject::Create("SFX");
  AddEffectSource(object);
  Controller& controller = object.Add<Controller>();
  for (const auto& [field, clip] : clips) controller.*field = clip;
}

}  // namespace Kerbside
