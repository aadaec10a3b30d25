/*
 * Turns notes and drum hits into tones added to a song. The pitched instruments describe a timbre
 * relative to the note and leave it to Play to fit it to the note's time, pitch and gain; some
 * layer two timbres. The drums have fixed pitches and add their tones directly. Nothing is kept
 * between calls, so the song holds all the state.
 */
#include "content/sounds/instruments.h"

#include <algorithm>

namespace Kerbside::Instruments {
namespace {

// `voice` gives the timbre. Its Frequency and Gain are shares of the note's, and its Seconds the
// longest that it sounds.
void Play(Synthesiser& song, const Note& note, Tone voice) {
  voice.Start = note.Start;
  // The shorter length wins: a voice of 0.4 seconds stays 0.4 under a note of 2, but is cut to 0.2
  // under a note of 0.2.
  voice.Seconds = std::min(voice.Seconds, note.Seconds);
  voice.Frequency *= NoteFrequency(note.Pitch);
  voice.Gain *= note.Gain;
  song.Add(voice);
}

// Longer than any note played, so that a voice with this length lasts as long as its note.
constexpr double Held = 60;

}  // namespace

void Piano(Synthesiser& song, const Note& note) {
  Play(song, note,
       {.Shape = Wave::Triangle,
        .Seconds = Held,
        .Frequency = 1,
        .Attack = 0.008f,
        .HalfLife = 1.1f,
        .Release = 0.25f,
        .LowPass = 1500});
  // A short, quiet tone an octave up gives the hammer's attack; the longer voice above carries the
  // note.
  Play(song, note,
       {.Seconds = 0.4, .Frequency = 2, .Gain = 0.3f, .HalfLife = 0.1f, .Release = 0.1f});
}

void Bell(Synthesiser& song, const Note& note) {
  // The extra 0.2 seconds match the Release below. Callers must leave that much room after the
  // note's end.
  const Note ringing{note.Start, note.Seconds + 0.2, note.Pitch, note.Gain};
  Play(song, ringing, {.Seconds = Held, .Frequency = 1, .HalfLife = 0.4f, .Release = 0.2f});
  Play(song, ringing, {.Seconds = 0.2, .Frequency = 4, .Gain = 0.16f, .HalfLife = 0.04f});
}

void Pluck(Synthesiser& song, const Note& note) {
  Play(
      song, note,
      {.Shape = Wave::Square, .Seconds = Held, .Frequency = 1, .HalfLife = 0.07f, .LowPass = 1900});
}

// Swells for 0.35 seconds and fades for 0.3, so it suits notes well over 0.65 seconds long.
void Pad(Synthesiser& song, const Note& note) {
  Play(song, note,
       {.Shape = Wave::Saw,
        .Seconds = Held,
        .Frequency = 1,
        .Attack = 0.35f,
        .Release = 0.3f,
        .LowPass = 900});
}

void SoftBass(Synthesiser& song, const Note& note) {
  Play(song, note,
       {.Shape = Wave::Triangle,
        .Seconds = Held,
        .Frequency = 1,
        .Attack = 0.012f,
        .HalfLife = 0.7f,
        .Release = 0.12f,
        .LowPass = 600});
}

void DrivenBass(Synthesiser& song, const Note& note) {
  Play(song, note,
       {.Shape = Wave::Saw,
        .Seconds = Held,
        .Frequency = 1,
        .HalfLife = 0.2f,
        .Release = 0.03f,
        .LowPass = 480});
}

// The fall from 125 to 42 within 0.16 seconds makes the thump.
void Kick(Synthesiser& song, double start, float gain) {
  song.Add({.Start = start,
            .Seconds = 0.16,
            .Frequency = 125,
            .EndFrequency = 42,
            .Gain = gain,
            .Attack = 0.002f,
            .HalfLife = 0.05f});
}

void Snare(Synthesiser& song, double start, float gain) {
  song.Add({.Shape = Wave::Noise,
            .Start = start,
            .Seconds = 0.16,
            .Gain = gain,
            .Attack = 0.002f,
            .HalfLife = 0.04f,
            .LowPass = 7000,
            .HighPass = 900});
  // A brief low tone at half the gain gives the noise a body.
  song.Add(
      {.Start = start, .Seconds = 0.08, .Frequency = 190, .Gain = gain / 2, .HalfLife = 0.025f});
}

void Hat(Synthesiser& song, double start, float gain) {
  // The high pass removes much of the noise, and the doubled gain makes up for some of that. A
  // caller's 0.04 becomes 0.08 here.
  song.Add({.Shape = Wave::Noise,
            .Start = start,
            .Seconds = 0.06,
            .Gain = gain * 2,
            .Attack = 0.001f,
            .HalfLife = 0.014f,
            .HighPass = 6500});
}

}  // namespace Kerbside::Instruments
