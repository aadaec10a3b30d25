#pragma once

#include "engine/render/material.h"

// What most of the world is made of. All are white, so the colours are the meshes' own and things
// of one material can be drawn together.
namespace Kerbside::Materials {

const SharedMaterial& Matt();
const SharedMaterial& Glossy();
const SharedMaterial& Glass();
// A dark patch on the ground.
const SharedMaterial& Shade();
// Light in the air or on the ground, as strong as the paint is opaque.
const SharedMaterial& Light();
// The same, as a round glow on each quad.
const SharedMaterial& Halo();

}  // namespace Kerbside::Materials
