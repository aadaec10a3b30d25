#pragma once

#include "engine/audio/sound_source.h"

namespace Kerbside {

// A source that is as loud as the player has set the effects.
SoundSource& AddEffectSource(SceneObject& object);

}  // namespace Kerbside
