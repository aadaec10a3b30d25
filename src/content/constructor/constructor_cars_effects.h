#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/render/particle_emitter.h"
#include "engine/scene/object_template.h"

// What a garage car shows and sounds like as it races.
namespace Kerbside::ConstructorCarEffects {

// A lamp that glows while its object is active; it starts inactive. `size` is in metres.
SceneObject& AddLamp(SceneObject& parent, std::string name, Vec3 place, Color light, Vec2 size);

ParticleSettings ExhaustSmoke();
// Spawned at each wheel that skids.
ObjectTemplate SkidSmoke();

// An engine's loop, whose fundamental is `hertz`: a multiple of 8, so that the loop has no seam.
SharedClip EngineLoop(int hertz);

}  // namespace Kerbside::ConstructorCarEffects
