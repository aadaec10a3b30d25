/*
 * Paints one frame of a moonlit drive for a given time and composes the music that goes with it.
 * Each frame is worked out from its time alone, with nothing kept from the frame before, so frames
 * can be painted in any order. Within a frame the order matters, since later shapes cover earlier
 * ones: sky, stars and moon, then hills from far to near, then car, fireflies and lettering.
 * Heights grow upwards from the foot of the picture. NightMoor at the end hands both functions to
 * the clip writer.
 */
#include <cmath>

#include "clipmaker/clip_art.h"
#include "clipmaker/clip_parts.h"
#include "clipmaker/strokes.h"
#include "engine/audio/synthesiser.h"

namespace Kerbside {
namespace {

constexpr Color Zenith = Rgb(0x090D26);
constexpr Color LowSky = Rgb(0x2B4672);
constexpr Color MoonLight = Rgb(0xF4EFD8);
constexpr Color Halo = Rgb(0x9FB8FF);
constexpr Color Beam = Rgb(0xFFE9A8);

// Rolling hills: a few waves of their own length, moving left at `speed` pixels a second.
struct Hills {
  // The three weights add up to 1, so the height stays within Swell of Base: the nearest layer
  // keeps between 74 and 114.
  float Height(float x, float t) const {
    const float u = x + t * Speed;
    return Base + Swell * (std::sin(u * 0.011f + Phase) * 0.6f +
                           std::sin(u * 0.027f + Phase * 2) * 0.3f + std::sin(u * 0.061f) * 0.1f);
  }

