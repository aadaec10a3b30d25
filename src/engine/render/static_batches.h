#pragma once

#include <deque>
#include <span>

#include "engine/render/model.h"

namespace Kerbside {

class LampLight;

// The parts of the static models of one neighbourhood that can be drawn as one, in world space.
struct StaticBatch {
  Mesh Shape;
  SharedMaterial Surface;
  int Layer = 0;
  ModelSettings Settings;
};

// Like a road or a pool of light: it is behind whatever stands on it, however near its edge is.
inline bool IsFlat(const Bounds& bounds) { return bounds.Size().y < 0.5f; }

// Their meshes are recipes, which need the models and the light for as long as they are drawn.
std::deque<StaticBatch> BuildStaticBatches(std::span<Model* const> models, const LampLight& lamps);

}  // namespace Kerbside
