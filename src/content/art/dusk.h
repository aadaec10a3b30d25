#pragma once

#include "engine/render/lighting.h"

namespace Kerbside {

// The sun going down over the harbour, the light of every scene out of doors. Fog in metres from
// the eye.
constexpr Atmosphere DuskWithFog(float fogStart, float fogEnd) {
  return {.SunHeight = 11,
          .SunBearing = -118,
          .Sunlight = Rgb(0xC88050),
          .SkyLight = Rgb(0x7C7CB0),
          .GroundLight = Rgb(0x605478),
          .Zenith = Rgb(0x1E2454),
          .MidSky = Rgb(0x7C5488),
          .Horizon = Rgb(0xD88C7C),
          .FogStart = fogStart,
          .FogEnd = fogEnd};
}

}  // namespace Kerbside
