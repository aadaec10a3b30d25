#pragma once

#include "engine/core/color.h"
#include "engine/scene/object_template.h"

// The lights in the world that show the player where to go.
namespace Kerbside::Signposts {

constexpr Color JobColor = Rgb(0xFFB13D);
constexpr Color HomeColor = Rgb(0x5CE08C);

// It bobs and turns, with its point `height` above the parent.
SceneObject& AddArrow(SceneObject& parent, float height, Color color);
// A ring of light on the ground.
SceneObject& AddRing(SceneObject& parent, float radius, Color color);

// As wide as the street, so that no car gets past it.
ObjectTemplate ArrivalZone();

}  // namespace Kerbside::Signposts
