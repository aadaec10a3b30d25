#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>

#include "engine/core/math.h"

namespace Kerbside {

// Red, green, blue and opacity as they appear on screen, each from 0 to 1.
using Color = Vec4;
// The same in one byte each.
using PackedColor = glm::u8vec4;

constexpr Color Rgb(uint32_t hex, float opacity = 1) {
  return Color(hex >> 16 & 0xFF, hex >> 8 & 0xFF, hex & 0xFF, opacity * 255) / 255.0f;
}

constexpr Color WithOpacity(Color color, float opacity) {
  return {color.x, color.y, color.z, opacity};
}

inline PackedColor Pack(Color color) {
  // In this order, not-a-number becomes 0.
  return glm::min(glm::max(Color(0), color), Color(1)) * 255.0f + 0.5f;
}

inline Color Unpack(PackedColor color) { return Color(color) / 255.0f; }

namespace Colors {
constexpr Color White{1, 1, 1, 1};
constexpr Color Black{0, 0, 0, 1};
constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace Kerbside
