/*
 * Turns a set of lamps into light that can be baked or looked up. The constructor notes each
 * lamp's position and sums the light on upward surfaces, one metre up, into a square grid over the
 * ground their ranges cover. Bake asks the lamps themselves, vertex by vertex, while OnStreet just
 * blends grid samples and so ignores height and the direction a surface faces.
 */
#include "engine/render/lamp_light.h"

#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

LampLight::LampLight(std::span<BakedLamp* const> lamps) {
  constexpr float StreetHeight = 1;
  Bounds lit;
  for (const BakedLamp* lamp : lamps) {
    const Vec3 position = _lamps.emplace_back(lamp, lamp->Object().Position()).Position;
    lit.Include(position - lamp->Range());
    lit.Include(position + lamp->Range());
  }
  _area = {OnGround(lit.Min), OnGround(lit.Max)};
  if (_area.IsEmpty()) return;

  _street.resize(Samples * Samples);
  for (const auto& [lamp, position] : _lamps) {
    // Clamping keeps the indices within 0 to 191. Samples in the square but outside the lamp's
    // circle get zero from LightAt.
    const glm::ivec2 low = glm::max(SampleAt(OnGround(position) - lamp->Range()), 0.0f);
    const glm::ivec2 high = glm::min(SampleAt(OnGround(position) + lamp->Range()), Samples - 1.0f);
    for (int z = low.y; z <= high.y; ++z) {
      for (int x = low.x; x <= high.x; ++x) {
        const Vec2 place = glm::mix(_area.Min, _area.Max, Vec2(x, z) / (Samples - 1.0f));
        PackedColor& sample = _street[z * Samples + x];
        sample = Pack(Unpack(sample) +
                      Color(lamp->LightAt(AtHeight(place, StreetHeight) - position, Axis::Up), 0));
      }
    }
  }
}

void LampLight::Bake(std::span<Vertex> vertices, const Bounds& bounds,
                     const Material& material) const {
  for (const auto& [lamp, position] : _lamps) {
    if (!bounds.Grown(lamp->Range()).Touches({position, position})) continue;
    for (Vertex& vertex : vertices) {
      const Vec3 light = lamp->LightAt(vertex.Position - position, vertex.Normal);
      if (light == Vec3(0)) continue;
      vertex.Glow =
          Pack(Unpack(vertex.Glow) + Color(light, 0) * Unpack(vertex.Paint) * material.Tint);
    }
  }
}

Vec3 LampLight::OnStreet(Vec2 place) const {
  if (!_area.Contains(place)) return {};
  const Vec2 exact = SampleAt(place);
  // The cap leaves room for low + 1. At the far edge exact is 191, so low is 190 and share is 1,
  // which picks the last sample.
  const glm::ivec2 low = glm::min(glm::ivec2(exact), Samples - 2);
  const Vec2 share = exact - Vec2(low);
  const auto row = [&](int z) {
    return glm::mix(Unpack(_street[z * Samples + low.x]), Unpack(_street[z * Samples + low.x + 1]),
                    share.x);
  };
  return glm::mix(row(low.y), row(low.y + 1), share.y);
}

}  // namespace Kerbside
