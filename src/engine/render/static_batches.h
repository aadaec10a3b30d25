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

std::deque<StaticBatch> BuildStaticBatches(std::span<Model* const> models,
                                           std::span<BakedLamp* const> lamps);

}  // namespace Kerbside
