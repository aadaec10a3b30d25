/*
 * Keeps the measurements and paint of the car models in one table and turns them into a body's
 * outline. `Of` copies out one row, and `TopAt` and `HalfWidthAt` work from that copy. Bumpers and
 * engine bay ask these two, so they follow the same curves.
 */
#include "content/cars/car_design.h"

namespace Kerbside {

// The rows stand in the order of `CarModel`, whose value is the index. A row may end early: the
// saloon's stops at its paint, and so has square lamps and no extra.
CarDesign CarDesign::Of(CarModel model) {
  constexpr Color Ivory = Rgb(0xF6F2E8);
  constexpr Color Black = Rgb(0x1E2028);
  // clang-format off
  static const CarDesign designs[] = {
    // length, width, wheelbase, wheel   nose, belt, tail, roof      cowl, roof front and back, cabin back
    {4.5f, 1.9f, 2.7f, 0.35f,     0.78f, 0.92f, 0.9f, 1.33f,    0.7f, 0.1f, -0.85f, -1.65f,
     Rgb(0xE8452C), Lamps::Round, Extra::Spoiler, Ivory},
    {3.7f, 1.7f, 2.36f, 0.31f,    0.72f, 0.93f, 0.92f, 1.46f,   0.8f, 0.25f, -1.3f, -1.72f,
     Rgb(0x4FC9A6), Lamps::Round, Extra::None, {}, {}, Ivory},
    {4.7f, 1.82f, 2.8f, 0.33f,    0.76f, 0.94f, 0.92f, 1.44f,   0.9f, 0.35f, -0.95f, -1.45f,
     Rgb(0x4A7FE0)},
    {4.6f, 1.92f, 2.76f, 0.39f,   0.98f, 1.12f, 1.1f, 1.76f,    0.92f, 0.5f, -2, -2.2f,
     Rgb(0x5E9450), Lamps::Square, Extra::RoofRails},
    {5, 1.94f, 3.1f, 0.4f,        1.02f, 1.12f, 1.12f, 1.74f,   1.05f, 0.65f, -0.45f, -0.58f,
     Rgb(0xE89038), Lamps::Round, Extra::LoadBed, {}, {}, Ivory},
    {4.8f, 1.96f, 3, 0.36f,       0.92f, 1.16f, 1.16f, 2.02f,   1.45f, 0.9f, -2.26f, -2.32f,
     Rgb(0xE9E6E0), Lamps::Square, Extra::Panels, {}, {}, {}, Rgb(0x9094A0)},
    {4.6f, 1.82f, 2.8f, 0.33f,    0.82f, 0.96f, 0.9f, 1.54f,    0.9f, 0.5f, -1.1f, -1.5f,
     Rgb(0xFFC928), Lamps::Round, Extra::TaxiSign, {}, {}, Black},
    {4.6f, 1.9f, 2.9f, 0.36f,     0.68f, 0.97f, 1, 1.44f,       1.15f, 0.2f, -0.8f, -2,
     Rgb(0xE4EEF8), Lamps::Strip, Extra::None, {}, {}, Black, Rgb(0x70788C)},
    {4.4f, 2, 2.64f, 0.34f,       0.56f, 0.88f, 0.92f, 1.2f,    1, 0.1f, -0.6f, -1.7f,
     Rgb(0xA052F0), Lamps::Strip, Extra::Spoiler, {}, {}, Black, Rgb(0xF0C860)},
    {4.7f, 1.86f, 2.8f, 0.34f,    0.78f, 0.95f, 0.93f, 1.44f,   0.9f, 0.35f, -0.95f, -1.45f,
     Rgb(0x232A48), Lamps::Square, Extra::LightBar, {}, Ivory, Ivory, Rgb(0x9094A0)},
  };
  // clang-format on
  return designs[static_cast<size_t>(model)];
}

float CarDesign::TopAt(float z) const {
  if (z > Cowl) {
    // Halfway along the bonnet, 0.5 to the power of 2.2 is about 0.22, so the coupe has dropped
    // only 3 of its 14 cm.
    return glm::mix(BeltHeight, NoseHeight, std::pow((z - Cowl) / (Nose() - Cowl), 2.2f));
  }
  // Beside the cabin the share is negative, and is held at 0 to keep the belt height.
  return glm::mix(BeltHeight, TailHeight, std::max((CabinBack - z) / (CabinBack + Nose()), 0.0f));
}

float CarDesign::HalfWidthAt(float z) const {
  // 0 until the last 0.45 m, then up to 1 at either end, where 12% of the width is gone.
  const float corner = std::max(1 - (Nose() - std::abs(z)) / 0.45f, 0.0f);
  return Width / 2 * (1 - 0.12f * corner * corner);
}

}  // namespace Kerbside
