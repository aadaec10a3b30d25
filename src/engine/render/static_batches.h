#pragma once

#include <deque>
#include <span>

#include "engine/render/model.h"

namespace Kerbside {

class BakedLamp;

// The parts of the static models of one neighbourhood that can be drawn as one, in world space.
struct StaticBatch {
  Mesh Shape;
  SharedMaterial Surface;
  int Layer = 0;
  ModelSettings Settings;
};

// Like a road or a pool of light: it is behind whatever stands on it, however near its edge is.
inline bool IsFlat(const Bounds& bounds) { return bounds.Size().y < 0.5f; }

std::deque<StaticBatch> BuildStaticBatches(std::span<Model* const> models,
                                           std::span<BakedLamp* const> lamps);

}  // namespace Kerbside
