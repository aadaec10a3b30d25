#pragma once

#include <functional>

#include "engine/render/flat_picture.h"

// What only the clips paint, across a whole picture or without a hard edge.
namespace Kerbside {

// Across the picture, from `bottom` at the foot of the band to `top` at its head.
void FillBands(FlatPicture& picture, float from, float to, Color bottom, Color top);
// Light that fades from `color` at the centre to nothing at `radius`.
void Glow(FlatPicture& picture, Vec2 centre, float radius, Color color);
// Everything below the line `height(x)`, down to `floor`.
void FillBelow(FlatPicture& picture, const std::function<float(float x)>& height, Color color,
               float floor = 0);

}  // namespace Kerbside
