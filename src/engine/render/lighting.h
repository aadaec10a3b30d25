#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Sun, sky and air. The defaults are the game's dusk.
struct Atmosphere {
  // Towards the sun, of length 1.
  Vec3 SunDirection() const { return FromEuler({-SunHeight, SunBearing, 0}) * Axis::Forward; }
  bool operator==(const Atmosphere&) const = default;

  float SunHeight = 19;    // degrees above the horizon
  float SunBearing = -55;  // degrees right of Z
  Color Sunlight = Rgb(0xFFB473);
  // The ambient light on what faces up, and on what faces down.
  Color SkyLight = Rgb(0x8A88B8);
  Color GroundLight = Rgb(0x54455A);

  Color Zenith = Rgb(0x262B5C);
  Color MidSky = Rgb(0x9A5C86);
  // Also the colour of the fog, so that the distance melts into the sky.
  Color Horizon = Rgb(0xE8977A);
  // Metres along the view: clear up to FogStart, and nothing to see beyond FogEnd.
  float FogStart = 25;
  float FogEnd = 320;
};

// Gives the scene its atmosphere. Of several in play the last one counts.
class Environment : public Component {
 public:
  Atmosphere Air;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

// A lamp at its object that lights the vertices of static models, at no cost per frame. It must not
// move while in play.
class BakedLamp : public Component {
 public:
  // `range` is metres to where its light ends.
  BakedLamp(Color light, float range) : _light(light), _range(range) {}

  float Range() const { return _range; }
  // What falls on a surface with this normal, `offset` away from the lamp.
  Vec3 LightAt(Vec3 offset, Vec3 normal) const;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Color _light;
  float _range;
};

}  // namespace Kerbside
