#pragma once

#include <string>

#include "engine/ui/lettered_picture.h"

namespace Kerbside {

// From 0 to 1 over [start, start + seconds].
float Progress(double now, double start, double seconds);
// Overshoots a little before it settles at 1.
float EaseOutBack(float progress);
float EaseOutCubic(float progress);
// The same in every run: a number from 0 to 1 for each index.
float Scatter(int index, int salt = 0);

// The game's name, its letters popping up one after another from `start`.
void PopTitle(LetteredPicture& canvas, const std::string& title, Vec2 baseline, float pixelSize,
              Color color, Color shadow, double now, double start);
// Black at the start, clearing over `seconds`.
void FadeIn(FlatPicture& picture, double now, double seconds);

}  // namespace Kerbside
