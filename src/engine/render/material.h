#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

namespace Kerbside {

enum class Blend {
  Opaque,
  Transparent,  // glass and shade: by the opacity of colour, paint and texture
  Additive,     // light
};

struct Material {
  std::string Name;
  Color Tint = Colors::White;
  // Added to whatever light falls on it.
  Color Emission = Colors::Black;
  // Multiplies all of the above.
  SharedTexture Pattern;
  // Where the pattern is clear, it shows its colour in full instead: lit windows in a wall.
  bool GlowsWhereClear = false;
  // From 0 to 1: how much it mirrors the sky and glints in the sun.
  float Gloss = 0;
  Blend Blending = Blend::Opaque;
  // When not, it shows its colour in full.
  bool IsLit = true;
  bool IsTwoSided = false;
};

using SharedMaterial = std::shared_ptr<Material>;

inline SharedMaterial MakeMaterial(Material material) {
  return std::make_shared<Material>(std::move(material));
}

}  // namespace Kerbside
