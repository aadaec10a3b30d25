/*
 * Paints and scores the harbour clip. Paint draws a whole frame from the time alone, from the far
 * sky to the near truck, so each layer hides what it overlaps, and Tune builds the sound for the
 * same length of time. Positions are pixels from the bottom left of a picture 640 wide, and the
 * layers meet at the shared heights Horizon and Quay. HarbourDusk hands both functions out through
 * ClipLook.
 */
#include <cmath>

#include "clipmaker/clip_art.h"
#include "clipmaker/clip_parts.h"
#include "clipmaker/strokes.h"
#include "engine/audio/synthesiser.h"

namespace Kerbside {
namespace {

constexpr float Horizon = 150;
constexpr float Quay = 70;
// Shared by the sun and its path on the water, which must stay in line.
constexpr float SunX = 402;

constexpr Color Peach = Rgb(0xFFB36B);
constexpr Color Violet = Rgb(0x3E2C66);
constexpr Color Sun = Rgb(0xFFDB8C);
constexpr Color Skyline = Rgb(0x3A2B55);
constexpr Color Steel = Rgb(0x2A1F3F);
constexpr Color DeepSea = Rgb(0x17304A);
constexpr Color ShallowSea = Rgb(0x3F6C8C);
constexpr Color Stone = Rgb(0x2B2438);
constexpr Color Kerb = Rgb(0x56476B);
// Picked by index from 0 to 3. The stacked boxes use 0, 1 and 3, which leaves 2 to the box on the
// crane.
constexpr Color BoxColours[] = {Rgb(0xD9534F), Rgb(0x2FA39A), Rgb(0xF2B33D), Rgb(0x5B7FD6)};

void Sky(FlatPicture& canvas, float t) {
  FillBands(canvas, Horizon, 360, Peach, Violet);
  // Sinks 3 pixels a second. With a radius of 44 it touches the horizon after about 0.7 seconds,
  // and the sea, painted later, hides what is below.
  const Vec2 sun(SunX, 196 - 3 * t);
  Glow(canvas, sun, 170, WithOpacity(Rgb(0xFFC070), 0.55f));
  canvas.Paint(FlatShape::Disc(sun, 44), Sun);
  // Far warehouses, in blocks of the same width.
  FillBelow(
      canvas, [](float x) { return Horizon + 8 + 26 * Scatter(static_cast<int>(x / 23), 3); },
      Skyline, Horizon - 2);
}

// A gantry crane whose boom swings a little, with a box on its cable.
void Crane(FlatPicture& canvas, float x, float t, float phase, bool carries) {
  canvas.Paint(FlatShape::Box({{x - 26, Quay}, {x - 20, 230}}), Steel);
  canvas.Paint(FlatShape::Box({{x + 20, Quay}, {x + 26, 230}}), Steel);
  canvas.Paint(FlatShape::Box({{x - 30, 226}, {x + 30, 238}}), Steel);
  // Swings by at most 0.06 radians, which moves the tip of the boom about 9 pixels up or down.
  // `phase` keeps two cranes from moving together.
  const float angle = 0.06f * std::sin(t * 0.9f + phase);
  const Vec2 pivot(x, 236);
  // The negative cosine points the boom to the left. `across` is at right angles to it and gives
  // the boom its thickness, from 8 pixels at the pivot to 4 at the tip.
  const Vec2 along(-std::cos(angle), std::sin(angle));
  const Vec2 across(-along.y, along.x);
  const Vec2 tip = pivot + along * 150.0f;
  canvas.Paint(FlatShape::Polygon({pivot - across * 4.0f, pivot + across * 4.0f,
                                   tip + across * 2.0f, tip - across * 2.0f}),
               Steel);
  if (!carries) return;
  // Lies on the boom, so cable and box follow its swing. The cable's length runs between 40 and
  // 100 pixels.
  const Vec2 trolley = pivot + along * 110.0f;
  const float drop = 70 + 30 * std::sin(t * 1.3f);
  canvas.Paint(FlatShape::Box({{trolley.x - 1, trolley.y - drop}, {trolley.x + 1, trolley.y}}),
               Steel);
  canvas.Paint(
      FlatShape::Box({{trolley.x - 22, trolley.y - drop - 20}, {trolley.x + 22, trolley.y - drop}}),
      BoxColours[2]);
}

void Sea(FlatPicture& canvas, float t) {
  FillBands(canvas, Quay, Horizon, DeepSea, ShallowSea);
  // The sun's path on the water.
  for (int k = 0; k < 12; ++k) {
    // Twelve streaks from y = 144 down to 72.5, just above the quay, each narrower and fainter
    // than the last.
    const float y = Horizon - 6 - static_cast<float>(k) * 6.5f;
    // The last streak has a half width of 9.8 before the ripple takes up to 8 away, so it stays
    // above zero.
    const float half =
        34 - 2.2f * static_cast<float>(k) + 8 * std::sin(t * 4 + static_cast<float>(k));
    canvas.Paint(FlatShape::Box({{SunX - half, y - 1.5f}, {SunX + half, y + 1.5f}}),
                 WithOpacity(Sun, 0.55f - 0.035f * static_cast<float>(k)));
  }
  for (int wave = 0; wave < 26; ++wave) {
    // Wraps every 700 pixels and starts at -30. A wave is at most 24 long, so it enters and leaves
    // outside the 640 pixels of the picture.
    const float x = std::fmod(Scatter(wave) * 700 + t * (12 + 10 * Scatter(wave, 1)), 700.0f) - 30;
    const float y = Quay + 8 + Scatter(wave, 2) * (Horizon - Quay - 14);
    canvas.Paint(FlatShape::Box({{x, y}, {x + 14 + 10 * Scatter(wave, 4), y + 1.5f}}),
                 WithOpacity(Colors::White, 0.18f));
  }
}

void Boxes(FlatPicture& canvas) {
  constexpr struct {
    float X, Level;
    int Colour;
  } Stack[] = {{440, 0, 0}, {500, 0, 1}, {560, 0, 3}, {470, 1, 3}, {530, 1, 0}, {500, 2, 1}};
  for (const auto& [x, level, colour] : Stack) {
    // Boxes of 58 by 25 on steps of 60 by 26 leave thin gaps. The x of each higher level is half a
    // step over, so a box rests on two.
    const Vec2 foot(x, Quay + level * 26);
    canvas.Paint(FlatShape::Box({foot, foot + Vec2(58, 25)}), BoxColours[colour]);
    for (float rib = 6; rib < 56; rib += 8) {
      canvas.Paint(FlatShape::Box({foot + Vec2(rib, 3), foot + Vec2(rib + 2, 22)}),
                   WithOpacity(Colors::Black, 0.18f));
    }
  }
}

// Drives in from the left and stops with a little rock.
void Truck(FlatPicture& canvas, float t) {
  // Under way from 0.2 to 2.4 seconds, fastest at first.
  const float arrive = EaseOutCubic(Progress(t, 0.2, 2.2));
  // From -230, where the whole truck is left of the picture, to a stop at 170.
  const float x = -230 + 400 * arrive;
  // Rocks by 0.8 pixels until `arrive` is exactly 1, which the clamp in Progress guarantees, and
  // then stands still.
  const float bob = arrive < 1 ? std::sin(t * 26) * 0.8f : 0;
  const Vec2 foot(x, Quay + 10 + bob);
  canvas.Paint(FlatShape::Box({foot + Vec2(0, 8), foot + Vec2(150, 60)}), Rgb(0xE8743B));
  for (float rib = 10; rib < 146; rib += 12) {
    canvas.Paint(FlatShape::Box({foot + Vec2(rib, 12), foot + Vec2(rib + 3, 56)}),
                 WithOpacity(Colors::Black, 0.15f));
  }
  canvas.Paint(FlatShape::Box({foot + Vec2(-2, 4), foot + Vec2(204, 10)}), Rgb(0x3B3346));
  canvas.Paint(FlatShape::Box({foot + Vec2(154, 8), foot + Vec2(204, 50)}), Rgb(0xF4F1E8));
  canvas.Paint(FlatShape::Box({foot + Vec2(176, 30), foot + Vec2(200, 46)}), Rgb(0x7FB7D9));
  Glow(canvas, foot + Vec2(206, 16), 26, WithOpacity(Rgb(0xFFF1B0), 0.8f));
  for (const float wheel : {24.0f, 52.0f, 120.0f, 182.0f}) {
    canvas.Paint(FlatShape::Disc(foot + Vec2(wheel, 4), 11), Rgb(0x1A1A22));
    canvas.Paint(FlatShape::Disc(foot + Vec2(wheel, 4), 4), Rgb(0x8A8796));
  }
}

void Gulls(FlatPicture& canvas, float t) {
  for (int gull = 0; gull < 4; ++gull) {
    // The same wrap as the waves, with the gulls 150 pixels apart; the wings reach 11 to each
    // side, so the jump is not seen.
    const Vec2 at(std::fmod(60 + 150 * static_cast<float>(gull) + t * 22, 700.0f) - 30,
                  250 + 60 * Scatter(gull, 7) + 6 * std::sin(t * 1.5f + static_cast<float>(gull)));
    // Added to the wing tips only, so the body stays level. The offset for each gull keeps them
    // out of step.
    const float flap = 5 * std::sin(t * 9 + static_cast<float>(gull) * 1.7f);
    canvas.Paint(FlatShape::Polygon({at + Vec2(-11, 3 + flap), at + Vec2(0, 0),
                                     at + Vec2(11, 3 + flap), at + Vec2(0, -2.5f)}),
                 Steel);
  }
}

void Paint(LetteredPicture& canvas, double seconds, const std::string& title) {
  const auto t = static_cast<float>(seconds);
  Sky(canvas, t);
  Gulls(canvas, t);
  // Painted before the sea, which covers its legs up to the horizon, so that it seems to stand on
  // the far shore.
  Crane(canvas, 250, t, 0, false);
  Sea(canvas, t);
  canvas.Paint(FlatShape::Box({{0, 0}, {640, Quay}}), Stone);
  canvas.Paint(FlatShape::Box({{0, Quay - 3}, {640, Quay}}), Kerb);
  Boxes(canvas);
  // Follows the quay and the boxes and so stands in front of them.
  Crane(canvas, 610, t, 2, true);
  Truck(canvas, t);
  PopTitle(canvas, title, {320, 292}, 54, Colors::White, WithOpacity(Steel, 0.7f), seconds, 0.7);
  // Clear by 2.4 seconds, just as the truck stops.
  const float tag = Progress(seconds, 1.9, 0.5);
  canvas.WriteCentred("Load it. Haul it. Beat the clock.", FontWeight::Medium, 19, {320, 258},
                      WithOpacity(Rgb(0xFFF0D6), tag));
  // Goes last, so that the title and everything else come out of the black together.
  FadeIn(canvas, seconds, 0.4);
}

// A bright little marimba over a walking bass, at 120 beats a minute.
SharedClip Tune(double seconds) {
  constexpr double Eighth = 0.25;
  constexpr int Melody[] = {72, 76, 79, 76, 81, 79, 76, 74, 72, 74,
                            76, 79, 84, 81, 79, 76, 77, 76, 74, 72};
  constexpr int Bass[] = {48, 53, 55, 48, 48};
  Synthesiser tune(seconds);
  // Leaves out the last three notes: the final one played is at index 16 and starts at 4.0
  // seconds, before the closing chord at 4.25.
  for (size_t i = 0; i < std::size(Melody) - 3; ++i) {
    const double start = Eighth * static_cast<double>(i);
    const float note = NoteFrequency(static_cast<float>(Melody[i]));
    tune.Add({.Start = start, .Seconds = 0.5, .Frequency = note, .Gain = 0.5f, .HalfLife = 0.12f});
    // A short, faint tone at four times the frequency, two octaves up, gives each note its struck
    // edge.
    tune.Add(
        {.Start = start, .Seconds = 0.2, .Frequency = note * 4, .Gain = 0.08f, .HalfLife = 0.04f});
  }
  for (const int note : {72, 76, 79}) {
    tune.Add({.Start = 4.25,
              .Seconds = 0.7,
              .Frequency = NoteFrequency(static_cast<float>(note)),
              .Gain = 0.3f,
              .HalfLife = 0.3f,
              .Release = 0.3f});
  }
  // One note a second, every second beat, each lasting 0.9 seconds.
  for (size_t i = 0; i < std::size(Bass); ++i) {
    tune.Add({.Shape = Wave::Triangle,
              .Start = static_cast<double>(i),
              .Seconds = 0.9,
              .Frequency = NoteFrequency(static_cast<float>(Bass[i])),
              .Gain = 0.35f,
              .HalfLife = 0.6f,
              .Release = 0.2f,
              .LowPass = 700});
  }
  return tune.Echo(0.25, 0.22f).Finish(0.5f);
}

}  // namespace

// A const at namespace scope is private to its source file unless declared extern first, so
// clip_art.h must stay included here for others to link to it.
const ClipLook HarbourDusk{&Paint, &Tune};

}  // namespace Kerbside
