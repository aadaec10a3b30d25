#pragma once

#include <span>

#include "engine/render/model.h"

namespace Kerbside {

// A picture of a model on a clear ground, as large as fits, seen along the Z of `view` in a
// studio's light. It needs no graphics device.
SharedTexture PaintPortrait(std::span<const ModelPart> parts, Quat view, PixelSize size);

}  // namespace Kerbside