  // The entries of Layers fill these by position, so the order here must match theirs.
  float Base, Swell, Speed, Phase;
  Color Colour;
};

// Ordered from far to near, with speeds growing from 8 to 46 so that near hills pass faster. Car
// drives on Layers[2] and Paint lays mist after Layers[1], so a change of order must reach both.
constexpr Hills Layers[] = {
    {168, 24, 8, 0.4f, Rgb(0x22345C)},
    {132, 28, 22, 2.1f, Rgb(0x162342)},
    {94, 20, 46, 4.0f, Rgb(0x0B1127)},
};

void Stars(FlatPicture& canvas, float t) {
  for (int star = 0; star < 110; ++star) {
    const Vec2 at(Scatter(star) * 640, 150 + Scatter(star, 1) * 210);
    // Swings between 0.1 and 1, so a star dims but does not go out. Its speed and starting point
    // differ from star to star.
    const float twinkle =
        0.55f + 0.45f * std::sin(t * (2 + 3 * Scatter(star, 2)) + 6 * Scatter(star, 3));
    canvas.Paint(FlatShape::Disc(at, 0.6f + 1.1f * Scatter(star, 4)),
                 WithOpacity(Colors::White, 0.8f * twinkle));
  }
}

void Moon(FlatPicture& canvas, float t) {
  // Climbs from height 160 to 230 in five seconds. The farthest ridge lies between 144 and 192 and
  // is painted later, so the moon rises from behind it.
  const Vec2 centre(584 - 3 * t, 160 + 14 * t);
  Glow(canvas, centre, 190, WithOpacity(Halo, 0.3f));
  canvas.Paint(FlatShape::Disc(centre, 34), MoonLight);
  // The first two numbers are the offset from the moon's centre, the third is the crater's radius.
  constexpr Vec3 Craters[] = {{-10, 8, 7}, {12, -6, 5}, {4, 15, 4}, {-4, -14, 6}};
  for (const Vec3& crater : Craters) {
    canvas.Paint(FlatShape::Disc(centre + Vec2(crater), crater.z),
                 WithOpacity(Rgb(0xD8CFB0), 0.7f));
  }
}

// Drives along the nearest hill, tipping with its slope, its headlights on.
void Car(FlatPicture& canvas, float t) {
  const Hills& road = Layers[2];
  // Starts out of sight at -40 and reaches 560 after five seconds.
  const float x = -40 + 120 * t;
  // The rise between points 6 pixels to either side, divided by their distance of 12.
  const float slope = (road.Height(x + 6, t) - road.Height(x - 6, t)) / 12;
  const Vec2 along = glm::normalize(Vec2(1, slope));
  const Vec2 up(-along.y, along.x);
  // The wheels reach from 2 + 6 above this point to 4 below it. With the 5 added here, their
  // lowest point on level ground is 1 pixel above the ridge, within its 1.5 pixel rim.
  const Vec2 foot(x, road.Height(x, t) + 5);
  const auto at = [&](float forward, float height) { return foot + along * forward + up * height; };

  // Layered, so that the light thins out towards its rim.
  for (const float spread : {1.0f, 0.6f, 0.3f}) {
    canvas.Paint(
        FlatShape::Polygon({at(22, 9), at(120, 9 + 22 * spread), at(120, 9 - 20 * spread)}),
        WithOpacity(Beam, 0.08f));
  }
  canvas.Paint(FlatShape::Polygon({at(-24, 2), at(24, 2), at(25, 11), at(10, 13), at(2, 21),
                                   at(-14, 21), at(-20, 13), at(-25, 11)}),
               Rgb(0xC8463D));
  canvas.Paint(FlatShape::Polygon({at(0, 14), at(8, 13.5f), at(1.5f, 19), at(-2, 19)}),
               Rgb(0x9FC4E8));
  Glow(canvas, at(24, 8), 16, WithOpacity(Beam, 0.9f));
  Glow(canvas, at(-25, 8), 8, WithOpacity(Rgb(0xFF3B30), 0.9f));
  for (const float wheel : {-14.0f, 14.0f}) {
    canvas.Paint(FlatShape::Disc(at(wheel, 2), 6), Rgb(0x121212));
  }
}

void Fireflies(FlatPicture& canvas, float t) {
  for (int fly = 0; fly < 14; ++fly) {
    // The remainder brings a fly that drifts out on the right back in on the left.
    const Vec2 at(std::fmod(Scatter(fly, 5) * 640 + t * 6, 640.0f),
                  60 + 80 * Scatter(fly, 6) + 8 * std::sin(t * 1.7f + static_cast<float>(fly)));
    const float glow = 0.5f + 0.5f * std::sin(t * 3 + 5 * Scatter(fly, 8));
    Glow(canvas, at, 7, WithOpacity(Rgb(0xD8FF8A), 0.7f * glow));
  }
}

void Paint(LetteredPicture& canvas, double seconds, const std::string& title) {
  const auto t = static_cast<float>(seconds);
  FillBands(canvas, 0, 360, LowSky, Zenith);
  Stars(canvas, t);
  Moon(canvas, t);
  for (const Hills& hills : Layers) {
    // A rim of moonlight along each ridge.
    FillBelow(
        canvas, [&](float x) { return hills.Height(x, t) + 1.5f; }, WithOpacity(Halo, 0.45f));
    FillBelow(
        canvas, [&](float x) { return hills.Height(x, t); }, hills.Colour);
    // Compares addresses, so the loop must go through Layers by reference; a copy would never
    // match.
    if (&hills == &Layers[1]) {
      // Mist in two bands that meet at 115 with the same opacity, so no seam shows. The nearest
      // hills are painted after it and stand in front.
      FillBands(canvas, 70, 115, WithOpacity(Halo, 0), WithOpacity(Halo, 0.12f));
      FillBands(canvas, 115, 160, WithOpacity(Halo, 0.12f), WithOpacity(Halo, 0));
    }
  }
  Car(canvas, t);
  Fireflies(canvas, t);

  const float shine = Progress(seconds, 0.6, 1.2);
  Glow(canvas, {320, 290}, 230, WithOpacity(Halo, 0.16f * shine));
  PopTitle(canvas, title, {320, 286}, 56, MoonLight, WithOpacity(Zenith, 0.8f), seconds, 0.8);
  canvas.WriteCentred("Drive into the night.", FontWeight::Medium, 19, {320, 252},
                      WithOpacity(Rgb(0xC9D6FF), Progress(seconds, 2.0, 0.6)));
  // Comes last so that it acts on everything painted before it.
  FadeIn(canvas, seconds, 0.5);
}

// Slow chords under a bell that rings out, at 96 beats a minute.
SharedClip Tune(double seconds) {
  // Two beats of 60 / 96 = 0.625 seconds. Four chords of one bar each fill the clip's five
  // seconds.
  constexpr double Bar = 1.25;
  constexpr int Chords[][3] = {{57, 60, 64}, {53, 57, 60}, {48, 52, 55}, {55, 59, 62}};
  constexpr int Bell[] = {69, 72, 76, 74, 72, 69, 67, 69};
  Synthesiser tune(seconds);
  for (size_t bar = 0; bar < std::size(Chords); ++bar) {
    for (const int note : Chords[bar]) {
      tune.Add({.Start = Bar * static_cast<double>(bar),
                .Seconds = Bar + 0.1,
                .Frequency = NoteFrequency(static_cast<float>(note)),
                .Gain = 0.16f,
                .Attack = 0.35f,
                .Release = 0.45f,
                .Vibrato = 0.003f,
                .VibratoRate = 5});
    }
  }
  for (size_t i = 0; i < std::size(Bell); ++i) {
    const double start = 0.3 + 0.56 * static_cast<double>(i);
    const float note = NoteFrequency(static_cast<float>(Bell[i]));
    tune.Add({.Start = start,
              .Seconds = 0.9,
              .Frequency = note,
              .Gain = 0.4f,
              .HalfLife = 0.22f,
              .Release = 0.2f});
    // A quiet tone at three times the frequency dies away faster than the note itself, which makes
    // the strike bright and the ring mellow.
    tune.Add(
        {.Start = start, .Seconds = 0.5, .Frequency = note * 3, .Gain = 0.06f, .HalfLife = 0.08f});
  }
  return tune.Echo(0.375, 0.35f).Finish(0.45f);
}

}  // namespace

// A const at namespace scope is private to its file unless declared extern beforehand, and
// main.cpp takes this one's address.
const ClipLook NightMoor{&Paint, &Tune};

}  // namespace Kerbside
