/*
 * Composes the two background loops from chord tables. Menus and GamePlay each create one clip on
 * first use, giving it a length and a function that makes the samples. Both composers work in the
 * same order: the lead part first, then Echo, then the accompaniment, so that the echo is laid on
 * the lead alone. The beat constants set both the clip's length and the composer's timing, and the
 * two must agree.
 */
#include "content/sounds/music.h"

#include <array>
#include <memory>
#include <vector>

#include "content/sounds/instruments.h"

namespace Kerbside::Music {
namespace {

using namespace Instruments;

constexpr int BeatsInABar = 4;
constexpr int BarsInALoop = 8;
constexpr double MenusBeat = 60.0 / 84;  // seconds
constexpr double GamePlayBeat = 60.0 / 116;

// 32 beats: about 22.9 seconds for the menus and 16.6 for the game.
constexpr double LoopSeconds(double beat) { return BarsInALoop * BeatsInABar * beat; }

// Each takes a good part of a second, which a start should not wait for.
SharedClip ComposedAside(double seconds, std::vector<int16_t> (*compose)()) {
  // The length is fixed here, before any note is composed, so `compose` must fill a loop of the
  // same `seconds`.
  return std::make_shared<SoundClip>(Synthesiser::SampleCount(seconds), compose);
}

// Pitches are piano keys, as NoteFrequency takes them.
struct Chord {
  float Bass;
  std::array<float, 4> Voices;
};

struct MelodyNote {
  double Beat;  // from the start of the loop
  float Pitch;
  double Beats;
};

std::vector<int16_t> ComposeMenus() {
  constexpr double Beat = MenusBeat;
  constexpr double Swing = 0.62;  // where in its beat the off-beat falls
  constexpr Chord Bars[] = {
      {45, {55, 59, 60, 64}}, {41, {57, 60, 64, 67}}, {48, {55, 59, 62, 64}},
      {40, {55, 59, 62, 67}}, {45, {55, 59, 60, 64}}, {41, {57, 60, 64, 67}},
      {38, {53, 57, 60, 64}}, {40, {56, 59, 62, 64}},
  };
  constexpr MelodyNote Melody[] = {
      {1, 76, 1},
      {2, 79, 0.6},
      {2 + Swing, 76, 1.4},
      {4 + Swing, 74, 0.4},
      {5, 72, 2.5},
      {9, 71, 0.6},
      {9 + Swing, 74, 0.4},
      {10, 76, 2},
      {12 + Swing, 74, 1},
      {14, 71, 2},
      {17, 76, 1},
      {18, 79, 0.6},
      {18 + Swing, 81, 1.4},
      {20 + Swing, 79, 0.4},
      {21, 76, 2.5},
      {25, 77, 0.6},
      {25 + Swing, 76, 0.4},
      {26, 74, 2},
      {28 + Swing, 71, 1},
      {30, 68, 2},
  };

  // The loop's length comes from BarsInALoop, not from the table, so a bar too few would leave
  // silence at the end.
  static_assert(std::size(Bars) == BarsInALoop);
  Synthesiser song(LoopSeconds(Beat), Synthesiser::Kind::Loop);
  for (const auto& [beat, pitch, beats] : Melody)
    Bell(song, {beat * Beat, beats * Beat, pitch, 0.3f});
  // Has to come before the piano, bass and drums, or they would be echoed too.
  song.Echo(Beat * 1.5, 0.28f);

  double bar = 0;
  for (const auto& [bass, voices] : Bars) {
    double strum = 0;
    for (const float voice : voices) {
      // Voices enter 0.022 seconds apart, like a rolled chord; the fourth is 0.066 late and still
      // ends before the next bar.
      Piano(song, {bar + strum, 3.8 * Beat, voice, 0.22f});
      strum += 0.022;
    }
    SoftBass(song, {bar, 2.3 * Beat, bass, 0.55f});
    // A fifth above the root, on the swung off-beat after the bar's third beat.
    SoftBass(song, {bar + (2 + Swing) * Beat, 1.2 * Beat, bass + 7, 0.35f});
    for (int beat = 0; beat < BeatsInABar; ++beat) {
      const double start = bar + beat * Beat;
      beat % 2 == 0 ? Kick(song, start, 0.35f) : Snare(song, start, 0.07f);
      Hat(song, start + Swing * Beat, 0.04f);
    }
    bar += BeatsInABar * Beat;
  }
  return song.FinishSamples(0.5f);  // leaves room for the effects
}

std::vector<int16_t> ComposeGamePlay() {
  constexpr double Beat = GamePlayBeat;
  constexpr double Eighth = Beat / 2;
  constexpr Chord Bars[] = {
      {38, {62, 65, 69, 74}}, {38, {62, 65, 69, 72}}, {34, {62, 65, 70, 74}},
      {36, {64, 67, 72, 76}}, {38, {65, 69, 74, 77}}, {41, {65, 69, 72, 77}},
      {34, {65, 70, 74, 77}}, {33, {64, 69, 73, 76}},
  };
  // For each eighth of a bar: which voice is plucked, and how far the bass is over its root.
  constexpr int Arpeggio[] = {0, 2, 1, 3, 2, 1, 3, 2};
  constexpr float BassLine[] = {0, 0, 12, 0, 0, 12, 0, 7};

  static_assert(std::size(Bars) == BarsInALoop);
  Synthesiser song(LoopSeconds(Beat), Synthesiser::Kind::Loop);
  // Calls `play` for all 64 eighths. `count` runs on across the bars, so step 3 of the second bar
  // is number 11 and starts at 11 * Eighth.
  const auto forEachEighth = [&](const auto& play) {
    int count = 0;
    for (const Chord& chord : Bars) {
      for (size_t step = 0; step < std::size(Arpeggio); ++step) play(chord, step, count++ * Eighth);
    }
  };
  forEachEighth([&](const Chord& chord, size_t step, double start) {
    // Steps 0, 3 and 6 are louder, which groups the eighths as 3 + 3 + 2 against the even drums.
    Pluck(song, {start, Eighth, chord.Voices[Arpeggio[step]], step % 3 == 0 ? 0.26f : 0.17f});
  });
  // Three quarters of a beat is one and a half eighths, so the first repeat falls between two
  // plucks.
  song.Echo(Beat * 0.75, 0.33f);

  forEachEighth([&](const Chord& chord, size_t step, double start) {
    DrivenBass(song, {start, Eighth * 0.85, chord.Bass + BassLine[step], 0.55f});
    Hat(song, start, step % 2 == 0 ? 0.035f : 0.08f);
    // The kick falls on every beat; the snare, at steps 2 and 6, on the second and fourth.
    if (step % 2 == 0) Kick(song, start, 0.6f);
    if (step % 4 == 2) Snare(song, start, 0.26f);
    // What follows is played once a bar. Anything meant for every eighth must go above this line.
    if (step != 0) return;
    Pad(song, {start, BeatsInABar * Beat, chord.Voices[0] - 12, 0.1f});
    Pad(song, {start, BeatsInABar * Beat, chord.Voices[1] - 12, 0.1f});
  });
  return song.FinishSamples(0.95f);
}

}  // namespace

SharedClip Menus() {
  static const SharedClip clip = ComposedAside(LoopSeconds(MenusBeat), &ComposeMenus);
  return clip;
}

SharedClip GamePlay() {
  static const SharedClip clip = ComposedAside(LoopSeconds(GamePlayBeat), &ComposeGamePlay);
  return clip;
}

}  // namespace Kerbside::Music
