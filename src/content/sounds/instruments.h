#pragma once

#include "engine/audio/synthesiser.h"

// The band that plays the music and the jingles. Times are seconds.
namespace Kerbside::Instruments {

struct Note {
  double Start;
  double Seconds;
  float Pitch;  // a piano key
  float Gain;
};

void Piano(Synthesiser& song, const Note& note);
// Rings on for a moment after its note.
void Bell(Synthesiser& song, const Note& note);
void Pluck(Synthesiser& song, const Note& note);
void Pad(Synthesiser& song, const Note& note);
void SoftBass(Synthesiser& song, const Note& note);
void DrivenBass(Synthesiser& song, const Note& note);

void Kick(Synthesiser& song, double start, float gain);
void Snare(Synthesiser& song, double start, float gain);
void Hat(Synthesiser& song, double start, float gain);

}  // namespace Kerbside::Instruments
