/*
 * Composes the short jingles and interface sounds. Most start from Run, which plays a rising line
 * of bells and returns the unfinished sound, so that a caller can lay chords under it before
 * Finish turns it into a clip. Each call makes a new clip; nothing is cached here.
 */
#include "content/sounds/kit_effects.h"

#include <initializer_list>

#include "content/sounds/instruments.h"

namespace Kerbside::KitEffects {
namespace {

using namespace Instruments;

// The pitches one after another, `step` seconds apart, each held to the end.
Synthesiser Run(auto instrument, std::initializer_list<float> pitches, double step,
                double seconds) {
  // Room for the 0.2 seconds that a bell rings on after its note.
  constexpr double Tail = 0.25;
  Synthesiser sound(seconds + Tail);
  double start = 0;
  for (const float pitch : pitches) {
    // Later notes are shorter, so that all end together: in Splash they start at 0, 0.14, 0.28 and
    // 0.42 and end at 1.5. The last start must come before `seconds`.
    instrument(sound, {start, seconds - start, pitch, 0.5f});
    start += step;
  }
  return sound;
}

}  // namespace

SharedClip Splash() {
  Synthesiser sound = Run(Bell, {69, 76, 79, 83}, 0.14, 1.5);
  Pad(sound, {0, 1.7, 45, 0.3f});
  Pad(sound, {0, 1.7, 52, 0.25f});
  return sound.Finish(0.55f);
}

SharedClip LevelComplete() {
  Synthesiser sound = Run(Bell, {74, 78, 81, 86}, 0.11, 1.4);
  // The chord enters at 0.33, with the fourth bell.
  for (const float pitch : {50.0f, 62.0f, 66.0f, 69.0f}) Piano(sound, {0.33, 1.3, pitch, 0.4f});
  return sound.Finish(0.7f);
}

SharedClip LevelFailed() {
  Synthesiser sound(1.9);
  Piano(sound, {0, 0.32, 65, 0.5f});
  Piano(sound, {0.28, 0.32, 64, 0.5f});
  for (const float pitch : {62.0f, 57.0f, 53.0f}) Piano(sound, {0.56, 1.3, pitch, 0.4f});
  SoftBass(sound, {0.56, 1.3, 38, 0.6f});
  return sound.Finish(0.65f);
}

SharedClip CountDown() {
  return Synthesiser(0.16)
      .Add({.Seconds = 0.16, .Frequency = NoteFrequency(81), .HalfLife = 0.05f})
      .Finish(0.45f);
}

SharedClip ButtonPress() {
  return Synthesiser(0.08)
      .Add({.Seconds = 0.08,
            .Frequency = 520,
            .EndFrequency = 780,
            .Attack = 0.002f,
            .HalfLife = 0.016f})
      .Finish(0.4f);
}

SharedClip VirtualItemPurchase() { return Run(Bell, {83, 88}, 0.07, 0.35).Finish(0.55f); }

SharedClip CurrencyItemPurchase() {
  return Run(Bell, {76, 80, 83, 88, 92}, 0.06, 0.7).Finish(0.6f);
}

}  // namespace Kerbside::KitEffects
