#pragma once

#include <span>
#include <vector>

#include "engine/core/plane_geometry.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Kerbside {

class BakedLamp;

// What the baked lamps shine on. It is good for as long as they all stay in play.
class LampLight {
 public:
  explicit LampLight(std::span<BakedLamp* const> lamps);

  // Adds it to the glow of vertices in the world, which lie within `bounds`.
  void Bake(std::span<Vertex> vertices, const Bounds& bounds, const Material& material) const;
  // For what moves, and so cannot have it baked: roughly what falls on the street at this place.
  Vec3 OnStreet(Vec2 place) const;

 private:
  struct PlacedLamp {
    const BakedLamp* Lamp;
    Vec3 Position;
  };

  static constexpr int Samples = 192;  // each way

  Vec2 SampleAt(Vec2 place) const { return (place - _area.Min) / _area.Size() * (Samples - 1.0f); }

  std::vector<PlacedLamp> _lamps;
  Rect _area;
  std::vector<PackedColor> _street;
};

}  // namespace Kerbside
