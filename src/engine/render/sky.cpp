#include "engine/render/sky.h"

#include <algorithm>
#include <cmath>

namespace Kerbside {
namespace {

constexpr uint32_t Sides = 32;

Color SkyColor(const Atmosphere& air, Vec3 direction) {
  const float height = std::max(direction.y, 0.0f);
  Color color = glm::mix(air.Horizon, air.MidSky, glm::smoothstep(0.0f, 0.3f, height));
  color = glm::mix(color, air.Zenith, glm::smoothstep(0.14f, 0.75f, height));
  // None of the glow at the horizon itself, where the sky must match the fog.
  const float nearSun = std::pow(std::max(glm::dot(direction, air.SunDirection()), 0.0f), 7.0f);
  return glm::mix(color, air.Sunlight, 0.7f * nearSun * glm::smoothstep(0.0f, 0.1f, height));
}

// Rings about the Z of `axis`, each `degrees` away from it.
template <class PaintAt>
void AddRings(Geometry& sky, Quat axis, std::initializer_list<float> degrees,
              const PaintAt& paintAt) {
  constexpr uint32_t Row = Sides + 1;
  for (const float& angle : degrees) {
    for (uint32_t side = 0; side <= Sides; ++side) {
      const Vec3 direction = axis *
                             FromEuler({0, 0, 360.0f * static_cast<float>(side % Sides) / Sides}) *
                             FromEuler({angle, 0, 0}) * Axis::Forward;
      const auto far = static_cast<uint32_t>(sky.Vertices.size());
      sky.Vertices.push_back({direction, -direction, {}, Pack(paintAt(direction, angle))});
      if (side == 0 || &angle == degrees.begin()) continue;
      sky.Indices.insert(sky.Indices.end(),
                         {far - Row - 1, far - 1, far, far - Row - 1, far, far - Row});
    }
  }
}

}  // namespace

// Only down to the horizon: below it the sky has the colour of the horizon, which the picture is
// cleared to, and the ground covers it anyway. Each pixel of it would cost a depth test.
Geometry BuildSky(const Atmosphere& air) {
  Geometry sky;
  AddRings(sky, Facing(Axis::Up), {0, 30, 44, 53, 60, 66, 71, 76, 80, 84, 87, 90},
           [&](Vec3 direction, float) { return SkyColor(air, direction); });

  const Color sun = glm::mix(air.Sunlight, Colors::White, 0.75f);
  AddRings(sky, Facing(air.SunDirection()), {0, 2, 2.3f, 4, 8}, [&](Vec3 direction, float angle) {
    const float glare = angle <= 2 ? 1 : std::pow(1 - angle / 8, 2.0f);
    return glm::mix(SkyColor(air, direction), sun, glare);
  });
  return sky;
}

}  // namespace Kerbside
